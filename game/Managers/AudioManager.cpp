/*
 * Guards the shared source, which may be unset: pausing then does nothing, while playing logs a
 * warning.
 */
#include "game/Managers/AudioManager.h"

#include "engine/core/Log.h"

namespace Brindle::Managers {

void AudioManager::SetIsPaused(bool paused) {
  if (!audioSource) return;
  if (paused) {
    audioSource->Pause();
  } else {
    audioSource->UnPause();
  }
}

void AudioManager::Play(const Clip& clip) {
  if (!audioSource || !clip) {
    engine::Log::Warning("AudioManager: a sound was asked for before its source and clip were set");
    return;
  }
  // A one-shot leaves sounds already playing uncut.
  audioSource->PlayOneShot(clip);
}

}  // namespace Brindle::Managers
