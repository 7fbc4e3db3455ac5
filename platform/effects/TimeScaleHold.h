#pragma once

namespace zx {

// A time scale held until a moment of unscaled time, shared by the effects
// that slow or stop the game for a while. Release puts the scale back to 1
// only if it is still the held one, so a pause set meanwhile is left alone.
class TimeScaleHold {
public:
  bool active() const { return active_; }
  double endsAt() const { return endsAt_; }

  // Holds from now until `until` (unscaled seconds); the caller sets the scale.
  void HoldUntil(double until);
  // The hold's time has come (checked each frame by its owner).
  bool Expired() const;
  void Release(float heldScale);

private:
  bool active_ = false;
  double endsAt_ = 0;  // unscaled time
};

}  // namespace zx
