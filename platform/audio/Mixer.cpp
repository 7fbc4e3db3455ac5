/*
 * Keeps the list of sounding voices under one lock and sums them into stereo on demand. Callers
 * only set targets and fade steps; Render carries them out sample by sample, then drops the voices
 * that ran out or faded away. Ids count up from 1 and are not reused, so 0 can mean no voice and a
 * call with the id of an ended voice changes nothing.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {
// The listener volume, and each voice's, follows its target within about 10 ms.
constexpr float kListenerGlide = 1.0f / (0.010f * Mixer::kRate);

// The share of a full fade done per sample: 1/44100 for one second, and the whole fade in a single
// sample for zero or less.
float FadeStep(float seconds) { return seconds > 0 ? 1.0f / (seconds * Mixer::kRate) : 1.0f; }

// Gentle limiting: below ±0.6 the mix passes untouched, above it bends
// smoothly towards ±1 so many voices at once never wrap or crackle.
float Limit(float x) {
  // An input of 1.0 gives over = 1 and comes out near 0.905, with its sign kept.
  const float a = std::abs(x);
  if (a <= 0.6f) return x;
  const float over = (a - 0.6f) / 0.4f;
  return std::copysign(0.6f + 0.4f * std::tanh(over), x);
}
}  // namespace

Mixer::VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, float fadeInSeconds) {
  if (!clip || clip->samples.empty()) return 0;
  std::lock_guard lock(mutex_);
  MakeRoom();
  Voice voice{nextId_++, std::move(clip)};
  // The gain starts at the volume itself, so a new voice does not glide there from the default of
  // 1.
  voice.volume = voice.gain = std::clamp(volume, 0.0f, 1.0f);
  voice.loop = loop;
  if (fadeInSeconds > 0) voice.fade = 0, voice.fadeStep = FadeStep(fadeInSeconds);
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

// Runs with the lock already held by Play; the mutex is not recursive, so it must not be taken
// again here.
void Mixer::MakeRoom() {
  if (voices_.size() < kMaxVoices) return;
  // Voices are appended as they start, so the first match is the oldest. When all of them loop,
  // the oldest loop goes.
  const auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
  voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  const auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return found == voices_.end() ? nullptr : &*found;
}

void Mixer::SetVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) voice->volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::Release(VoiceId id, float fadeSeconds) {
  std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (!voice) return;
  if (fadeSeconds <= 0) {
    voices_.erase(voices_.begin() + (voice - voices_.data()));
    return;
  }
  // From where the fade stands now, so a voice still fading in goes out smoothly.
  voice->fadeStep = -FadeStep(fadeSeconds);
}

bool Mixer::IsPlaying(VoiceId id) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

std::size_t Mixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void Mixer::SetListenerVolume(float volume) {
  std::lock_guard lock(mutex_);
  // Clamp would let a NaN through, and it would then stay in `listener_` for good; anything not
  // finite means silence.
  listenerTarget_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void Mixer::Render(float* stereo, std::size_t frames) {
  std::lock_guard lock(mutex_);
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = voice.clip->samples;
    for (std::size_t i = 0; i < frames; ++i) {
      if (voice.position >= samples.size()) {
        if (!voice.loop) break;
        voice.position = 0;
      }
      if (voice.fadeStep != 0) {
        voice.fade = std::clamp(voice.fade + voice.fadeStep, 0.0f, 1.0f);
        // Leaves `fade` at 0 with a negative step, which is how the cleanup below recognises a
        // finished fade-out.
        if (voice.fade <= 0) break;
        if (voice.fade >= 1 && voice.fadeStep > 0) voice.fadeStep = 0;
      }
      // At most 1/441 per sample, so going from silence to full takes 441 samples.
      voice.gain += std::clamp(voice.volume - voice.gain, -kListenerGlide, kListenerGlide);
      const float s = samples[voice.position++] * voice.gain * voice.fade;
      stereo[2 * i] += s;
      stereo[2 * i + 1] += s;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return (v.fadeStep < 0 && v.fade <= 0) || (!v.loop && v.position >= v.clip->samples.size());
  });
  // The listener volume is applied to the finished sum, so the limiter sees the level that is
  // really sent out.
  for (std::size_t i = 0; i < frames; ++i) {
    listener_ += std::clamp(listenerTarget_ - listener_, -kListenerGlide, kListenerGlide);
    stereo[2 * i] = Limit(stereo[2 * i] * listener_);
    stereo[2 * i + 1] = Limit(stereo[2 * i + 1] * listener_);
  }
}

}  // namespace zx
