#pragma once

#include <functional>

#include "engine/rx/IDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"

namespace engine::rx {

// The read-only face of a value that notifies its subscribers when it changes.
template <class T>
class IReadOnlyReactiveProperty : public IDisposable {
 public:
  ~IReadOnlyReactiveProperty() override = default;

  // The current value (a default-constructed T while HasValue is false).
  virtual const T& Value() const = 0;
  // True once the property holds a value.
  virtual bool HasValue() const = 0;
  // Calls onNext at once with the current value, if any, then on every change.
  virtual Subscription Subscribe(std::function<void(const T&)> onNext) const = 0;
  // The property as a stream, which calls each new subscriber at once as Subscribe does.
  virtual Observable<T> AsObservable() const = 0;

 protected:
  IReadOnlyReactiveProperty() = default;
};

}  // namespace engine::rx
