#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimatorCondition.h"

namespace zx {

// A move to state `to` when every condition holds, from state `from` (or
// from any state when `from` is empty).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
};

}  // namespace zx
