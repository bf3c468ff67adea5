#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace Brindle::Managers {

// Plays the game's seven sound effects, layered, on one shared source.
class AudioManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  // Set by the scene author.
  engine::Required<engine::audio::AudioSource> audioSource{this, "audioSource"};
  Clip backAudioClip;
  Clip okAudioClip;
  Clip scanningAudioClip;
  Clip cashierAudioClip;
  Clip completedAudioClip;
  Clip updatingAudioClip;
  Clip rewardAudioClip;

  // Back, skip and lose buttons.
  void PlayBack() { Play(backAudioClip); }
  // Confirming buttons.
  void PlayOK() { Play(okAudioClip); }
  // A successful scan.
  void PlayScanning() { Play(scanningAudioClip); }
  // The till.
  void PlayCashier() { Play(cashierAudioClip); }
  // A won stage.
  void PlayCompleted() { Play(completedAudioClip); }
  // An interior upgrade.
  void PlayUpdating() { Play(updatingAudioClip); }
  // A reward.
  void PlayReward() { Play(rewardAudioClip); }
  // True pauses the source (everything it plays), false resumes it.
  void SetIsPaused(bool paused);

 private:
  void Play(const Clip& clip);
};

}  // namespace Brindle::Managers
