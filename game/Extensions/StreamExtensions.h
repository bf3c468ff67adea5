#pragma once

#include <tuple>
#include <utility>

#include "engine/rx/CombineLatest.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"

// Stream helpers over the engine's reactive streams. A stream is an engine::rx::Observable or
// anything that hands one out through AsObservable() (subjects and reactive properties).
namespace Brindle::Extensions {

// Something that hands out its values as an engine::rx::Observable.
template <class Source>
concept ObservableSource = requires(const Source& source) {
  source.AsObservable();
};

namespace Detail {
template <class T>
const engine::rx::Observable<T>& AsStream(const engine::rx::Observable<T>& stream) {
  return stream;
}

template <ObservableSource Source>
auto AsStream(const Source& source) {
  return source.AsObservable();
}
}  // namespace Detail

// An Observable, or an ObservableSource.
template <class Source>
concept Stream = requires(const Source& source) {
  Detail::AsStream(source);
};

// Calls handler(previous, current) for every value after the first; the first is only remembered,
// so a stream that delivers one value never calls the handler.
template <Stream Source, class Handler>
engine::rx::Subscription Subscribe(const Source& stream, Handler handler) {
  return Detail::AsStream(stream).Pairwise().Subscribe(
      [handler = std::move(handler)](const auto& pair) mutable { handler(pair.first, pair.second); });
}

// A stream of resultSelector(latest values...) over a tuple of two to five streams; it delivers once
// every stream has delivered, then whenever any of them delivers.
template <Stream... Sources, class Selector>
auto CombineLatest(const std::tuple<Sources...>& streams, Selector resultSelector) {
  static_assert(sizeof...(Sources) >= 2 && sizeof...(Sources) <= 5,
                "CombineLatest takes two to five streams");
  return std::apply(
      [&resultSelector](const Sources&... sources) {
        return engine::rx::CombineLatest(Detail::AsStream(sources)..., std::move(resultSelector));
      },
      streams);
}

}  // namespace Brindle::Extensions
