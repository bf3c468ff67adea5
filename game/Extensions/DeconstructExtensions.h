#pragma once

#include <tuple>
#include <utility>

#include "engine/core/Math.h"

// Tuple-style unpacking, for structured bindings: auto [w, x, y, z] = Deconstruct(vector4).
namespace Brindle::Extensions {

// Key, then value.
template <class Key, class Value>
std::tuple<Key, Value> Deconstruct(const std::pair<Key, Value>& pair) {
  return {pair.first, pair.second};
}

// x, y.
inline std::tuple<float, float> Deconstruct(const engine::Vector2& v) {
  return {v.x, v.y};
}

// x, y, z.
inline std::tuple<float, float, float> Deconstruct(const engine::Vector3& v) {
  return {v.x, v.y, v.z};
}

// w first, then x, y, z.
inline std::tuple<float, float, float, float> Deconstruct(const engine::Vector4& v) {
  return {v.w, v.x, v.y, v.z};
}

}  // namespace Brindle::Extensions
