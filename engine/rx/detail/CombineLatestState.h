/*
 * Joins several streams into one by keeping the newest value of each and calling the handler on a
 * delivery once no slot is empty. Each upstream handler shares ownership of the state, so the
 * state lives at least as long as any of them. Disposing the returned subscription disposes the
 * upstream ones together.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"
#include "engine/rx/detail/SubscriptionGroup.h"

namespace engine::rx::detail {

// One CombineLatest subscriber: the latest value of each source and the handler for the combined value.
template <class Result, class Selector, class... Sources>
class CombineLatestState {
 public:
  CombineLatestState(Selector selector, std::function<void(const Result&)> onNext)
      : _selector(std::move(selector)), _onNext(std::move(onNext)) {}

  // Subscribes state to every source; the returned subscription disposes them all.
  static Subscription Connect(const std::shared_ptr<CombineLatestState>& state,
                              const Observable<Sources>&... sources) {
    return ConnectAll(state, std::index_sequence_for<Sources...>{}, sources...);
  }

 private:
  template <std::size_t... Indices>
  static Subscription ConnectAll(const std::shared_ptr<CombineLatestState>& state,
                                 std::index_sequence<Indices...>, const Observable<Sources>&... sources) {
    // The comma fold below subscribes left to right, so a source that delivers on subscribing
    // fills its slot before the next one is subscribed.
    std::vector<Subscription> upstream;
    upstream.reserve(sizeof...(Sources));
    (upstream.push_back(
         sources.Subscribe([state](const Sources& value) { state->template OnValue<Indices>(value); })),
     ...);
    return Subscription(std::make_shared<SubscriptionGroup>(std::move(upstream)));
  }

  template <std::size_t Index, class Value>
  void OnValue(const Value& value) {
    std::get<Index>(_latest) = value;
    const bool complete =
        std::apply([](const auto&... latest) { return (latest.has_value() && ...); }, _latest);
    // With two sources, 1 then 2 from the first call nothing; 5 from the second then gives the
    // selector (2, 5).
    if (!complete) return;
    // A local result, so a nested delivery that overwrites a slot cannot alter what this handler
    // call sees.
    const Result combined =
        std::apply([this](const auto&... latest) { return _selector(*latest...); }, _latest);
    _onNext(combined);
  }

  Selector _selector;
  std::function<void(const Result&)> _onNext;
  std::tuple<std::optional<Sources>...> _latest;
};

}  // namespace engine::rx::detail
