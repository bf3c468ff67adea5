#include "game/Scene/SoundEffects.h"

#include <initializer_list>
#include <string>

#include "engine/audio/Synthesizer.h"

namespace Brindle::Scene {

namespace {

using engine::audio::Envelope;
using engine::audio::Tone;
using engine::audio::Waveform;

// Note frequencies (Hz) of the scale the effects are built from.
constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, A5 = 880.0f, C6 = 1046.5f, E6 = 1318.5f,
                G4 = 392.0f;

constexpr Envelope Pluck{0.004f, 0.06f, 0.5f, 0.05f};
constexpr Envelope Bell{0.002f, 0.15f, 0.3f, 0.12f};

std::shared_ptr<const engine::audio::AudioClip> Make(const std::string& name, float seconds,
                                                     std::initializer_list<Tone> tones) {
  engine::audio::Synthesizer synthesizer(seconds);
  for (const Tone& tone : tones) synthesizer.Add(tone);
  return std::make_shared<const engine::audio::AudioClip>(name, synthesizer.Render(), 1);
}

Tone Note(float frequency, float start, float duration, float amplitude, Envelope envelope,
          Waveform waveform = Waveform::Sine, float endFrequency = 0) {
  return Tone{waveform, frequency, endFrequency, start, duration, amplitude, envelope};
}

}  // namespace

void SoundEffects::Assign(Managers::AudioManager& manager) {
  // A soft falling blip for going back.
  manager.backAudioClip = Make("Back", 0.12f, {Note(E5, 0, 0.12f, 0.4f, Pluck, Waveform::Sine, C5)});
  // Two rising plucks for confirming.
  manager.okAudioClip =
      Make("OK", 0.16f, {Note(C5, 0, 0.07f, 0.4f, Pluck), Note(G5, 0.07f, 0.09f, 0.4f, Pluck)});
  // The scanner's beep: a bright square tone, short.
  manager.scanningAudioClip = Make("Scanning", 0.11f, {Note(2700, 0, 0.11f, 0.18f, Pluck, Waveform::Square)});
  // The till: a bell with a little drawer noise under it.
  manager.cashierAudioClip = Make("Cashier", 0.5f,
                                  {Note(E6, 0, 0.45f, 0.35f, Bell), Note(C6, 0.02f, 0.45f, 0.2f, Bell),
                                   Note(300, 0, 0.08f, 0.08f, Pluck, Waveform::Noise)});
  // A won stage: a short fanfare climbing the major chord.
  manager.completedAudioClip =
      Make("Completed", 0.9f,
           {Note(C5, 0, 0.18f, 0.35f, Pluck), Note(E5, 0.15f, 0.18f, 0.35f, Pluck),
            Note(G5, 0.3f, 0.18f, 0.35f, Pluck), Note(C6, 0.45f, 0.45f, 0.4f, Bell)});
  // An upgrade: a sweep upwards with a sparkle at the top.
  manager.updatingAudioClip =
      Make("Updating", 0.6f,
           {Note(G4, 0, 0.4f, 0.3f, Pluck, Waveform::Sine, C6), Note(E6, 0.35f, 0.25f, 0.2f, Bell)});
  // A reward: a chime of two bells.
  manager.rewardAudioClip =
      Make("Reward", 0.8f, {Note(A5, 0, 0.6f, 0.3f, Bell), Note(E6, 0.12f, 0.6f, 0.25f, Bell)});
}

}  // namespace Brindle::Scene
