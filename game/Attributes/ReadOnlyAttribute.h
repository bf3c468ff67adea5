#pragma once

namespace Brindle::Attributes {

// Marks a field that an authoring tool may show but must not let the author edit (a manager's live
// state). It changes nothing at run time; C++ cannot attach it to a field, so field tables that an
// inspector or serialiser reads carry it as a tag.
struct ReadOnlyAttribute {};

}  // namespace Brindle::Attributes
