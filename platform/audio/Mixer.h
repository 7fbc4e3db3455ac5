#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace zx {

// Mixes playing clips into stereo frames. The game starts, changes and
// releases voices from the main thread; an audio device (or a test) pulls
// the mix with Render from its own thread, so every call takes the lock.
// Every voice is heard at the listener volume, which moves smoothly so a
// switch never clicks; a released voice fades out instead of stopping dead,
// which is also how one music loop cross-fades into the next.
class Mixer {
public:
  using VoiceId = std::uint64_t;
  static constexpr int kRate = AudioClip::kRate;
  static constexpr std::size_t kMaxVoices = 32;

  // Starts `clip` (nothing for a null clip: id 0). Looping voices play until
  // released; others end with their clip. Beyond kMaxVoices the oldest
  // voice that does not loop makes way.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, float fadeInSeconds = 0);
  void SetVolume(VoiceId voice, float volume);
  // Fades the voice out over `fadeSeconds` (at once for 0), then ends it.
  void Release(VoiceId voice, float fadeSeconds);
  bool IsPlaying(VoiceId voice) const;
  std::size_t VoiceCount() const;
  void SetListenerVolume(float volume);

  // Writes `frames` stereo frames (left, right interleaved) of the mix.
  void Render(float* stereo, std::size_t frames);

private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    std::size_t position = 0;
    float volume = 1;
    float gain = 1;  // follows `volume` within about 10 ms, so a change never clicks
    bool loop = false;
    float fade = 1, fadeStep = 0;  // per-sample change of `fade`; the voice ends when a fade-out reaches 0
  };
  void MakeRoom();
  Voice* Find(VoiceId voice);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  float listenerTarget_ = 1, listener_ = 1;
};

}  // namespace zx
