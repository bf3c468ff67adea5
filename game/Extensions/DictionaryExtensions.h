#pragma once

#include <cstdint>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Brindle::Extensions {

// The value stored under key; when there is none, stores initializer() under key first. The
// reference stays valid while the entry exists (node-based maps).
template <class Map, class Initializer>
typename Map::mapped_type& GetValueOrInitialize(Map& dictionary, const typename Map::key_type& key,
                                                Initializer initializer) {
  if (auto found = dictionary.find(key); found != dictionary.end()) return found->second;
  typename Map::mapped_type value = initializer();
  return dictionary.insert_or_assign(key, std::move(value)).first->second;
}

// A map from keyOf(element, index) to each element; two equal keys raise std::invalid_argument.
template <std::ranges::input_range Range, class KeyOf>
auto ToDictionary(Range&& sequence, KeyOf keyOf) {
  using Element = std::ranges::range_value_t<Range>;
  using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf&, const Element&, std::int32_t>>;
  std::unordered_map<Key, Element> dictionary;
  std::int32_t index = 0;
  for (auto&& element : sequence) {
    const Element& stored = element;
    if (!dictionary.try_emplace(std::invoke(keyOf, stored, index++), stored).second) {
      throw std::invalid_argument("An element with the same key has already been added.");
    }
  }
  return dictionary;
}

}  // namespace Brindle::Extensions
