/*
 * Renders tones to 16-bit samples and measures the result: length, loudness, envelope, pitch,
 * position and repeatability of noise. Tones are added to a Synthesizer of fixed length and mixed
 * by Render, so one outlasting the sound is cut and a mix that is too loud is scaled as a whole.
 * The expected numbers follow from 44100 samples per second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesizer.h"

using engine::audio::AudioClip;
using engine::audio::Envelope;
using engine::audio::Synthesizer;
using engine::audio::Tone;
using engine::audio::Waveform;

namespace {

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Magnitudes are taken as int because that of the lowest sample, 32768, does not fit in 16 bits.
  // An empty sound has peak 0.
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

std::vector<std::int16_t> Render(float length, const std::vector<Tone>& tones) {
  Synthesizer synthesizer(length);
  for (const Tone& tone : tones) synthesizer.Add(tone);
  return synthesizer.Render();
}

struct LengthCase {
  float seconds;
  std::size_t samples;
};

TEST(SynthesizerTest, TheSoundHasTheRequestedLength) {
  // The last length is 0.441 of a sample and rounds down to none; a sound of no length is valid
  // and empty.
  const LengthCase cases[] = {{1.0f, 44100}, {0.25f, 11025}, {0.1f, 4410}, {0.0f, 0}, {0.00001f, 0}};
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Render(c.seconds, {Tone{}}).size(), c.samples);
  }
  // A tone longer than the sound is cut at its end.
  EXPECT_EQ(Render(0.1f, {Tone{.durationSeconds = 2.0f}}).size(), 4410u);
}

TEST(SynthesizerTest, ALoudMixIsScaledDownNotClipped) {
  // The values are attack time, decay time, sustain level and release time; these hold the tone at
  // full level from start to end.
  const Envelope flat{0, 0, 1, 0};
  const auto samples =
      Render(0.5f, {Tone{.frequency = 440, .durationSeconds = 0.5f, .amplitude = 1, .envelope = flat},
                    Tone{.frequency = 660, .durationSeconds = 0.5f, .amplitude = 1, .envelope = flat},
                    Tone{.frequency = 880, .durationSeconds = 0.5f, .amplitude = 1, .envelope = flat}});
  // Three tones of amplitude 1 add up to more than full scale, so the whole mix is divided until
  // its highest peak just fits.
  EXPECT_EQ(Peak(samples), 32767);
  // Clipping would flatten every crest (a third of this mix) at full scale; scaling reaches it only at
  // the mix's peaks.
  const auto atFullScale =
      std::count_if(samples.begin(), samples.end(), [](std::int16_t s) { return std::abs(s) >= 32700; });
  // At most 1102 of the 22050 samples may lie near full scale.
  EXPECT_LT(atFullScale, static_cast<std::ptrdiff_t>(samples.size() / 20));
}

TEST(SynthesizerTest, AQuietToneKeepsItsAmplitude) {
  const auto samples =
      Render(0.2f, {Tone{.durationSeconds = 0.2f, .amplitude = 0.25f, .envelope = {0, 0, 1, 0}}});
  // Scaling works only downwards: the peak stays near 8192 and is not raised to 32767.
  EXPECT_NEAR(Peak(samples), 0.25 * 32767, 40);
}

TEST(SynthesizerTest, TheEnvelopeRisesFromAndFadesToSilence) {
  // A square wave has the envelope's level at each sample, so single samples can be read below; a
  // sine would also depend on the phase.
  const auto samples = Render(0.3f, {Tone{.waveform = Waveform::Square,
                                          .durationSeconds = 0.3f,
                                          .amplitude = 0.5f,
                                          .envelope = {0.01f, 0.05f, 0.5f, 0.1f}}});
  EXPECT_EQ(samples.front(), 0);
  EXPECT_LT(std::abs(samples.back()), 200);
  // Full level just after the attack, the sustain level in the middle.
  const int attackPeak = std::abs(samples[static_cast<std::size_t>(0.01 * AudioClip::SampleRate)]);
  // At 0.15 s the decay has ended (0.06 s) and the release has not begun (0.2 s), so the level is
  // 0.5 * 0.5 = 0.25.
  const int sustain = std::abs(samples[static_cast<std::size_t>(0.15 * AudioClip::SampleRate)]);
  EXPECT_NEAR(attackPeak, 0.5 * 32767, 400);
  EXPECT_NEAR(sustain, 0.25 * 32767, 400);
}

TEST(SynthesizerTest, ASineHasItsFrequencyAndStartsWhereItIsPlaced) {
  const auto samples = Render(1.0f, {Tone{.frequency = 440, .startSeconds = 0.5f, .durationSeconds = 0.5f}});
  // Half a second of silence is 22050 samples.
  EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 22050, [](std::int16_t s) { return s == 0; }));
  int rises = 0;
  for (std::size_t i = 22051; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  // A sine crosses zero upwards once a cycle, and 440 Hz for half a second makes 220 cycles; the
  // margin covers the two ends.
  EXPECT_NEAR(rises, 220, 2);
}

TEST(SynthesizerTest, NoiseIsTheSameForTheSameSeed) {
  const Tone noise{.waveform = Waveform::Noise, .durationSeconds = 0.1f};
  Synthesizer first(0.1f, 42), second(0.1f, 42), other(0.1f, 43);
  first.Add(noise);
  second.Add(noise);
  other.Add(noise);
  EXPECT_EQ(first.Render(), second.Render());
  EXPECT_NE(first.Render(), other.Render());
  // Without this, two silent sounds would satisfy the equality above.
  EXPECT_GT(Peak(first.Render()), 1000);
}

}  // namespace
