#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Brindle::Common::Utils {

// An immutable random permutation of 0..length-1, read as a list. The same seed gives the same
// permutation on every machine and build; without a seed the run's random source picks one, so a
// run started with --seed is reproducible as a whole.
class UniqueRandomSequence {
 public:
  using const_iterator = std::vector<std::int32_t>::const_iterator;

  // Draws the permutation; a negative length is an error, 0 gives an empty sequence.
  explicit UniqueRandomSequence(std::int32_t length, std::optional<std::int32_t> seed = std::nullopt);

  // The number of indices, equal to the length given.
  std::size_t size() const { return _randomSequence.size(); }
  // The index at a position of the permutation.
  std::int32_t operator[](std::size_t position) const { return _randomSequence[position]; }
  // Iterates the permutation in order.
  const_iterator begin() const { return _randomSequence.begin(); }
  // The end of the permutation.
  const_iterator end() const { return _randomSequence.end(); }

 private:
  std::vector<std::int32_t> _randomSequence;
};

}  // namespace Brindle::Common::Utils
