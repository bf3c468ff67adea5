#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"
#include "engine/rx/detail/PropertyState.h"

namespace engine::rx {

// A value its owner sets; subscribers hear every change (by operator==) and are called at once with the
// current value when they subscribe. Disposing or destroying it ends its subscriptions.
template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
 public:
  // A property holding a default-constructed T.
  ReactiveProperty() : ReactiveProperty(T{}) {}
  // A property holding initialValue.
  explicit ReactiveProperty(T initialValue)
      : _state(std::make_shared<detail::PropertyState<T>>(std::move(initialValue))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;
  ~ReactiveProperty() override { _state->Close(); }

  // The current value.
  const T& Value() const override { return _state->Value(); }
  // Always true: a reactive property always holds a value.
  bool HasValue() const override { return true; }

  // Stores value and notifies subscribers only when it differs from the current one.
  void SetValue(const T& value) { _state->Set(value); }
  // Stores value and notifies subscribers even when it equals the current one.
  void SetValueAndForceNotify(const T& value) { _state->ForceSet(value); }

  // Calls onNext at once with the current value, then on every change; disposed once the property is.
  Subscription Subscribe(std::function<void(const T&)> onNext) const override {
    return _state->Subscribe(std::move(onNext));
  }
  // The property as a stream that does not keep it alive.
  Observable<T> AsObservable() const override { return detail::PropertyState<T>::AsObservable(_state); }

  // Ends every subscription and releases the handlers; the value can still be read and set.
  void Dispose() override { _state->Close(); }

 private:
  std::shared_ptr<detail::PropertyState<T>> _state;
};

}  // namespace engine::rx
