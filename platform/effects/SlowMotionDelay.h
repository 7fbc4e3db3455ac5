#pragma once
#include "platform/core/Component.h"
#include "platform/effects/TimeScaleHold.h"

namespace zx {

// Slow motion for a while: StartSlowMotionDelay(duration) sets the time
// scale to `slowTimeScale` (0.2 by default) and back to 1 once `duration`
// seconds of unscaled (real) time have passed, checked each frame. Starting
// again during slow motion restarts the wait. The scale is put back only if
// it is still the slow one: a pause (time scale 0) set meanwhile is left
// alone. Disabling or destroying the component ends the slow motion at once.
class SlowMotionDelay : public Component {
public:
  float slowTimeScale = 0.2f;

  // Records an "effect" record "slowmotion".
  void StartSlowMotionDelay(float duration);
  bool IsSlow() const { return hold_.active(); }

  void Update() override;
  void OnDisable() override;

private:
  void End();

  TimeScaleHold hold_;
};

}  // namespace zx
