#pragma once
#include "platform/time/DateTime.h"

namespace zx {

// The device's local date-time. Real mode follows the system clock (the
// window); manual mode starts at a set moment and moves only when advanced
// (headless runs, the driver and tests), which the frame loop does with real
// (unscaled) frame time.
class LocalClock {
public:
  // Real mode.
  LocalClock();
  // Manual mode starting at `start`.
  explicit LocalClock(DateTime start);

  DateTime Now() const;
  bool IsManual() const { return manual_; }
  // Switches to manual mode at `moment`.
  void Set(DateTime moment);
  // Moves a manual clock forward (fractions of a second accumulate); no effect in real mode.
  void Advance(double seconds);

  // The system's local date-time now.
  static DateTime SystemNow();

private:
  bool manual_ = false;
  DateTime base_{};
  double offset_ = 0.0;
};

}  // namespace zx
