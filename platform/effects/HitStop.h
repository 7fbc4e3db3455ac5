#pragma once
#include "platform/core/Component.h"
#include "platform/effects/TimeScaleHold.h"

namespace zx {

// A hit-stop: the game all but halts for a moment as a heavy blow lands.
// Stop(seconds) sets the time scale to `stopTimeScale` and puts 1 back once
// that many seconds of unscaled time have passed. It only starts from normal
// speed, so a slow motion or a pause is never cut short or prolonged, and it
// puts the scale back only if it is still its own (a slow motion or a pause
// that began meanwhile is left alone). Disabling it ends the stop at once.
class HitStop : public Component {
public:
  float stopTimeScale = 0.05f;

  // Records an "effect" record "hitstop" when it stops the game.
  void Stop(float seconds);
  bool IsStopped() const { return hold_.active(); }

  void Update() override;
  void OnDisable() override;

private:
  void End();

  TimeScaleHold hold_;
};

}  // namespace zx
