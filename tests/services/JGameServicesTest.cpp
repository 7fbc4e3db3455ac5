/*
 * Checks the game-services component against the platform's simulated service: sign-in,
 * achievements and the leaderboard. Most tests first go through the SignIn helper, which opens the
 * sheet and answers it, then report something and read the outcome from the records or from the
 * stored progress and scores.
 */
#include "services/JGameServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/core/World.h"
#include "platform/gameservices/GameServices.h"
#include "services/JAds.h"

namespace {

class JGameServicesTest : public ::testing::Test {
protected:
  JGameServicesTest() : engine_(std::make_unique<zx::Engine>()) {
    // The world owns the component; services_ only points to it and is valid as long as engine_
    // lives.
    services_ = &engine_->world().CreateObject("JGameServices").AddComponent<JGameServices>();
  }

  // The sheet opens about a second after the request, so 1.05 is needed before it can be answered.
  // The last step lets the answer reach the component before the caller goes on.
  void SignIn(zx::GameServices::SignInAnswer answer) {
    services_->SignIn();
    engine_->Advance(1.05);
    ASSERT_TRUE(zx::GameServices::IsSignInOpen());
    ASSERT_TRUE(zx::GameServices::AnswerSignIn(answer));
    engine_->Advance(0.05);
  }

  // The same record category also holds other entries, so only achievements and scores are kept,
  // in the order they were made.
  std::vector<std::string> Reported() {
    std::vector<std::string> reports;
    for (const std::string& r : zx::Records::Recent("gameservices"))
      if (r.starts_with("achievement ") || r.starts_with("score ")) reports.push_back(r);
    return reports;
  }

  std::unique_ptr<zx::Engine> engine_;
  JGameServices* services_ = nullptr;
};

TEST_F(JGameServicesTest, TheFirstSignInConfiguresAndAsksASecondLater) {
  services_->SignIn();
  EXPECT_TRUE(services_->isInitialize);
  engine_->Advance(0.9);
  EXPECT_FALSE(zx::GameServices::IsSignInOpen());
  // 0.9 and 0.15 make 1.05, just past the one-second delay.
  engine_->Advance(0.15);
  EXPECT_TRUE(zx::GameServices::IsSignInOpen());
}

TEST_F(JGameServicesTest, SignedOutReportsNothingAndKeepsNothing) {
  SignIn(zx::GameServices::SignInAnswer::Failed);
  EXPECT_FALSE(services_->IsConnected());
  services_->UnlockAchivements(1);
  services_->SubmitScore(100);
  EXPECT_TRUE(Reported().empty());
  EXPECT_EQ(zx::GameServices::Progress(JAds::googleAchievementIDs[0]), 0);
  EXPECT_FALSE(zx::GameServices::BestScore(JAds::googleLeaderBoardAndroidID).has_value());
}

TEST_F(JGameServicesTest, MilestonesOneToFiveSelectTheConfiguredIdsAndOthersNothing) {
  SignIn(zx::GameServices::SignInAnswer::Success);
  // Milestones count from 1 and the ids from 0: 5 selects index 4 and 1 selects index 0. 0, 6 and
  // -1 lie outside the range and must leave no record.
  for (int milestone : {0, 6, -1, 5, 1}) services_->UnlockAchivements(milestone);
  EXPECT_EQ(Reported(), (std::vector<std::string>{"achievement " + JAds::googleAchievementIDs[4],
                                                  "achievement " + JAds::googleAchievementIDs[0]}));
}

TEST_F(JGameServicesTest, TheLeaderboardKeepsTheBestScore) {
  SignIn(zx::GameServices::SignInAnswer::Success);
  // The best score comes in the middle, so keeping the first or the last one would fail.
  for (int score : {300, 900, 500}) services_->SubmitScore(score);
  EXPECT_EQ(zx::GameServices::BestScore(JAds::googleLeaderBoardAndroidID), 900);
}

TEST_F(JGameServicesTest, CorruptStoredProgressIsSaidOnceAndReplaced) {
  zx::Prefs::SetString(zx::GameServices::kAchievementsKey, "{not json");
  SignIn(zx::GameServices::SignInAnswer::Success);
  // Unreadable progress counts as none. The unlock below then stores 100 over the broken text.
  EXPECT_EQ(zx::GameServices::Progress(JAds::googleAchievementIDs[0]), 0);
  services_->UnlockAchivements(1);
  EXPECT_EQ(zx::GameServices::Progress(JAds::googleAchievementIDs[0]), 100);
  int lines = 0;
  for (const auto& e : zx::Log::Entries()) lines += e.text.find("are unreadable") != std::string::npos ? 1 : 0;
  // Progress is read and written several times here, but the complaint must appear only once.
  EXPECT_EQ(lines, 1);
}

}  // namespace
