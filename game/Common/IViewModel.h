#pragma once

namespace Brindle::Common {

// Marks the classes that screens bind to.
class IViewModel {
 public:
  virtual ~IViewModel() = default;
};

}  // namespace Brindle::Common
