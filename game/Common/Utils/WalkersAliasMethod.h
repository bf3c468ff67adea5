#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Rng.h"

namespace Brindle::Common::Utils {

// Weighted random choice in constant time per draw (Walker's alias method). Each column keeps its
// own item with probability _probList[c] and otherwise gives its alias; all arithmetic is single
// precision, so the tables are the same on every machine.
template <class T>
class WalkersAliasMethod {
 public:
  using WeightedItem = std::pair<float, T>;

  // Builds the tables for (weight, item) pairs; the list must not be empty.
  explicit WalkersAliasMethod(std::vector<WeightedItem> weightList);

  // One item, drawn from the run's random source.
  const T& Get() const { return Get(engine::Random::Value()); }
  // The item that a uniform draw in [0, 1) selects.
  const T& Get(float unitDraw) const;

  // Per column, the probability of keeping the column's own item.
  const std::vector<float>& ProbList() const { return _probList; }
  // Per column, the index of the item given when the column's own item is not kept.
  const std::vector<std::int32_t>& AliasList() const { return _aliasList; }
  // The (weight, item) pairs as given.
  const std::vector<WeightedItem>& WeightList() const { return _weightList; }

 private:
  std::vector<float> _probList;
  std::vector<std::int32_t> _aliasList;
  std::vector<WeightedItem> _weightList;
};

template <class T>
WalkersAliasMethod<T>::WalkersAliasMethod(std::vector<WeightedItem> weightList)
    : _weightList(std::move(weightList)) {
  if (_weightList.empty()) throw std::invalid_argument("weightList must not be empty.");
  const std::size_t count = _weightList.size();
  const float countAsFloat = static_cast<float>(count);
  _probList.assign(count, 0.0f);
  _aliasList.assign(count, 0);

  float sum = 0.0f;
  for (const auto& [weight, item] : _weightList) sum += weight;
  std::vector<float> scaled(count);
  // All-zero weights give NaN here; NaN is never < 1, so every column lands in "large" with
  // probability 1 and draws come out uniform.
  for (std::size_t i = 0; i < count; ++i) scaled[i] = (_weightList[i].first / sum) * countAsFloat;

  std::deque<std::size_t> small, large;
  for (std::size_t i = 0; i < count; ++i) (scaled[i] < 1.0f ? small : large).push_back(i);
  while (!small.empty() && !large.empty()) {
    const std::size_t s = small.front();
    small.pop_front();
    const std::size_t l = large.front();
    large.pop_front();
    _probList[s] = scaled[s];
    _aliasList[s] = static_cast<std::int32_t>(l);
    scaled[l] = scaled[l] + (scaled[s] - 1.0f);
    (scaled[l] < 1.0f ? small : large).push_back(l);
  }
  for (std::size_t l : large) _probList[l] = 1.0f;
  for (std::size_t s : small) _probList[s] = 1.0f;
}

template <class T>
const T& WalkersAliasMethod<T>::Get(float unitDraw) const {
  const std::size_t count = _probList.size();
  const float x = unitDraw * static_cast<float>(count);
  // Draws outside [0, 1) (a generator that includes 1, say) are held to the first or last column.
  const std::size_t column = x >= static_cast<float>(count) ? count - 1
                             : x > 0.0f                     ? static_cast<std::size_t>(x)
                                                            : 0;
  if (static_cast<float>(column + 1) - x < _probList[column]) return _weightList[column].second;
  return _weightList[static_cast<std::size_t>(_aliasList[column])].second;
}

}  // namespace Brindle::Common::Utils
