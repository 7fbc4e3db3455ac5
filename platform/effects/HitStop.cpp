/*
 * Stop lowers the time scale and starts a hold in unscaled time; Update ends it once that hold
 * runs out, and OnDisable ends it early.
 */
#include "platform/effects/HitStop.h"

#include <algorithm>

#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"

namespace zx {

void HitStop::Stop(float seconds) {
  if (seconds <= 0 || (!hold_.active() && Time::timeScale() != 1)) return;
  Records::Add("effect", "hitstop");
  if (!hold_.active() && !Time::SetTimeScale(std::max(0.0f, stopTimeScale))) return;
  // A second blow during a stop can only lengthen it: with 0.1 s left, Stop(0.05) keeps the later
  // end.
  hold_.HoldUntil(std::max(hold_.endsAt(), Time::unscaledTimeExact() + seconds));
}

void HitStop::Update() {
  if (hold_.Expired()) End();
}

void HitStop::OnDisable() {
  if (hold_.active()) End();
}

void HitStop::End() { hold_.Release(stopTimeScale); }

ZX_REGISTER(HitStop) {
  ZX_FIELD(HitStop, stopTimeScale);
  ZX_METHOD(HitStop, Stop);
}

}  // namespace zx
