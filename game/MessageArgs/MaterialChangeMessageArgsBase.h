#pragma once

#include <string>
#include <utility>

namespace Brindle::MessageArgs {

// A request, published on the message broker, to show the named material on the receivers of one
// kind of surface. Only its derived kinds are ever published.
class MaterialChangeMessageArgsBase {
 public:
  // The name of the material to show.
  const std::string& MaterialName() const { return _materialName; }

 protected:
  explicit MaterialChangeMessageArgsBase(std::string materialName) : _materialName(std::move(materialName)) {}
  ~MaterialChangeMessageArgsBase() = default;

 private:
  std::string _materialName;
};

}  // namespace Brindle::MessageArgs
