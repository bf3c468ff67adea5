#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/IDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"
#include "engine/rx/detail/ObserverList.h"

namespace engine::rx {

// A stream its owner pushes values into. Destroying or disposing it ends every subscription and
// releases the handlers; streams made by AsObservable then deliver nothing and subscribe nobody.
template <class T>
class Subject : public IDisposable {
 public:
  using Handler = std::function<void(const T&)>;

  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  ~Subject() override = default;

  // Delivers value to every current subscriber in subscription order; does nothing once disposed.
  void OnNext(const T& value) { _observers->Notify(value); }

  // Calls onNext with every later value; returns a disposed subscription once the subject is disposed.
  Subscription Subscribe(Handler onNext) const { return Subscription(_observers->Add(std::move(onNext))); }

  // The subject as a plain stream, which does not keep the subject alive.
  Observable<T> AsObservable() const {
    return Observable<T>([observers = std::weak_ptr<detail::ObserverList<T>>(_observers)](Handler onNext) {
      const std::shared_ptr<detail::ObserverList<T>> alive = observers.lock();
      return alive ? Subscription(alive->Add(std::move(onNext))) : Subscription();
    });
  }

  // Ends every subscription and releases the handlers; later values go nowhere.
  void Dispose() override { _observers->Close(); }

  // True while at least one subscription is live.
  bool HasObservers() const { return _observers->HasObservers(); }

 private:
  std::shared_ptr<detail::ObserverList<T>> _observers = std::make_shared<detail::ObserverList<T>>();
};

}  // namespace engine::rx
