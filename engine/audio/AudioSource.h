#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine::audio {

// A sound source on an object: plays one-shots layered over each other on the scene's AudioDevice
// (found with Scene::Locate). Pausing holds every one-shot; one-shots asked for while paused start
// when the source resumes. Disabling or destroying the source silences it.
class AudioSource : public Component {
 public:
  // The source's volume (0..1); a change reaches the one-shots already playing.
  float Volume() const { return _volume; }
  // Sets the volume, clamped to 0..1.
  void SetVolume(float volume);

  // Plays clip once at Volume() times volumeScale; logs a warning and plays nothing while the
  // source is not active and enabled.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
  // Pauses every one-shot of this source.
  void Pause();
  // Resumes them and starts those asked for meanwhile.
  void UnPause();
  // Whether the source is paused.
  bool IsPaused() const { return _paused; }
  // Whether a one-shot of this source is sounding (not while paused).
  bool IsPlaying() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    AudioDevice::VoiceId voice;
    float volumeScale;
  };
  struct Queued {
    std::shared_ptr<const AudioClip> clip;
    float volumeScale;
  };

  AudioDevice& Device() const;
  void StartOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale);
  void StopAll();
  void ForgetEnded();

  std::vector<OneShot> _oneShots;
  std::vector<Queued> _queued;
  float _volume = 1.0f;
  bool _paused = false;
};

}  // namespace engine::audio
