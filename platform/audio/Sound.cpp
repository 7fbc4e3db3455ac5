#include "platform/audio/Sound.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"

namespace zx {

void Sound::PlayClipAtPoint(const std::string& clip, Vec3 /*position*/) {
  if (!clip.empty()) Records::Add("sound", clip);
}

ZX_REGISTER(Sound) { ZX_METHOD(Sound, PlayClipAtPoint); }

}  // namespace zx
