/*
 * Advances the clocks for each frame and rations physics steps. BeginFrame adds the scaled delta
 * to an accumulator; each successful BeginPhysicsStep takes one kFixedDeltaTime from it, until too
 * little is left or the frame's step limit is reached.
 */
#include "platform/core/Time.h"

#include <cstdio>

#include "platform/core/Log.h"

namespace zx {

void Time::BeginFrame(double realDelta) {
  s_.frame++;
  s_.unscaledDelta = realDelta;
  s_.unscaledTime += realDelta;
  s_.delta = realDelta * s_.timeScale;
  s_.time += s_.delta;
  s_.accumulator += s_.delta;
  s_.stepsThisFrame = 0;
}

bool Time::SetTimeScale(double scale) {
  if (!IsValidTimeScale(scale)) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", scale);
    Log::Write(std::string("Time scale ") + shown + " refused: it must be a number from 0 to 100");
    return false;
  }
  s_.timeScale = scale < 0 ? 0 : scale;
  return true;
}

void Time::DropPhysicsBacklog() {
  // Only whole steps are dropped: with steps of 0.02 s, a backlog of 0.07 s loses about 0.06 and
  // keeps 0.01 towards the next step.
  const double dropped = s_.accumulator - std::fmod(s_.accumulator, kFixedDeltaTime);
  s_.accumulator -= dropped;
  if (s_.backlogDropped) return;
  s_.backlogDropped = true;
  char shown[32];
  std::snprintf(shown, sizeof shown, "%g", dropped);
  Log::Write(std::string("Physics fell behind: dropped ") + shown + " s of scaled time after " +
             std::to_string(kMaxPhysicsStepsPerFrame) + " steps in one frame (said once)");
}

bool Time::BeginPhysicsStep() {
  // A little slack so that 1/60 s frames give steps exactly every 0.02 s.
  if (s_.accumulator + 1e-9 < kFixedDeltaTime) return false;
  if (s_.stepsThisFrame == kMaxPhysicsStepsPerFrame) {
    DropPhysicsBacklog();
    return false;
  }
  s_.stepsThisFrame++;
  // A step granted through the slack can leave this a hair below zero; later frames make up for
  // it.
  s_.accumulator -= kFixedDeltaTime;
  s_.physicsSteps++;
  s_.inFixedStep = true;
  return true;
}

}  // namespace zx
