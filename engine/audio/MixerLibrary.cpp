/*
 * Fills a table of SDL2_mixer function pointers, taken from the linked-in library under Emscripten
 * and looked up with dlopen and dlsym elsewhere. Load runs Open on its first call and gives later
 * callers the same table or the same error. A table is returned only when every entry was found,
 * so callers need not check single pointers.
 */
#include "engine/audio/MixerLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <optional>

namespace engine::audio {

namespace {

#ifdef __EMSCRIPTEN__

// The page links the mixer in; there is nothing to load.
std::optional<MixerLibrary> Open(std::string&) {
  // The order must match the members of MixerLibrary. Some share a signature, such as Pause and
  // Resume, so the compiler would accept them swapped.
  return MixerLibrary{&Mix_OpenAudioDevice, &Mix_AllocateChannels, &Mix_CloseAudio,
                      &Mix_QuickLoad_RAW,   &Mix_FreeChunk,        &Mix_PlayChannel,
                      &Mix_Playing,         &Mix_Volume,           &Mix_MasterVolume,
                      &Mix_Pause,           &Mix_Resume,           &Mix_HaltChannel};
}

#else

constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

// Function is deduced from the member passed in, so the symbol is cast to the type the SDL_mixer
// header declares. The first failure's message is kept.
template <class Function>
bool Resolve(void* library, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function && error.empty()) error = std::string(LibraryName) + " has no " + name;
  return function != nullptr;
}

std::optional<MixerLibrary> Open(std::string& error) {
  // Kept loaded for the life of the process: the audio thread may run its code until exit.
  void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // Read once into a variable, because dlerror clears its message when it returns it.
    const char* reason = dlerror();
    error = reason ? reason : std::string("cannot load ") + LibraryName;
    return std::nullopt;
  }
  MixerLibrary mixer{};
  error.clear();
  const bool complete = Resolve(library, "Mix_OpenAudioDevice", mixer.OpenAudioDevice, error) &&
                        Resolve(library, "Mix_AllocateChannels", mixer.AllocateChannels, error) &&
                        Resolve(library, "Mix_CloseAudio", mixer.CloseAudio, error) &&
                        Resolve(library, "Mix_QuickLoad_RAW", mixer.QuickLoadRaw, error) &&
                        Resolve(library, "Mix_FreeChunk", mixer.FreeChunk, error) &&
                        Resolve(library, "Mix_PlayChannel", mixer.PlayChannel, error) &&
                        Resolve(library, "Mix_Playing", mixer.Playing, error) &&
                        Resolve(library, "Mix_Volume", mixer.Volume, error) &&
                        Resolve(library, "Mix_MasterVolume", mixer.MasterVolume, error) &&
                        Resolve(library, "Mix_Pause", mixer.Pause, error) &&
                        Resolve(library, "Mix_Resume", mixer.Resume, error) &&
                        Resolve(library, "Mix_HaltChannel", mixer.HaltChannel, error);
  // The chain above stops at the first missing symbol, leaving later members null, so a partial
  // table is not handed out.
  if (!complete) return std::nullopt;
  return mixer;
}

#endif

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
  static std::string loadError;
  // Initialised once, so a failed load is not tried again. loadError has to be declared before it,
  // since Open writes into it.
  static const std::optional<MixerLibrary> loaded = Open(loadError);
  error = loadError;
  return loaded ? &*loaded : nullptr;
}

}  // namespace engine::audio
