/*
 * Watches for the moments when ducking begins and ends, and writes the music's volume only then.
 * In between, the volume is left alone.
 */
#include "platform/audio/MusicDucking.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"

namespace zx {

void MusicDucking::Start() {
  if (const auto* music = gameObject().GetComponent<AudioSource>()) ownVolume_ = music->volume;
}

void MusicDucking::LateUpdate() {
  auto* music = gameObject().GetComponent<AudioSource>();
  if (!music) return;
  const bool duck = std::any_of(over.begin(), over.end(), [](const Ref<AudioSource>& s) { return s && s->isPlaying(); });
  if (duck == ducked_) return;
  // Read again at each start, so changes made since are kept: 0.8 ducks to 0.2 at a share of 0.25,
  // then returns to 0.8.
  if (duck) ownVolume_ = music->volume;
  music->volume = duck ? ownVolume_ * std::clamp(duckedShare, 0.0f, 1.0f) : ownVolume_;
  ducked_ = duck;
}

ZX_REGISTER(MusicDucking) { ZX_FIELD(MusicDucking, duckedShare); }

}  // namespace zx
