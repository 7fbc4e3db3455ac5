#include "platform/audio/AudioSource.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"

namespace zx {

void AudioSource::Play() {
  if (clip.empty()) return;
  if (!isActiveAndEnabled()) {
    Log::Write("AudioSource on " + gameObject().name() + " is not enabled; " + clip + " not played");
    return;
  }
  playing_ = true;
  Records::Add("sound", clip);
}

void AudioSource::PlayOneShot(const std::string& otherClip) {
  if (otherClip.empty()) return;
  if (!isActiveAndEnabled()) {
    Log::Write("AudioSource on " + gameObject().name() + " is not enabled; " + otherClip + " not played");
    return;
  }
  Records::Add("sound", otherClip);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

ZX_REGISTER(AudioSource) {
  c.field("clip", &AudioSource::clip);
  c.field("playOnAwake", &AudioSource::playOnAwake);
  c.field("loop", &AudioSource::loop);
  c.field("volume", &AudioSource::volume);
  c.method("Play", &AudioSource::Play);
  c.method("Stop", &AudioSource::Stop);
  c.method("PlayOneShot", &AudioSource::PlayOneShot);
  c.property("isPlaying", [](AudioSource& s) { return s.isPlaying(); });
}

}  // namespace zx
