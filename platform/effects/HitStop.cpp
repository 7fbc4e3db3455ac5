#include "platform/effects/HitStop.h"

#include <algorithm>

#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"

namespace zx {
namespace {
constexpr double kTimeSlack = 1e-6;
}

void HitStop::Stop(float seconds) {
  if (seconds <= 0 || (!active_ && Time::timeScale() != 1)) return;
  Records::Add("effect", "hitstop");
  if (!active_ && !Time::SetTimeScale(std::max(0.0f, stopTimeScale))) return;
  active_ = true;
  endsAt_ = std::max(endsAt_, Time::unscaledTimeExact() + seconds);
}

void HitStop::Update() {
  if (active_ && Time::unscaledTimeExact() + kTimeSlack >= endsAt_) End();
}

void HitStop::OnDisable() {
  if (active_) End();
}

void HitStop::End() {
  active_ = false;
  if (Time::timeScale() == std::max(0.0f, stopTimeScale)) Time::SetTimeScale(1);
}

ZX_REGISTER(HitStop) {
  ZX_FIELD(HitStop, stopTimeScale);
  ZX_METHOD(HitStop, Stop);
}

}  // namespace zx
