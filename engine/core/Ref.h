#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to a scene object or component. It reads as empty once its target is destroyed,
// and an empty ref compares equal to nullptr, so "is it gone?" is a plain null check.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _token = target->LifeToken();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The target, or nullptr once it is destroyed.
  T* Get() const { return _token.expired() ? nullptr : _target; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.Get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& ref, const T* target) { return ref.Get() == target; }

 private:
  T* _target = nullptr;
  std::weak_ptr<char> _token;
};

}  // namespace engine
