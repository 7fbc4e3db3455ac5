#include "platform/core/Time.h"

namespace zx {

void Time::BeginFrame(double realDelta) {
  s_.frame++;
  s_.unscaledDelta = realDelta;
  s_.unscaledTime += realDelta;
  s_.delta = realDelta * s_.timeScale;
  s_.time += s_.delta;
  s_.accumulator += s_.delta;
}

bool Time::BeginPhysicsStep() {
  // A little slack so that 1/60 s frames give steps exactly every 0.02 s.
  if (s_.accumulator + 1e-9 < kFixedDeltaTime) return false;
  s_.accumulator -= kFixedDeltaTime;
  s_.physicsSteps++;
  s_.inFixedStep = true;
  return true;
}

}  // namespace zx
