#pragma once

namespace Brindle::Attributes {

// Tells an authoring tool that a field may only hold components of type Restricted (the mark's
// Type). It has no effect at run time, and no field of the game carries it.
template <class Restricted>
struct ComponentRestrictionAttribute {
  using Type = Restricted;
};

}  // namespace Brindle::Attributes
