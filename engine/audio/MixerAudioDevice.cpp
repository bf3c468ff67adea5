/*
 * Plays clips through SDL2_mixer, pairing each voice id with a mixer channel. Play gets a chunk
 * from ChunkFor, which converts and caches a clip on first use, then records the pairing in two
 * tables. The calls that take a voice look it up through ChannelOf, which gives -1 once the
 * channel has finished or carries a later voice. The mixer and SDL audio stay open from TryOpen
 * until the destructor.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine::audio {

namespace {

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64. The clamp matters beyond range: the mixer
// takes a negative volume as a query and would change nothing.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The device's format: interleaved 16-bit stereo.
std::vector<std::int16_t> ToStereo(const AudioClip& clip) {
  if (clip.Channels() == 2) return clip.Samples();
  std::vector<std::int16_t> stereo;
  stereo.reserve(clip.Samples().size() * 2);
  // Each mono sample goes to both left and right: {3, 7} becomes {3, 3, 7, 7}.
  for (const std::int16_t sample : clip.Samples()) {
    stereo.push_back(sample);
    stereo.push_back(sample);
  }
  return stereo;
}

}  // namespace

MixerAudioDevice::CachedChunk::~CachedChunk() {
  // This body runs before pcm is destroyed, so the chunk never outlives its samples. The chunk is
  // null when loading failed.
  if (chunk) mixer->FreeChunk(chunk);  // halts any channel still playing it
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::TryOpen() {
  std::string loadError;
  const MixerLibrary* mixer = MixerLibrary::Load(loadError);
  if (!mixer) {
    Log::Warning("audio: cannot load SDL2_mixer: " + loadError);
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
    return nullptr;
  }
  // No format changes allowed: SDL converts to the hardware, so clips need only this one format.
  if (mixer->OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    Log::Warning(std::string("audio: cannot open an audio device: ") + Mix_GetError());
    // SDL audio was started above, so a failed open has to give it back; after success the
    // destructor does.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mixer->AllocateChannels(ChannelCount);
  // The constructor is private, which std::make_unique could not call.
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(*mixer));
}

MixerAudioDevice::~MixerAudioDevice() {
  // The order matters: channels stop, chunks are freed while the mixer is still open, and SDL
  // audio goes last.
  _mixer.HaltChannel(-1);
  _chunks.clear();
  _mixer.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  // The lookup inserts an empty entry for a new clip, so the failure path below must erase it.
  // Loaded entries stay until the device is destroyed.
  auto& cached = _chunks[clip.get()];
  if (!cached) {
    auto entry = std::make_unique<CachedChunk>();
    entry->mixer = &_mixer;
    entry->clip = clip;
    entry->pcm = ToStereo(*clip);
    entry->chunk = _mixer.QuickLoadRaw(reinterpret_cast<Uint8*>(entry->pcm.data()),
                                       static_cast<Uint32>(entry->pcm.size() * sizeof(std::int16_t)));
    if (!entry->chunk) {
      Log::Warning("audio: cannot load clip " + clip->Name() + ": " + Mix_GetError());
      _chunks.erase(clip.get());
      return nullptr;
    }
    cached = std::move(entry);
  }
  return cached->chunk;
}

AudioDevice::VoiceId MixerAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume) {
  const VoiceId voice = _nextVoice++;
  Mix_Chunk* chunk = ChunkFor(clip);
  // A play that gets no chunk or channel still returns an id, but it enters neither table, so the
  // voice counts as ended from the start.
  if (!chunk) return voice;
  const int channel = _mixer.PlayChannel(-1, chunk, 0);
  if (channel < 0 || channel >= ChannelCount) {
    Log::Warning("audio: no free channel for " + clip->Name());
    return voice;
  }
  _mixer.Volume(channel, MixerVolume(volume));
  // Replacing the channel's voice is what retires the old one: if voice 5 finished on channel 3
  // and voice 9 takes it, ChannelOf(5) finds 9 there and gives -1.
  _channelVoices[static_cast<std::size_t>(channel)] = voice;
  _voiceChannels[voice] = channel;
  return voice;
}

// The mixer reports a paused channel as playing, so a paused voice keeps its channel here and
// stays alive.
int MixerAudioDevice::ChannelOf(VoiceId voice) const {
  const auto found = _voiceChannels.find(voice);
  if (found == _voiceChannels.end()) return -1;
  const int channel = found->second;
  // A channel that finished may already carry a newer voice.
  if (_channelVoices[static_cast<std::size_t>(channel)] != voice || !_mixer.Playing(channel)) return -1;
  return channel;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) _mixer.Volume(channel, MixerVolume(volume));
}

void MixerAudioDevice::Pause(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) _mixer.Pause(channel);
}

void MixerAudioDevice::Resume(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) _mixer.Resume(channel);
}

void MixerAudioDevice::Stop(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) _mixer.HaltChannel(channel);
  _voiceChannels.erase(voice);
}

bool MixerAudioDevice::IsAlive(VoiceId voice) const {
  return ChannelOf(voice) >= 0;
}

void MixerAudioDevice::SetMasterVolume(float volume) {
  _mixer.MasterVolume(MixerVolume(volume));
}

float MixerAudioDevice::MasterVolume() const {
  // Passing -1 reads the volume without setting it. The result is in steps of 1/128: 0.3 is stored
  // as 38 and comes back as 0.296875.
  return static_cast<float>(_mixer.MasterVolume(-1)) / static_cast<float>(MIX_MAX_VOLUME);
}

void MixerAudioDevice::Update(float) {
  // Ended voices already look dead to ChannelOf; dropping them here keeps the table from growing
  // with every play.
  std::erase_if(_voiceChannels, [this](const auto& entry) { return ChannelOf(entry.first) < 0; });
}

}  // namespace engine::audio
