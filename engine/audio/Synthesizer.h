#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Tone.h"
#include "engine/core/Rng.h"

namespace engine::audio {

// Builds a short mono sound from tones, for clips made at start-up. Noise is seeded, so the same
// tones always give the same samples.
class Synthesizer {
 public:
  // A silent sound lengthSeconds long (rounded to whole samples at 44100 Hz).
  explicit Synthesizer(float lengthSeconds, std::uint64_t noiseSeed = 1);

  // Mixes the tone in; the part beyond the sound's end is cut off.
  void Add(const Tone& tone);
  // The 16-bit samples; a mix louder than full scale is scaled down as a whole rather than clipped.
  std::vector<std::int16_t> Render() const;

 private:
  std::vector<float> _mix;
  Rng _noise;
};

}  // namespace engine::audio
