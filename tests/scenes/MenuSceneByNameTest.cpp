// Every class of the menu scene, its popups, the sign-in page and the
// services answers by the names it has in code, through the driver, as a
// script or a tester reaches them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

std::unique_ptr<zx::Engine> MakeEngine() {
  zx::EngineOptions options;
  options.prefs = std::make_unique<zx::MemoryPreferenceStore>();
  options.clockStart = zx::DateTime::FromCivil(2026, 3, 1, 10, 0, 0);
  options.culture = "en-US";
  return std::make_unique<zx::Engine>(std::move(options));
}

// A command line and its reply; a reply of "*" takes any answer that is not
// an error and not an absent class.
struct Step {
  const char* line;
  const char* reply;
};

void Expect(zx::Driver& driver, std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    const std::string reply = driver.Execute(step.line);
    if (std::string(step.reply) == "*") {
      EXPECT_EQ(reply.find("\"error\""), std::string::npos) << step.line << " -> " << reply;
      EXPECT_EQ(reply.find("\"absent\""), std::string::npos) << step.line << " -> " << reply;
    } else {
      EXPECT_EQ(reply, step.reply) << step.line;
    }
  }
}

TEST(MenuSceneByName, EveryClassAnswersByItsNames) {
  zx::Driver driver(MakeEngine);
  Expect(driver, {
      // Before any scene: the configuration; then the persistent ads object.
      {"get JAds appId", "\"zentharox\""},
      {"launch", "null"},
      {"frames 1", "null"},
      {"get JAllCalls instance", "true"},
      {"get JAllCalls freeCreditType", "\"\""},
      {"get JAllCalls subscriptionCount", "0"},
      {"call JAllCalls IsConnectedWithGoogle", "false"},
      {"call JNotification ToastMessage hello", "null"},
      {"count toast hello", "1"},
      {"get JAdsSettings LocalNotificationWakeLockTimer", "2"},
      {"get JAdsSettings DialogTheme", "\"DeviceDefaultDark\""},
      {"get JAdsSettings ShowWhenAppIsForeground", "false"},

      {"load SignInPage", "null"},
      {"get SignInPage instance", "true"},
      {"get SignInPage privacyPage", "true"},
      {"call SignInPage Continue", "null"},
      {"get SignInPage signInPage", "true"},

      {"setpref string DailyReward \"3/1/2026 3:00:00 PM\"", "null"},  // not due: the intro plays at once
      {"load Menu", "null"},
      {"advance 3", "null"},
      {"get Menu instance", "true"},
      {"get Menu adsCount", "1"},
      {"get Menu currentPage", "\"Menu\""},
      {"get Menu currentPlayer", "1"},
      {"get Menu isInStorePage", "false"},
      {"get Menu setOnce", "false"},
      {"get Menu levelSprite", "*"},
      {"call Menu CanClick", "true"},
      {"call Menu UpdateCurrency", "null"},
      {"get Menu coinsText", "\"0\""},
      {"get MenuCamera anim", "true"},
      {"call MenuCamera CameraFinish", "null"},

      // A page and its records; a record's operations take its index.
      {"get MenuPage:PageTween tweeContents", "*"},
      {"call MenuPage:PageTween GetDirection 0", "[0.0,2048.0,0.0]"},
      {"call MenuPage:PageTween OnDeTween 0", "null"},
      {"call MenuPage:PageTween OnTween 0", "null"},
      {"call MenuPage:PageTween DeTweenPage", "null"},
      {"call MenuPage:PageTween TweenPage", "null"},
      {"call MenuPage:PageTween EnableTweenObj TitleSlide 0.5", "null"},

      {"get SubTimer prefString", "\"DailyReward\""},
      {"get SubTimer lootWords", "[\"DailyRewardTime\"]"},
      {"get SubTimer hoursToGo", "24"},
      {"call SubTimer RemainingTimeWord", "*"},
      {"get DailyReward isClaimed", "false"},
      {"get DailyReward isLoadedPanel", "false"},
      {"call DailyReward GetDay", "1"},

      {"get PopUpManager instance", "true"},
      {"call PopUpManager SetMessage ok googleloginsucc", "null"},
      {"get PopUpManager destMTxt", "\"You just reward 250 coins for first time login\""},
      {"call PopUpManager OnClosePopUP", "null"},
  });
}

// A part given to EnableTweenObj by its path becomes active after the delay.
TEST(MenuSceneByName, EnableTweenObjFindsThePartByItsPath) {
  zx::Driver driver(MakeEngine);
  Expect(driver, {
      {"load Menu", "null"},
      {"frames 1", "null"},
      {"call MenuPage:PageTween EnableTweenObj NoSuchPart 0", "null"},
      {"count log \"PageTween MenuPage: no object NoSuchPart to enable\"", "1"},
  });
  zx::GameObject* part = driver.engine()->world().Find("MenuPage/TitleSlide", true);
  ASSERT_NE(part, nullptr);
  part->SetActive(false);
  Expect(driver, {{"call MenuPage:PageTween EnableTweenObj TitleSlide 0.5", "null"}, {"advance 0.3", "null"}});
  EXPECT_FALSE(part->activeSelf());
  Expect(driver, {{"advance 0.3", "null"}});
  EXPECT_TRUE(part->activeSelf());
}

}  // namespace
