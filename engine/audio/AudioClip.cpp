/*
 * Validates a clip once, at construction, so FrameCount can divide by the channel count and gets a
 * whole number of frames.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>
#include <utility>

namespace engine::audio {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels) {
  if (channels != 1 && channels != 2) throw std::invalid_argument("an audio clip is mono or stereo");
  // The messages use _name because the name parameter has already been moved from.
  if (_samples.empty()) throw std::invalid_argument("audio clip \"" + _name + "\" has no samples");
  if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument("audio clip \"" + _name + "\" does not hold whole stereo frames");
  }
}

}  // namespace engine::audio
