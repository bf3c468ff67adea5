#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

// A sound held in memory: 16-bit PCM at 44100 Hz, mono or stereo (samples interleaved left, right).
class AudioClip {
 public:
  static constexpr int SampleRate = 44100;

  // Takes the samples; raises std::invalid_argument for a channel count other than 1 or 2, no
  // samples, or a stereo buffer that does not hold whole frames.
  AudioClip(std::string name, std::vector<std::int16_t> samples, int channels);

  // The name plays are recorded under.
  const std::string& Name() const { return _name; }
  // The samples, interleaved per frame.
  const std::vector<std::int16_t>& Samples() const { return _samples; }
  // 1 for mono, 2 for stereo.
  int Channels() const { return _channels; }
  // Sample frames (one sample per channel each).
  std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
  // The playing time in seconds.
  double LengthSeconds() const { return static_cast<double>(FrameCount()) / SampleRate; }

 private:
  std::string _name;
  std::vector<std::int16_t> _samples;
  int _channels;
};

}  // namespace engine::audio
