#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::audio {

// The audio device of headless runs and tests: nothing is heard, plays are recorded (the recent
// ones, so a long run does not grow), and voices run for their clip's length in the real time given
// to Update (paused voices wait).
class HeadlessAudioDevice : public AudioDevice {
 public:
  struct PlayRecord {
    std::string clipName;
    // Real seconds since the device opened.
    double time;
    float volume;
    float masterVolume;
  };

  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  bool IsAlive(VoiceId voice) const override;
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return _masterVolume; }
  void Update(float unscaledDeltaTime) override;

  // At least this many of the latest plays are kept.
  static constexpr std::size_t KeptPlays = 256;

  // The plays so far, in order: every one, or at least the latest KeptPlays.
  const std::vector<PlayRecord>& Plays() const { return _plays; }
  // The voice's current volume; 0 once it is over.
  float VolumeOf(VoiceId voice) const;
  // Whether the voice is alive and paused.
  bool IsPaused(VoiceId voice) const;

 private:
  struct Voice {
    double remainingSeconds;
    float volume;
    bool paused = false;
  };

  std::unordered_map<VoiceId, Voice> _voices;
  std::vector<PlayRecord> _plays;
  VoiceId _nextVoice = 1;
  double _time = 0;
  float _masterVolume = 1;
};

}  // namespace engine::audio
