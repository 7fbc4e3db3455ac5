/*
 * Turns requests to play into records and, where the run has a player, into heard sound. A request
 * is checked first, then recorded, then handed on, so the records come out the same with or
 * without audio.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioPlayer.h"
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
  if (AudioPlayer* player = AudioPlayer::Current()) player->PlayFrom(*this);
}

void AudioSource::Stop() {
  playing_ = false;
  if (AudioPlayer* player = AudioPlayer::Current()) player->StopFrom(*this);
}

bool AudioSource::isPlaying() const {
  // The player knows when a one-shot has run out; `playing_` stays true until Stop.
  if (AudioPlayer* player = AudioPlayer::Current()) return player->IsPlayingFrom(*this);
  return playing_ && loop;
}

void AudioSource::PlayOneShot(const std::string& otherClip) {
  if (otherClip.empty()) return;
  if (!isActiveAndEnabled()) {
    Log::Write("AudioSource on " + gameObject().name() + " is not enabled; " + otherClip + " not played");
    return;
  }
  Records::Add("sound", otherClip);
  // The volume is taken once, here: PlayOnce binds nothing to the source, so later volume changes
  // and Stop do not reach this sound.
  if (AudioPlayer* player = AudioPlayer::Current()) player->PlayOnce(otherClip, volume);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

ZX_REGISTER(AudioSource) {
  ZX_FIELD(AudioSource, clip);
  ZX_FIELD(AudioSource, playOnAwake);
  ZX_FIELD(AudioSource, loop);
  ZX_FIELD(AudioSource, volume);
  ZX_METHOD(AudioSource, Play);
  ZX_METHOD(AudioSource, Stop);
  ZX_METHOD(AudioSource, PlayOneShot);
  c.property("isPlaying", [](AudioSource& s) { return s.isPlaying(); });
}

}  // namespace zx
