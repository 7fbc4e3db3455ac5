/*
 * Records a clip, then plays it at full volume if there is a player. The position is ignored, so
 * distance changes nothing.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/AudioPlayer.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"

namespace zx {

void Sound::PlayClipAtPoint(const std::string& clip, Vec3 /*position*/) {
  if (clip.empty()) return;
  Records::Add("sound", clip);
  if (AudioPlayer* player = AudioPlayer::Current()) player->PlayOnce(clip, 1);
}

ZX_REGISTER(Sound) { ZX_METHOD(Sound, PlayClipAtPoint); }

}  // namespace zx
