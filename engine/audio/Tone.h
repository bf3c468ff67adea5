#pragma once

namespace engine::audio {

enum class Waveform { Sine, Square, Noise };

// How a tone's loudness moves: a rise over attack seconds, a fall to the sustain level over decay
// seconds, and a fade to silence over the last release seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

// One synthesised note: a waveform whose frequency glides linearly from frequency to endFrequency
// (the same when 0), placed at startSeconds in the sound.
struct Tone {
  Waveform waveform = Waveform::Sine;
  float frequency = 440.0f;
  float endFrequency = 0.0f;
  float startSeconds = 0.0f;
  float durationSeconds = 0.1f;
  float amplitude = 0.5f;
  Envelope envelope{};
};

}  // namespace engine::audio
