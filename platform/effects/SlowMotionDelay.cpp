/*
 * Sets the slow time scale and starts a hold in unscaled time, which Update polls and OnDisable
 * cuts short.
 */
#include "platform/effects/SlowMotionDelay.h"

#include <algorithm>

#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"

namespace zx {

void SlowMotionDelay::StartSlowMotionDelay(float duration) {
  Records::Add("effect", "slowmotion");
  Time::SetTimeScale(slowTimeScale);
  // A negative duration counts as 0, so the next Update ends it. A later call replaces the end,
  // even with an earlier one.
  hold_.HoldUntil(Time::unscaledTimeExact() + std::max(0.0f, duration));
}

void SlowMotionDelay::Update() {
  if (hold_.Expired()) End();
}

void SlowMotionDelay::OnDisable() {
  if (hold_.active()) End();
}

void SlowMotionDelay::End() { hold_.Release(slowTimeScale); }

ZX_REGISTER(SlowMotionDelay) {
  ZX_FIELD(SlowMotionDelay, slowTimeScale);
  ZX_METHOD(SlowMotionDelay, StartSlowMotionDelay);
}

}  // namespace zx
