#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/rx/Subscription.h"

namespace engine::rx {

// A type-erased stream of T. Copies share one source; operators return new streams and keep no state
// of their own: each subscriber gets its own operator state, and subscribing to a chain subscribes to
// its upstream, so disposing that subscription disposes the whole chain for that subscriber.
template <class T>
class Observable {
 public:
  using Handler = std::function<void(const T&)>;
  using SubscribeFunction = std::function<Subscription(Handler)>;

  // Wraps the function that attaches one handler to the source.
  explicit Observable(SubscribeFunction subscribe)
      : _subscribe(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

  // Calls onNext with every value delivered from now on until the subscription is disposed.
  Subscription Subscribe(Handler onNext) const { return (*_subscribe)(std::move(onNext)); }

  // Delivers selector(value) for every value.
  template <class Selector>
  auto Select(Selector selector) const {
    using Result = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
    return Observable<Result>(
        [source = *this, selector = std::move(selector)](std::function<void(const Result&)> onNext) {
          return source.Subscribe(
              [selector, onNext = std::move(onNext)](const T& value) mutable { onNext(selector(value)); });
        });
  }

  // Delivers only the values for which predicate is true.
  template <class Predicate>
  Observable<T> Where(Predicate predicate) const {
    return Observable<T>([source = *this, predicate = std::move(predicate)](Handler onNext) {
      return source.Subscribe([predicate, onNext = std::move(onNext)](const T& value) mutable {
        if (predicate(value)) onNext(value);
      });
    });
  }

  // Drops every value equal (by operator==) to the one delivered just before it.
  Observable<T> DistinctUntilChanged() const {
    return Observable<T>([source = *this](Handler onNext) {
      return source.Subscribe(
          [last = std::optional<T>(), onNext = std::move(onNext)](const T& value) mutable {
            if (last && *last == value) return;
            last = value;
            onNext(value);
          });
    });
  }

  // Delivers (previous, current) for every value after the first, which is only remembered.
  Observable<std::pair<T, T>> Pairwise() const {
    return Observable<std::pair<T, T>>([source = *this](std::function<void(const std::pair<T, T>&)> onNext) {
      return source.Subscribe(
          [previous = std::optional<T>(), onNext = std::move(onNext)](const T& value) mutable {
            if (!previous) {
              previous = value;
              return;
            }
            const std::pair<T, T> pair(*previous, value);
            previous = value;
            onNext(pair);
          });
    });
  }

  // Drops the first count values of each subscription.
  Observable<T> Skip(std::size_t count) const {
    return Observable<T>([source = *this, count](Handler onNext) {
      return source.Subscribe([remaining = count, onNext = std::move(onNext)](const T& value) mutable {
        if (remaining > 0) {
          --remaining;
          return;
        }
        onNext(value);
      });
    });
  }

  // Delivers accumulator(accumulated, value) for every value, starting from seed for each subscriber.
  template <class Accumulated, class Accumulator>
  Observable<Accumulated> Scan(Accumulated seed, Accumulator accumulator) const {
    return Observable<Accumulated>(
        [source = *this, seed = std::move(seed),
         accumulator = std::move(accumulator)](std::function<void(const Accumulated&)> onNext) {
          return source.Subscribe(
              [accumulated = seed, accumulator, onNext = std::move(onNext)](const T& value) mutable {
                accumulated = accumulator(accumulated, value);
                // A copy, so a nested delivery that advances the sum cannot change what this handler sees.
                const Accumulated current = accumulated;
                onNext(current);
              });
        });
  }

 private:
  std::shared_ptr<const SubscribeFunction> _subscribe;
};

}  // namespace engine::rx
