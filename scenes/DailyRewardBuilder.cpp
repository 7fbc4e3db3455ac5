/*
 * Builds the daily reward panel and connects it to the reward and timer components on a shared
 * holder object. Each day gets a claim button and a "TODAY" marker, stored in the reward's lists
 * under the day number. The timer is set to 24 hours and writes to the panel's countdown and, when
 * given, to a label on a page.
 */
#include "scenes/DailyRewardBuilder.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "popups/SubTimer.h"
#include "scenes/Palette.h"
#include "scenes/SceneWidgets.h"

namespace {
using namespace palette;

constexpr float kCanvasW = zx::Canvas::kReferenceWidth;
constexpr float kCanvasH = zx::Canvas::kReferenceHeight;
// Coin amounts of the four days of the cycle.
constexpr int kDayCoins[DailyReward::kDaysInCycle] = {100, 200, 300, 500};
}  // namespace

DailyReward& BuildDailyReward(zx::World& world, zx::GameObject& canvas, zx::Text* pageTimerLabel) {
  zx::GameObject& holder = world.CreateObject("DailyReward", &canvas);
  auto& reward = holder.AddComponent<DailyReward>();
  // Sits on the holder rather than on the panel, because the panel is switched off below while the
  // holder stays active.
  auto& timer = holder.AddComponent<SubTimer>();

  zx::GameObject& panel = world.CreateObject("Panel", &holder);
  // The panel starts both inactive and at zero scale, so activating it alone does not make it
  // visible.
  panel.transform().localScale = zx::Vec3::Zero();
  panel.SetActive(false);
  Rect(world, panel, "Dim", 0, 0, kCanvasW, kCanvasH, kDim);
  Card(world, panel, "Frame", 0, 0, 820, 470, kPanel);
  Label(world, panel, "Title", "DAILY REWARD", 50, 0, 185, kTitle, true);
  Label(world, panel, "Subtitle", "Come back every day for more coins!", 24, 0, 135, kMuted);
  reward.panel = panel;
  reward.claimButton.emplace_back();  // entry 0 is no day
  reward.todaySymbol.emplace_back();
  for (int day = 1; day <= DailyReward::kDaysInCycle; ++day) {
    const std::string name = "Day" + std::to_string(day);
    // Centres the row: days 1 to 4 land at -285, -95, 95 and 285, leaving 20 between buttons 170
    // wide.
    const float x = -285 + 190.0f * (day - 1);
    zx::Button& button = CreateButton(world, panel, name + "Button", "DAY " + std::to_string(day), x, -20, 170, 200,
                                      kSecondary, 28);
    // Moves the "DAY n" caption up to make room for the coin amount and its caption.
    Caption(button).transform().localPosition.y = 60;
    ButtonLabel(world, button, "Coins", std::to_string(kDayCoins[day - 1]), 40, -5, kGold, true);
    ButtonLabel(world, button, "CoinsCaption", "COINS", 20, -50, kMuted);
    RoundedRect(world, button.gameObject(), "Shine", 0, 96, 170, 8, kGold).gameObject().SetActive(false);
    button.interactable = false;
    // The amount travels with the listener, so day 3 calls OnClaimReward with 300. The amounts
    // start at index 0, hence day - 1.
    button.AddSceneListener(reward, "OnClaimReward", {kDayCoins[day - 1]});
    reward.claimButton.emplace_back(button);

    zx::Image& marker = RoundedRect(world, panel, name + "Today", x, 110, 120, 34, kGold);
    Label(world, marker.gameObject(), "Label", "TODAY", 22, 0, 0, kDarkText, true).width = 120;
    marker.gameObject().SetActive(false);
    // Added in the same pass as the button, so both lists share the day as index.
    reward.todaySymbol.emplace_back(marker.gameObject());
  }
  zx::Text& countdown = Label(world, panel, "Countdown", "", 24, 0, -175, kMuted);

  timer.prefString = "DailyReward";
  timer.dicKeyType = "DailyRewardTime";
  timer.keys = {"DailyRewardTime"};
  timer.text = "Next daily reward: {0}";
  timer.emptyText = "now!";
  timer.useTextSystem = true;
  timer.updateDelay = 1;
  timer.hoursToGo = 24;
  timer.minuteToGo = 0;
  timer.secondsToGo = 0;
  timer.shouldContinuToNextTime = false;
  timer.timeTextUI = countdown;
  if (pageTimerLabel) timer.timeTextGui = *pageTimerLabel;
  return reward;
}

