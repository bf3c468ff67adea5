#pragma once

namespace engine::rx {

// Something that holds resources or subscriptions until it is disposed.
class IDisposable {
 public:
  virtual ~IDisposable() = default;

  // Releases what the object holds; disposing twice is harmless.
  virtual void Dispose() = 0;

 protected:
  IDisposable() = default;
  IDisposable(const IDisposable&) = default;
  IDisposable& operator=(const IDisposable&) = default;
};

}  // namespace engine::rx
