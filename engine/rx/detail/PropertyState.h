#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"
#include "engine/rx/detail/ObserverList.h"

namespace engine::rx::detail {

// The value and subscribers of a reactive property, shared with the streams made from it.
template <class T>
class PropertyState {
 public:
  using Handler = std::function<void(const T&)>;

  // A state that has no value until the first Set.
  PropertyState() = default;
  // A state holding value.
  explicit PropertyState(T value) : _value(std::move(value)), _hasValue(true) {}

  // The latest value, or a default-constructed T before the first one.
  const T& Value() const { return _value; }
  // True once a value has been stored.
  bool HasValue() const { return _hasValue; }

  // Stores value and notifies only when it differs from the current one.
  void Set(const T& value) {
    if (_hasValue && _value == value) return;
    ForceSet(value);
  }

  // Stores value and notifies every subscriber whether it changed or not.
  void ForceSet(const T& value) {
    _value = value;
    _hasValue = true;
    _observers.NotifyLatest(value);
  }

  // Calls onNext at once with the current value, if any, then on every change.
  Subscription Subscribe(Handler onNext) {
    const std::shared_ptr<ObserverEntry<T>> entry = _observers.Add(std::move(onNext));
    if (!entry) return Subscription();
    if (_hasValue) {
      // A copy, so a handler that sets the property while it runs still sees the value it was called with.
      const T current = _value;
      _observers.NotifyOne(*entry, current);
    }
    return Subscription(entry);
  }

  // Ends every subscription and releases the handlers; the value stays readable and settable.
  void Close() { _observers.Close(); }

  // A stream over the state that does not keep it alive.
  static Observable<T> AsObservable(const std::shared_ptr<PropertyState>& state) {
    return Observable<T>([weak = std::weak_ptr<PropertyState>(state)](Handler onNext) {
      const std::shared_ptr<PropertyState> alive = weak.lock();
      return alive ? alive->Subscribe(std::move(onNext)) : Subscription();
    });
  }

 private:
  T _value{};
  bool _hasValue = false;
  ObserverList<T> _observers;
};

}  // namespace engine::rx::detail
