#pragma once

#include <memory>

namespace engine {

// Base of everything an engine::Ref can point at. It carries the token that refs watch:
// the token dies when the object is destroyed, so every ref to it reads as empty.
class Object {
 public:
  Object() : _lifeToken(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // True once the object has been destroyed (refs to it are empty).
  bool IsDestroyed() const { return !_lifeToken; }
  // The token refs observe; empty once destroyed.
  std::weak_ptr<char> LifeToken() const { return _lifeToken; }

 protected:
  void ExpireRefs() { _lifeToken.reset(); }

 private:
  std::shared_ptr<char> _lifeToken;
};

}  // namespace engine
