#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"

// The menu's daily reward panel: one coin reward per period in a cycle of
// four days. The countdown timer on the same object keeps the time; this
// panel opens when told the time has passed, pays the pressed day's coins and
// starts the next period.
class DailyReward : public zx::Component {
public:
  static constexpr int kDaysInCycle = 4;

  zx::ObjectRef panel;
  // Entry n is day n's button; entry 0 is never today's.
  std::vector<zx::Ref<zx::Button>> claimButton;
  std::vector<zx::ObjectRef> todaySymbol;
  bool isClaimed = false;
  bool isLoadedPanel = false;

  // Today's day of the cycle; a stored value outside 1..4 counts as day 1.
  static int GetDay();
  // Stores `day`, or 1 past the end of the cycle.
  static void SetDay(int day);

  // The timer's call once the reward is due: opens the panel (once per scene).
  void GainSomethingByTime();
  void OnClaimReward(int coins);
  // One second later, the claim bookkeeping without coins.
  void AnimateToUP();
  void ClaimedNow();
  void LoadRewardPanel();
  void UnLoadRewardPanel();
  void SetDailyRewardPanel();

private:
  // The claim bookkeeping; false when the claim was already made.
  bool Claim();
  zx::Routine ClaimAfterDelay();
  void ScheduleReminder();
  void ShowDay(std::size_t day, bool today);
};
