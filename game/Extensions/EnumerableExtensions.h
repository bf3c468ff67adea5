#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Rng.h"
#include "game/Common/Utils/UniqueRandomSequence.h"
#include "game/Common/Utils/WalkersAliasMethod.h"

// Sequence helpers over any range. Each input is read once, front to back, so single-pass ranges
// (streams, generators) work too. Results are built at once into vectors: that keeps them valid
// after their source is gone.
namespace Brindle::Extensions {

template <std::ranges::input_range Range>
using ElementOf = std::ranges::range_value_t<Range>;

// A list: counted, with indexed access.
template <class Range>
concept IndexedList = std::ranges::random_access_range<Range> && std::ranges::sized_range<Range>;

// A sequence that is not a list, so it is read into one first.
template <class Range>
concept UnindexedSequence = std::ranges::input_range<Range> && !IndexedList<Range>;

// A sequence of sequences.
template <class Range>
concept NestedRange =
    std::ranges::input_range<Range> && std::ranges::input_range<std::ranges::range_reference_t<Range>>;

// An action taking an element of Range.
template <class Action, class Range>
concept ElementAction = std::invocable<Action&, std::ranges::range_reference_t<Range>>;

// An action taking an element of Range and its index.
template <class Action, class Range>
concept IndexedElementAction = std::invocable<Action&, std::ranges::range_reference_t<Range>, std::int32_t>;

// A function giving an element's key as a double.
template <class KeyOf, class Element>
concept KeyFunction = requires(KeyOf& keyOf, const Element& element) {
  { std::invoke(keyOf, element) } -> std::convertible_to<double>;
};

namespace Detail {
// The elements read into a list; works for ranges whose end is a sentinel.
template <class Range>
std::vector<ElementOf<Range>> ToList(Range&& sequence) {
  std::vector<ElementOf<Range>> list;
  for (auto&& element : sequence) list.push_back(element);
  return list;
}

// The element whose key wins under better(key, best); the earliest wins on ties.
template <class Range, class KeyOf, class Better>
ElementOf<Range> ExtremeBy(Range&& sequence, KeyOf& keyOf, Better better) {
  auto it = std::ranges::begin(sequence);
  const auto end = std::ranges::end(sequence);
  if (it == end) throw std::logic_error("Given collection is empty.");
  ElementOf<Range> best = *it;
  double bestKey = std::invoke(keyOf, best);
  for (++it; it != end; ++it) {
    ElementOf<Range> candidate = *it;
    const double key = std::invoke(keyOf, candidate);
    if (better(key, bestKey)) {
      best = std::move(candidate);
      bestKey = key;
    }
  }
  return best;
}
}  // namespace Detail

// Calls action(element) on every element, in order.
template <std::ranges::input_range Range, ElementAction<Range> Action>
void ForEach(Range&& sequence, Action action) {
  for (auto&& element : sequence) action(element);
}

// Calls action(element, index) on every element, in order, with 0-based indices.
template <std::ranges::input_range Range, IndexedElementAction<Range> Action>
void ForEach(Range&& sequence, Action action) {
  std::int32_t index = 0;
  for (auto&& element : sequence) action(element, index++);
}

// The elements of the inner sequences, concatenated in order.
template <NestedRange Range>
auto Flatten(Range&& sequences) {
  std::vector<std::ranges::range_value_t<std::ranges::range_reference_t<Range>>> flat;
  for (auto&& inner : sequences) {
    for (auto&& element : inner) flat.push_back(element);
  }
  return flat;
}

// True when the sequence is empty or every element equals the first. Stops reading at the first
// element that differs.
template <std::ranges::input_range Range>
bool IsUnanimous(Range&& sequence) {
  auto it = std::ranges::begin(sequence);
  const auto end = std::ranges::end(sequence);
  if (it == end) return true;
  const ElementOf<Range> first = *it;
  for (++it; it != end; ++it) {
    if (!(*it == first)) return false;
  }
  return true;
}

// Consecutive chunks of chunkSize elements (at least 1); the last chunk may be shorter.
template <std::ranges::input_range Range>
std::vector<std::vector<ElementOf<Range>>> ChunkBy(Range&& sequence, std::int32_t chunkSize) {
  if (chunkSize < 1) throw std::invalid_argument("chunkSize must be at least 1.");
  std::vector<std::vector<ElementOf<Range>>> chunks;
  for (auto&& element : sequence) {
    if (chunks.empty() || chunks.back().size() == static_cast<std::size_t>(chunkSize)) {
      chunks.emplace_back();
    }
    chunks.back().push_back(element);
  }
  return chunks;
}

// Pairs (first[i], second[i]) up to the shorter length.
template <std::ranges::input_range First, std::ranges::input_range Second>
std::vector<std::pair<ElementOf<First>, ElementOf<Second>>> Zip(First&& first, Second&& second) {
  std::vector<std::pair<ElementOf<First>, ElementOf<Second>>> pairs;
  auto firstIt = std::ranges::begin(first);
  auto secondIt = std::ranges::begin(second);
  const auto firstEnd = std::ranges::end(first);
  const auto secondEnd = std::ranges::end(second);
  for (; firstIt != firstEnd && secondIt != secondEnd; ++firstIt, ++secondIt)
    pairs.emplace_back(*firstIt, *secondIt);
  return pairs;
}

// Every pair (x, y): x runs over first and, for each x, y runs over second.
template <std::ranges::input_range First, std::ranges::input_range Second>
std::vector<std::pair<ElementOf<First>, ElementOf<Second>>> CartesianProduct(First&& first, Second&& second) {
  // second is read once and replayed for every x.
  const std::vector<ElementOf<Second>> seconds = Detail::ToList(second);
  std::vector<std::pair<ElementOf<First>, ElementOf<Second>>> pairs;
  for (auto&& x : first) {
    for (const auto& y : seconds) pairs.emplace_back(x, y);
  }
  return pairs;
}

// Pairs (element, 0-based index).
template <std::ranges::input_range Range>
std::vector<std::pair<ElementOf<Range>, std::int32_t>> ToIndexed(Range&& sequence) {
  std::vector<std::pair<ElementOf<Range>, std::int32_t>> indexed;
  std::int32_t index = 0;
  for (auto&& element : sequence) indexed.emplace_back(element, index++);
  return indexed;
}

// The distinct elements.
template <std::ranges::input_range Range>
std::unordered_set<ElementOf<Range>> ToHashSet(Range&& sequence) {
  std::unordered_set<ElementOf<Range>> distinct;
  for (auto&& element : sequence) distinct.insert(element);
  return distinct;
}

// The distinct elements of source that are not in other.
template <std::ranges::input_range Source, std::ranges::input_range Other>
std::unordered_set<ElementOf<Source>> Except(Source&& source, Other&& other) {
  std::unordered_set<ElementOf<Source>> remaining = ToHashSet(source);
  for (auto&& element : other) remaining.erase(element);
  return remaining;
}

// The element with the smallest key; the earliest wins on ties. Empty: std::logic_error.
template <std::ranges::input_range Range, KeyFunction<ElementOf<Range>> KeyOf>
ElementOf<Range> MinBy(Range&& sequence, KeyOf keyOf) {
  return Detail::ExtremeBy(sequence, keyOf, std::less<double>());
}

// The element with the largest key; the earliest wins on ties. Empty: std::logic_error.
template <std::ranges::input_range Range, KeyFunction<ElementOf<Range>> KeyOf>
ElementOf<Range> MaxBy(Range&& sequence, KeyOf keyOf) {
  return Detail::ExtremeBy(sequence, keyOf, std::greater<double>());
}

// The elements in random order: each draws a key in [-100, 100] from the run's random source and
// the elements are sorted by key, equal keys keeping their input order.
template <std::ranges::input_range Range>
std::vector<ElementOf<Range>> Randomize(Range&& sequence) {
  std::vector<std::pair<float, ElementOf<Range>>> keyed;
  for (auto&& element : sequence) keyed.emplace_back(engine::Random::Range(-100.0f, 100.0f), element);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ElementOf<Range>> shuffled;
  shuffled.reserve(keyed.size());
  for (auto& entry : keyed) shuffled.push_back(std::move(entry.second));
  return shuffled;
}

// A uniformly drawn element of a list; an empty list raises std::out_of_range.
template <IndexedList List>
ElementOf<List> GetRandom(List&& list) {
  const auto count = std::ranges::size(list);
  if (count == 0) throw std::out_of_range("Given collection is empty.");
  const std::int32_t index = engine::Random::Range(0, static_cast<std::int32_t>(count));
  return std::ranges::begin(list)[index];
}

// A uniformly drawn element of a sequence, read into a list first.
template <UnindexedSequence Range>
ElementOf<Range> GetRandom(Range&& sequence) {
  const std::vector<ElementOf<Range>> list = Detail::ToList(sequence);
  return GetRandom(list);
}

// count distinct elements of a list in random order; all of them, shuffled, when the list is shorter.
template <IndexedList List>
std::vector<ElementOf<List>> GetRandom(List&& list, std::int32_t count) {
  const Common::Utils::UniqueRandomSequence order(static_cast<std::int32_t>(std::ranges::size(list)));
  std::vector<ElementOf<List>> picked;
  for (std::size_t i = 0; i < order.size() && static_cast<std::int64_t>(i) < count; ++i) {
    picked.push_back(std::ranges::begin(list)[order[i]]);
  }
  return picked;
}

// A random element, or defaultValue when the sequence is empty.
template <std::ranges::input_range Range>
ElementOf<Range> GetRandomOrDefault(Range&& sequence, ElementOf<Range> defaultValue) {
  const std::vector<ElementOf<Range>> list = Detail::ToList(sequence);
  return list.empty() ? defaultValue : GetRandom(list);
}

// Sets result to a random element and returns true; false with a default result when empty.
template <std::ranges::input_range Range>
bool TryGetRandom(Range&& sequence, ElementOf<Range>& result) {
  const std::vector<ElementOf<Range>> list = Detail::ToList(sequence);
  if (list.empty()) {
    result = ElementOf<Range>{};
    return false;
  }
  result = GetRandom(list);
  return true;
}

// One item of (weight, item) pairs, picked with probability weight / sum of weights.
template <std::ranges::input_range Range>
auto GetRandomWeighted(Range&& weightedItems) {
  using Item = std::remove_cvref_t<std::tuple_element_t<1, ElementOf<Range>>>;
  std::vector<std::pair<float, Item>> weightList;
  for (auto&& entry : weightedItems) {
    weightList.emplace_back(static_cast<float>(std::get<0>(entry)), std::get<1>(entry));
  }
  return Item(Common::Utils::WalkersAliasMethod<Item>(std::move(weightList)).Get());
}

// The 0-based index of the first element equal to item, or -1.
template <std::ranges::input_range Range, class Item>
std::int32_t IndexOf(Range&& sequence, const Item& item) {
  std::int32_t index = 0;
  for (auto&& element : sequence) {
    if (element == item) return index;
    ++index;
  }
  return -1;
}

}  // namespace Brindle::Extensions
