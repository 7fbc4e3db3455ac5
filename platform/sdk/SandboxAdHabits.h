#pragma once
#include "platform/sdk/AdShowResult.h"

namespace zx {

// How one sandbox ad network behaves, set from tests and the driver's `sdk`
// commands. The defaults are a well-behaved network with fill.
struct SandboxAdHabits {
  // Loads fill; off: every load fails with "No fill".
  bool fill = true;
  // Seconds of real (unscaled) time a load takes.
  double latencySeconds = 1.0;
  // How the next full-screen ads end: played to the end, skipped half-way
  // by the player, or failing to show at all.
  AdShowResult result = AdShowResult::Finished;
  // A rewarded ad reports its reward (or finished result) twice.
  bool repeatReward = false;
  // The result (and reward) arrives a moment after the ad was closed.
  bool lateResult = false;
  // Loads never answer: no loaded and no failed event.
  bool hangLoads = false;
  // Seconds a full-screen ad plays before it closes by itself.
  double showSeconds = 5.0;
};

}  // namespace zx
