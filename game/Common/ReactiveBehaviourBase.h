#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"

namespace Brindle::Common {

// The base of every scene component of the game. It owns the disposables its members register,
// makes members on first access and caches them under the name of the property that owns them,
// and runs actions after a delay. Each property passes its own name as a literal, e.g.
// `LazyRP<int>("StageCount", 1)`; the cache holds each member boxed in a std::any.
class ReactiveBehaviourBase : public engine::Component {
 public:
  ~ReactiveBehaviourBase() override;

 protected:
  ReactiveBehaviourBase() = default;

  // Releases every registered disposable. Derived classes that override this must call it.
  void OnDestroy() override;

  // Registers a disposable for release when this component is destroyed; returns it.
  template <class D>
  std::shared_ptr<D> AddDisposable(std::shared_ptr<D> disposable) {
    _disposables.Add(disposable);
    return disposable;
  }
  engine::rx::Subscription AddDisposable(engine::rx::Subscription subscription) {
    _disposables.Add(subscription);
    return subscription;
  }
  // Registers each disposable in order.
  template <class... Ds>
  void AddDisposables(Ds&&... disposables) {
    (AddDisposable(std::forward<Ds>(disposables)), ...);
  }
  template <class Range>
  void AddDisposablesFrom(const Range& disposables) {
    for (const auto& disposable : disposables) AddDisposable(disposable);
  }

  // The value cached under propertyName, made by initializer on the first access; the after-action
  // runs once, after the value is stored. Errors other than missing arguments are logged and re-raised.
  template <class T>
  T Lazy(std::string_view propertyName, const std::function<T()>& initializer,
         const std::function<void(const T&)>& actionAfterInitialized = {});

  // The first component of type T on this object, looked up once (a missing one stays missing).
  template <class T>
  T* LazyComponent(std::string_view propertyName) {
    return Lazy<engine::Ref<T>>(propertyName, [this] { return engine::Ref<T>(GetComponent<T>()); }).Get();
  }

  // A reactive property holding initialValue, registered for disposal; the handler, when given, is
  // subscribed at once (and so runs with the initial value) and registered too.
  template <class T>
  std::shared_ptr<engine::rx::ReactiveProperty<T>> LazyRP(
      std::string_view propertyName, T initialValue = T{},
      const std::function<void(const T&)>& subscriberHandler = {},
      const std::function<void(const std::shared_ptr<engine::rx::ReactiveProperty<T>>&)>&
          actionAfterInitialized = {}) {
    RequireName(propertyName);
    return MakeRP<T>(
        propertyName, [&] { return initialValue; }, subscriberHandler, actionAfterInitialized);
  }
  // The same, with the initial value produced by initializer on the first access.
  template <class T>
  std::shared_ptr<engine::rx::ReactiveProperty<T>> LazyRPInit(
      std::string_view propertyName, const std::function<T()>& initializer,
      const std::function<void(const T&)>& subscriberHandler = {},
      const std::function<void(const std::shared_ptr<engine::rx::ReactiveProperty<T>>&)>&
          actionAfterInitialized = {}) {
    RequireArguments(propertyName, static_cast<bool>(initializer));
    return MakeRP<T>(propertyName, initializer, subscriberHandler, actionAfterInitialized);
  }

  // A read-only face over a value that never changes; neither it nor the handler is registered.
  template <class T>
  std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>> LazyRORP(
      std::string_view propertyName, T initialValue,
      const std::function<void(const T&)>& subscriberHandler = {}) {
    RequireName(propertyName);
    using Property = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;
    return Lazy<Property>(
        propertyName,
        [&] { return Property(std::make_shared<engine::rx::ReactiveProperty<T>>(initialValue)); },
        [&](const Property& property) {
          if (subscriberHandler) property->Subscribe(subscriberHandler);
        });
  }
  // A read-only property following the stream made by initializer; it subscribes to it at once.
  template <class T>
  std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>> LazyRORPFrom(
      std::string_view propertyName, const std::function<engine::rx::Observable<T>()>& initializer,
      const std::function<void(const T&)>& subscriberHandler = {}) {
    RequireArguments(propertyName, static_cast<bool>(initializer));
    using Property = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;
    return Lazy<Property>(
        propertyName,
        [&] { return Property(std::make_shared<engine::rx::ReadOnlyReactiveProperty<T>>(initializer())); },
        [&](const Property& property) {
          if (subscriberHandler) property->Subscribe(subscriberHandler);
        });
  }

  // Calls action once, waitTime seconds of game time later (never inside this call).
  engine::RoutineHandle DelayCoroutine(float waitTime, std::function<void()> action);
  // Calls action delayFrameCount frames later; at once, inside this call, when the count is 0 or less.
  engine::RoutineHandle DelayCoroutine(int delayFrameCount, std::function<void()> action);

  static void RequireName(std::string_view propertyName);
  static void RequireArguments(std::string_view propertyName, bool hasInitializer);

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  using BackingDictionary = std::unordered_map<std::string, std::any, NameHash, std::equal_to<>>;

  template <class T>
  std::shared_ptr<engine::rx::ReactiveProperty<T>> MakeRP(
      std::string_view propertyName, const std::function<T()>& initializer,
      const std::function<void(const T&)>& subscriberHandler,
      const std::function<void(const std::shared_ptr<engine::rx::ReactiveProperty<T>>&)>&
          actionAfterInitialized);
  void LogLazyFailure(const std::exception& error) const;

  engine::rx::CompositeDisposable _disposables;
  BackingDictionary _lazyPropertyBackingDictionary;
};

template <class T>
T ReactiveBehaviourBase::Lazy(std::string_view propertyName, const std::function<T()>& initializer,
                              const std::function<void(const T&)>& actionAfterInitialized) {
  RequireArguments(propertyName, static_cast<bool>(initializer));
  try {
    if (auto found = _lazyPropertyBackingDictionary.find(propertyName);
        found != _lazyPropertyBackingDictionary.end()) {
      return std::any_cast<T>(found->second);
    }
    T value = initializer();
    // Stored before the after-action, so the action can read the property without recursing.
    _lazyPropertyBackingDictionary.emplace(std::string(propertyName), value);
    if (actionAfterInitialized) actionAfterInitialized(value);
    return value;
  } catch (const std::exception& error) {
    LogLazyFailure(error);
    throw;
  }
}

template <class T>
std::shared_ptr<engine::rx::ReactiveProperty<T>> ReactiveBehaviourBase::MakeRP(
    std::string_view propertyName, const std::function<T()>& initializer,
    const std::function<void(const T&)>& subscriberHandler,
    const std::function<void(const std::shared_ptr<engine::rx::ReactiveProperty<T>>&)>&
        actionAfterInitialized) {
  using Property = std::shared_ptr<engine::rx::ReactiveProperty<T>>;
  return Lazy<Property>(
      propertyName, [&] { return std::make_shared<engine::rx::ReactiveProperty<T>>(initializer()); },
      [&](const Property& property) {
        AddDisposable(property);
        if (subscriberHandler) AddDisposable(property->Subscribe(subscriberHandler));
        if (actionAfterInitialized) actionAfterInitialized(property);
      });
}

}  // namespace Brindle::Common
