#pragma once
#include <string>

#include "platform/core/Math.h"

namespace zx {

// Sounds that need no source of their own.
class Sound {
public:
  // Plays a clip once at a point in the world: recorded as a "sound" record
  // with the clip's name and heard where the run plays audio, like
  // AudioSource::Play; nothing for an empty name.
  static void PlayClipAtPoint(const std::string& clip, Vec3 position);
};

}  // namespace zx
