#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"

namespace zx {

// One clip of an animator: its length in seconds of scaled time at speed 1,
// whether it loops, its events and what happens when a non-looping clip ends:
// `endMethod` (when set) is sent to the object, then the animator enters
// `next` (when set) or stays on the clip's last frame.
struct AnimatorState {
  std::string name;
  float duration = 1;
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;
  std::string next;
  std::string endMethod;

  AnimatorState& Event(float time, std::string method, Value argument = {}) {
    events.push_back({time, std::move(method), std::move(argument)});
    return *this;
  }
  AnimatorState& Then(std::string state) {
    next = std::move(state);
    return *this;
  }
  AnimatorState& AtEnd(std::string method) {
    endMethod = std::move(method);
    return *this;
  }
};

}  // namespace zx
