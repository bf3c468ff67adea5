#pragma once

#include <string>

#include <SDL_mixer.h>

namespace engine::audio {

// SDL2_mixer's entry points. On the desktop the library is loaded the first time sound is opened,
// so runs that never play sound (headless, offscreen) do not pay for it and its codecs at start.
struct MixerLibrary {
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_QuickLoad_RAW) QuickLoadRaw;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_MasterVolume) MasterVolume;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_HaltChannel) HaltChannel;

  // The loaded library, loaded once and kept; nothing when it cannot be loaded (error says why).
  static const MixerLibrary* Load(std::string& error);
};

}  // namespace engine::audio
