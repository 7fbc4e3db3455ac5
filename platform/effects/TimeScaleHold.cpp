#include "platform/effects/TimeScaleHold.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace zx {
namespace {
// Durations arrive as floats; this keeps a 0.2 s wait from missing its frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void TimeScaleHold::HoldUntil(double until) {
  active_ = true;
  endsAt_ = until;
}

bool TimeScaleHold::Expired() const { return active_ && Time::unscaledTimeExact() + kTimeSlack >= endsAt_; }

void TimeScaleHold::Release(float heldScale) {
  active_ = false;
  if (Time::timeScale() == std::max(0.0f, heldScale)) Time::SetTimeScale(1);
}

}  // namespace zx
