#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// Where sound is played: one per run, chosen at start. Each play is a voice that sounds once and
// ends by itself. Volumes run from 0 to 1; a voice's volume is scaled by the master volume.
class AudioDevice {
 public:
  using VoiceId = std::uint64_t;

  virtual ~AudioDevice() = default;

  // Headless runs get the recording device; otherwise the SDL2_mixer device, or the recording
  // one (with a warning) when no audio device can be opened.
  static std::unique_ptr<AudioDevice> Open(bool headless);

  // Starts clip once at volume, layered over whatever is playing; the device keeps the clip alive
  // while it needs it.
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
  // Changes a playing voice's volume.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Holds a voice where it is.
  virtual void Pause(VoiceId voice) = 0;
  // Lets a held voice go on.
  virtual void Resume(VoiceId voice) = 0;
  // Ends a voice at once.
  virtual void Stop(VoiceId voice) = 0;
  // From Play until the voice has ended or was stopped; a paused voice is alive.
  virtual bool IsAlive(VoiceId voice) const = 0;

  // The volume every voice is scaled by.
  virtual void SetMasterVolume(float volume) = 0;
  // The volume set last.
  virtual float MasterVolume() const = 0;

  // Called once a frame with the real frame time.
  virtual void Update(float unscaledDeltaTime) = 0;
};

}  // namespace engine::audio
