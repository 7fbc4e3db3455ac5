/*
 * Opens the reward panel, lights the current day's button and settles the claim.
 * GainSomethingByTime prepares the buttons and then grows the panel. A claim arrives through
 * OnClaimReward, which pays coins, or through ClaimedNow or AnimateToUP, which pay none. All three
 * go through Claim, where isClaimed lets only the first one advance the day, restart the timer and
 * close the panel. The day itself is kept in Prefs, not in the component.
 */
#include "popups/DailyReward.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "menus/Menu.h"
#include "menus/MenuOld.h"
#include "platform/anim/Animator.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Messaging.h"
#include "platform/core/Prefs.h"
#include "platform/tween/Tween.h"
#include "profile/GameData.h"

namespace {
constexpr const char* kGameDayKey = "GameDay";
constexpr const char* kNotificationSetKey = "IsNotificationSet";
constexpr float kPanelTime = 0.25f;
constexpr float kPanelDelay = 0.12f;
constexpr const char* kShineName = "Shine";

constexpr const char* kNotificationService = "JNotification";
constexpr const char* kScheduleOperation = "SetNotification";
constexpr int kScheduleArgs = 6;

// The notification service is reached by name, and counts as present only
// once its live instance can schedule local notifications.
zx::Component* NotificationService() {
  const zx::ClassDB& db = zx::ClassDB::Get();
  const zx::ClassInfo* info = db.Find(kNotificationService);
  zx::Component* service = info && info->instance ? info->instance() : nullptr;
  // The lookup includes the argument count, so a service without a six-argument form of the
  // operation counts as absent.
  return service && db.FindMethod(kNotificationService, kScheduleOperation, kScheduleArgs) ? service : nullptr;
}

void NotifyMenuOfClaim() {
  if (Menu::instance) Menu::instance->OnClaimDailyReward();
  if (MenuOld::instance) MenuOld::instance->OnClaimDailyReward();
}

// Coins after adding `amount`, kept inside the stored integer's range.
int AddedCoins(int balance, std::int64_t amount) {
  // Summed in 64 bits, so 2147483600 + 100 gives 2147483700, which is then cut to 2147483647
  // instead of overflowing.
  const std::int64_t total = static_cast<std::int64_t>(balance) + amount;
  return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
}  // namespace

int DailyReward::GetDay() {
  const int day = zx::Prefs::GetInt(kGameDayKey, 1);
  return day >= 1 && day <= kDaysInCycle ? day : 1;
}

// Only the upper end wraps: 5 is stored as 1, while 0 is stored unchanged and read back by GetDay
// as 1.
void DailyReward::SetDay(int day) { zx::Prefs::SetInt(kGameDayKey, day > kDaysInCycle ? 1 : day); }

void DailyReward::GainSomethingByTime() {
  if (isLoadedPanel) return;
  isLoadedPanel = true;
  SetDailyRewardPanel();
  LoadRewardPanel();
}

// Every day is switched off first, so whatever the scene had lit, at most the current day stays
// on.
void DailyReward::SetDailyRewardPanel() {
  for (std::size_t day = 0; day < claimButton.size(); ++day) ShowDay(day, false);
  const auto today = static_cast<std::size_t>(GetDay());
  // Entry 0 is unused, so four days need five entries: with only four, day 4 finds no button,
  // nothing is lit and the log says so.
  if (today >= claimButton.size() || !claimButton[today]) {
    zx::Log::Write("DailyReward: no claim button for day " + std::to_string(today));
    return;
  }
  ShowDay(today, true);
}

// The caller must keep `day` within claimButton, which is indexed unchecked; todaySymbol may be
// shorter. The symbol is handled before the button test, so it switches even when that day has no
// button.
void DailyReward::ShowDay(std::size_t day, bool today) {
  if (day < todaySymbol.size())
    if (zx::GameObject* symbol = todaySymbol[day].get()) symbol->SetActive(today);
  zx::Button* button = claimButton[day].get();
  if (!button) return;
  button->interactable = today;
  if (auto* animation = button->gameObject().GetComponent<zx::Animator>()) animation->SetEnabled(today);
  if (zx::GameObject* shine = button->gameObject().FindChild(kShineName)) shine->SetActive(today);
}

void DailyReward::LoadRewardPanel() {
  zx::GameObject* shown = panel.get();
  if (!shown) return;
  shown->SetActive(true);
  zx::Tween::ScaleTo(*shown, zx::Vec3::One(), kPanelTime, kPanelDelay, zx::Ease::InCirc);
}

// The panel is only shrunk to nothing; its object stays active.
void DailyReward::UnLoadRewardPanel() {
  if (zx::GameObject* shown = panel.get())
    zx::Tween::ScaleTo(*shown, zx::Vec3::Zero(), kPanelTime, kPanelDelay, zx::Ease::InCirc);
}

// Claim notifies the menus before the coins are added, so the second notification is the one that
// follows the new balance. It is sent even when the claim is refused. Widening `coins` first keeps
// the product from overflowing an int.
void DailyReward::OnClaimReward(int coins) {
  if (Claim()) GameData::SetCoins(AddedCoins(GameData::GetCoins(), std::int64_t{coins} * GameData::vipBonus));
  NotifyMenuOfClaim();  // refreshes the coin display and lets the camera intro go on
}

void DailyReward::ClaimedNow() { Claim(); }

bool DailyReward::Claim() {
  if (isClaimed) return false;
  // Set before anything else is called, so a call back into this panel from the steps below cannot
  // claim twice.
  isClaimed = true;
  // On day 4 this passes 5, which SetDay stores as 1.
  SetDay(GetDay() + 1);
  zx::SendMessage(gameObject(), "StartNextTime");
  NotifyMenuOfClaim();
  ScheduleReminder();
  UnLoadRewardPanel();
  return true;
}

void DailyReward::ScheduleReminder() {
  zx::Component* service = NotificationService();
  if (!service) return;
  zx::Prefs::SetInt(kNotificationSetKey, 0);
  // The number of values here must match kScheduleArgs, which NotificationService used to check
  // that the operation exists.
  const std::vector<zx::Value> args = {24, 0, 0, "Today Reward", "Today Reward is available Tap to play and claim",
                                       "game_reward"};
  std::string error;
  if (!zx::ClassDB::Get().Call(*service, kScheduleOperation, args, nullptr, &error))
    zx::Log::Write("DailyReward: reminder not scheduled" + (error.empty() ? std::string() : ": " + error));
}

void DailyReward::AnimateToUP() { StartCoroutine(ClaimAfterDelay()); }

// The claim is made after the wait, not before it, so if another path claims within that second,
// this one does nothing.
zx::Routine DailyReward::ClaimAfterDelay() {
  co_await zx::WaitForSeconds{1};
  Claim();
}

ZX_REGISTER(DailyReward) {
  ZX_FIELD(DailyReward, panel);
  ZX_FIELD(DailyReward, claimButton);
  ZX_FIELD(DailyReward, todaySymbol);
  ZX_FIELD(DailyReward, isClaimed);
  ZX_FIELD(DailyReward, isLoadedPanel);
  ZX_METHOD(DailyReward, GetDay);
  ZX_METHOD(DailyReward, SetDay);
  ZX_METHOD(DailyReward, GainSomethingByTime);
  ZX_METHOD(DailyReward, OnClaimReward);
  ZX_METHOD(DailyReward, AnimateToUP);
  ZX_METHOD(DailyReward, ClaimedNow);
  ZX_METHOD(DailyReward, LoadRewardPanel);
  ZX_METHOD(DailyReward, UnLoadRewardPanel);
  ZX_METHOD(DailyReward, SetDailyRewardPanel);
}
