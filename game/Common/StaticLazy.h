#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/Extensions/DictionaryExtensions.h"

namespace Brindle::Common {

// Values of any type made on first access, keyed by the name of the property that owns them.
using LazyBackingDictionary = std::unordered_map<std::string, std::any>;

// The value cached in table under propertyName, made by initializer on the first access. Missing
// arguments raise std::invalid_argument; a stored value of another type raises std::bad_any_cast.
// Nothing is logged, and a failing initializer stores nothing, so the next access tries again.
template <class T>
T StaticLazy(LazyBackingDictionary& table, const std::function<T()>& initializer,
             std::string_view propertyName) {
  if (propertyName.empty()) throw std::invalid_argument("propertyName must be designated.");
  if (!initializer) throw std::invalid_argument("initializer must be not null.");
  return std::any_cast<T>(Extensions::GetValueOrInitialize(
      table, std::string(propertyName), [&initializer] { return std::any(initializer()); }));
}

}  // namespace Brindle::Common
