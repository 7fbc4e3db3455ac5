#include "platform/effects/SlowMotionDelay.h"

#include <algorithm>

#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"

namespace zx {
namespace {
// Durations arrive as floats; this keeps a 0.2 s wait from missing its frame.
constexpr double kTimeSlack = 1e-6;
}

void SlowMotionDelay::StartSlowMotionDelay(float duration) {
  Records::Add("effect", "slowmotion");
  Time::SetTimeScale(slowTimeScale);
  active_ = true;
  endsAt_ = Time::unscaledTimeExact() + std::max(0.0f, duration);
}

void SlowMotionDelay::Update() {
  if (active_ && Time::unscaledTimeExact() + kTimeSlack >= endsAt_) End();
}

void SlowMotionDelay::OnDisable() {
  if (active_) End();
}

void SlowMotionDelay::End() {
  active_ = false;
  if (Time::timeScale() == std::max(0.0f, slowTimeScale)) Time::SetTimeScale(1);
}

ZX_REGISTER(SlowMotionDelay) {
  ZX_FIELD(SlowMotionDelay, slowTimeScale);
  ZX_METHOD(SlowMotionDelay, StartSlowMotionDelay);
}

}  // namespace zx
