#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"
#include "engine/rx/detail/PropertyState.h"

namespace engine::rx {

// The latest value of a source stream, followed from construction on. Subscribers hear only changes
// and are called at once with the latest value when one has arrived.
template <class T>
class ReadOnlyReactiveProperty : public IReadOnlyReactiveProperty<T> {
 public:
  // Follows source; holds no value until the source delivers one.
  explicit ReadOnlyReactiveProperty(const Observable<T>& source)
      : _state(std::make_shared<detail::PropertyState<T>>()) {
    Follow(source);
  }
  // Holds initialValue until source delivers a different one.
  ReadOnlyReactiveProperty(T initialValue, const Observable<T>& source)
      : _state(std::make_shared<detail::PropertyState<T>>(std::move(initialValue))) {
    Follow(source);
  }
  ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
  ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;
  ~ReadOnlyReactiveProperty() override {
    _sourceSubscription.Dispose();
    _state->Close();
  }

  // The latest value, or a default-constructed T before the first one.
  const T& Value() const override { return _state->Value(); }
  // True once a value has arrived or an initial value was given.
  bool HasValue() const override { return _state->HasValue(); }

  // Calls onNext at once with the latest value, if any, then on every change; disposed once the property is.
  Subscription Subscribe(std::function<void(const T&)> onNext) const override {
    return _state->Subscribe(std::move(onNext));
  }
  // The property as a stream that does not keep it alive.
  Observable<T> AsObservable() const override { return detail::PropertyState<T>::AsObservable(_state); }

  // Stops following the source and ends every subscription; the last value stays readable.
  void Dispose() override {
    _sourceSubscription.Dispose();
    _state->Close();
  }

 private:
  void Follow(const Observable<T>& source) {
    // The handler holds the state itself, so a late delivery can never reach a destroyed property.
    _sourceSubscription = source.Subscribe([state = _state](const T& value) { state->Set(value); });
  }

  std::shared_ptr<detail::PropertyState<T>> _state;
  Subscription _sourceSubscription;
};

}  // namespace engine::rx
