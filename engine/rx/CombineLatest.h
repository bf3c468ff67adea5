#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/detail/CombineLatestState.h"

namespace engine::rx {

namespace detail {

// The CombineLatest of any number of sources; the public overloads fix the number at two to six.
template <class Selector, class... Sources>
auto CombineLatestOf(Selector selector, const Observable<Sources>&... sources) {
  using Result = std::decay_t<std::invoke_result_t<Selector&, const Sources&...>>;
  using State = CombineLatestState<Result, Selector, Sources...>;
  return Observable<Result>(
      [selector = std::move(selector), sources...](std::function<void(const Result&)> onNext) {
        return State::Connect(std::make_shared<State>(selector, std::move(onNext)), sources...);
      });
}

}  // namespace detail

// Once every source has delivered, delivers resultSelector(latest values...) whenever any source delivers.
template <class T1, class T2, class Selector>
auto CombineLatest(const Observable<T1>& s1, const Observable<T2>& s2, Selector resultSelector) {
  return detail::CombineLatestOf(std::move(resultSelector), s1, s2);
}

// CombineLatest of three sources.
template <class T1, class T2, class T3, class Selector>
auto CombineLatest(const Observable<T1>& s1, const Observable<T2>& s2, const Observable<T3>& s3,
                   Selector resultSelector) {
  return detail::CombineLatestOf(std::move(resultSelector), s1, s2, s3);
}

// CombineLatest of four sources.
template <class T1, class T2, class T3, class T4, class Selector>
auto CombineLatest(const Observable<T1>& s1, const Observable<T2>& s2, const Observable<T3>& s3,
                   const Observable<T4>& s4, Selector resultSelector) {
  return detail::CombineLatestOf(std::move(resultSelector), s1, s2, s3, s4);
}

// CombineLatest of five sources.
template <class T1, class T2, class T3, class T4, class T5, class Selector>
auto CombineLatest(const Observable<T1>& s1, const Observable<T2>& s2, const Observable<T3>& s3,
                   const Observable<T4>& s4, const Observable<T5>& s5, Selector resultSelector) {
  return detail::CombineLatestOf(std::move(resultSelector), s1, s2, s3, s4, s5);
}

// CombineLatest of six sources.
template <class T1, class T2, class T3, class T4, class T5, class T6, class Selector>
auto CombineLatest(const Observable<T1>& s1, const Observable<T2>& s2, const Observable<T3>& s3,
                   const Observable<T4>& s4, const Observable<T5>& s5, const Observable<T6>& s6,
                   Selector resultSelector) {
  return detail::CombineLatestOf(std::move(resultSelector), s1, s2, s3, s4, s5, s6);
}

}  // namespace engine::rx
