/*
 * Shuffles by drawing indices one at a time from a shrinking pool, so none repeats.
 */
#include "game/Common/Utils/UniqueRandomSequence.h"

#include <stdexcept>

#include "engine/core/Rng.h"

namespace Brindle::Common::Utils {

UniqueRandomSequence::UniqueRandomSequence(std::int32_t length, std::optional<std::int32_t> seed) {
  if (length < 0) throw std::invalid_argument("length must not be negative.");
  std::vector<std::int32_t> pool(static_cast<std::size_t>(length));
  for (std::int32_t i = 0; i < length; ++i) pool[static_cast<std::size_t>(i)] = i;

  // A seed of 0 counts as given; only an absent one draws from the shared source.
  const std::int32_t usedSeed = seed ? *seed : engine::Random::Source().NextInt();
  // Sign-extend so that negative seeds stay distinct from their unsigned neighbours.
  engine::Rng generator(static_cast<std::uint64_t>(static_cast<std::int64_t>(usedSeed)));
  _randomSequence.reserve(pool.size());
  while (!pool.empty()) {
    const auto position = static_cast<std::size_t>(generator.NextInt()) % pool.size();
    _randomSequence.push_back(pool[position]);
    // Erasing keeps the remaining indices in order; swapping in the last one instead would change
    // the permutation a seed gives.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(position));
  }
}

}  // namespace Brindle::Common::Utils
