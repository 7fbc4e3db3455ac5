#pragma once
#include <string>

#include "platform/core/Value.h"

namespace zx {

// A call placed on a clip: at `time` seconds into the clip, `method` is sent
// to the animator's object (SendMessage), with `argument` unless it is null.
struct AnimationEvent {
  float time = 0;
  std::string method;
  Value argument{};
};

}  // namespace zx
