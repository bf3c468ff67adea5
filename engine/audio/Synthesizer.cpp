/*
 * Sums tones into a float buffer of fixed length, which Render turns into 16-bit samples. Each
 * sample Add mixes in is the waveform times the amplitude times EnvelopeLevel. Overlapping tones
 * may sum beyond full scale, as the level is only corrected in Render. Noise tones draw from one
 * shared generator, so the order in which they are added affects the samples.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

namespace {

constexpr double Rate = AudioClip::SampleRate;

// Negative times count as 0; 0.1 s gives 4410 samples.
std::size_t SamplesIn(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * Rate));
}

// The envelope's level at t seconds into a tone of the given duration. Phases that do not fit are
// shortened in proportion.
float EnvelopeLevel(const Envelope& envelope, double t, double duration) {
  double attack = std::max(envelope.attack, 0.0f);
  double decay = std::max(envelope.decay, 0.0f);
  double release = std::max(envelope.release, 0.0f);
  const double phases = attack + decay + release;
  // With attack 0.1, decay 0.1 and release 0.2 in a 0.2 s tone, shrink is 0.5 and the phases
  // become 0.05, 0.05 and 0.1.
  if (phases > duration && phases > 0) {
    const double shrink = duration / phases;
    attack *= shrink;
    decay *= shrink;
    release *= shrink;
  }
  const double sustain = std::clamp(envelope.sustain, 0.0f, 1.0f);
  const double releaseStart = duration - release;
  double level;
  // A phase of zero length never passes its test, so neither division below can be by zero.
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  // The fade multiplies the level reached so far, so the release starts without a jump.
  if (t >= releaseStart && release > 0) level *= std::max(0.0, (duration - t) / release);
  return static_cast<float>(level);
}

}  // namespace

Synthesizer::Synthesizer(float lengthSeconds, std::uint64_t noiseSeed)
    : _mix(SamplesIn(lengthSeconds), 0.0f), _noise(noiseSeed) {}

void Synthesizer::Add(const Tone& tone) {
  const std::size_t start = SamplesIn(tone.startSeconds);
  const std::size_t count = SamplesIn(tone.durationSeconds);
  // Taken from the rounded sample count, so the envelope and the glide match the samples really
  // written.
  const double duration = static_cast<double>(count) / Rate;
  const double endFrequency = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  double phase = 0;
  for (std::size_t i = 0; i < count && start + i < _mix.size(); ++i) {
    const double t = static_cast<double>(i) / Rate;
    double wave = 0;
    switch (tone.waveform) {
      case Waveform::Sine:
        wave = std::sin(phase);
        break;
      case Waveform::Square:
        wave = std::sin(phase) >= 0 ? 1.0 : -1.0;
        break;
      case Waveform::Noise:
        wave = _noise.NextFloat() * 2.0 - 1.0;
        break;
    }
    _mix[start + i] += static_cast<float>(tone.amplitude * EnvelopeLevel(tone.envelope, t, duration) * wave);
    const double frequency =
        tone.frequency + (endFrequency - tone.frequency) * (t / std::max(duration, 1e-9));
    // The phase is accumulated from step to step, so a gliding frequency bends the wave without
    // jumps. A glide from 440 to 880 Hz is at 660 Hz halfway. Wrapping at a full turn keeps the
    // value small and precise.
    phase = std::fmod(phase + 2.0 * std::numbers::pi * frequency / Rate, 2.0 * std::numbers::pi);
  }
}

std::vector<std::int16_t> Synthesizer::Render() const {
  float peak = 0;
  for (const float sample : _mix) peak = std::max(peak, std::fabs(sample));
  // A peak of 1.6 gives a gain of 0.625 for the whole sound, which keeps the balance between
  // tones; quieter mixes are not raised.
  const float gain = peak > 1.0f ? 1.0f / peak : 1.0f;
  std::vector<std::int16_t> samples;
  samples.reserve(_mix.size());
  for (const float sample : _mix) {
    samples.push_back(
        static_cast<std::int16_t>(std::lround(std::clamp(sample * gain, -1.0f, 1.0f) * 32767.0f)));
  }
  return samples;
}

}  // namespace engine::audio
