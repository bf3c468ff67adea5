#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine::audio {

struct MixerLibrary;

// The audio device over SDL2_mixer: 44100 Hz, 16-bit stereo, one mixer channel per voice. Voice
// state is read from the main thread only; no mixer callback runs game code.
class MixerAudioDevice : public AudioDevice {
 public:
  // How many voices can sound at once; a play beyond that is dropped with a warning.
  static constexpr int ChannelCount = 32;

  // Opens the default audio device; nothing when none can be opened (the reason is logged).
  static std::unique_ptr<MixerAudioDevice> TryOpen();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  bool IsAlive(VoiceId voice) const override;
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override;
  void Update(float unscaledDeltaTime) override;

 private:
  // A clip converted to the device's format. Mix_QuickLoad_RAW does not copy, so the chunk points
  // into pcm: it is freed first, and the clip is held so the cache key stays unique.
  struct CachedChunk {
    const MixerLibrary* mixer = nullptr;
    std::shared_ptr<const AudioClip> clip;
    std::vector<std::int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
    ~CachedChunk();
  };

  explicit MixerAudioDevice(const MixerLibrary& mixer) : _mixer(mixer) {}
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  // The mixer channel still playing the voice, or -1.
  int ChannelOf(VoiceId voice) const;

  const MixerLibrary& _mixer;
  std::unordered_map<const AudioClip*, std::unique_ptr<CachedChunk>> _chunks;
  std::unordered_map<VoiceId, int> _voiceChannels;
  std::vector<VoiceId> _channelVoices = std::vector<VoiceId>(ChannelCount, 0);
  VoiceId _nextVoice = 1;
};

}  // namespace engine::audio
