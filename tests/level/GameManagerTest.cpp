// The game manager in a level scene: results, unlocks, pages and their
// buttons, payments, revive and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "combat/UIManager.h"
#include "level/GameManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/gameservices/GameServices.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "profile/GameData.h"
#include "services/JAds.h"
#include "services/JGameServices.h"
#include "tests/level/LevelFlowFixture.h"

namespace leveltest {
namespace {

// Counts the entries whose whole text equals the given one. Each comparison adds 0 or 1, so a line
// that merely contains the text does not count.
int LogCount(const std::string& text) {
  int n = 0;
  for (const zx::Log::Entry& e : zx::Log::Entries()) n += e.text == text;
  return n;
}

// ---- Score and best score ------------------------------------------------------

struct ScoreCase {
  const char* name;
  int level;
  // How long the fight is made to last, in seconds. The cases sit on a limit or a hundredth of a
  // second past it.
  double fightSeconds;
  int score;
};

class LevelScore : public LevelFlowFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(LevelScore, CountsTheFightTimeFromTheStartWithInclusiveBoundaries) {
  const ScoreCase c = GetParam();
  LoadLevel(c.level);
  // Moving the start back gives a fight of the wanted length without running any frames, so the
  // time sits on the limit itself rather than a frame beside it.
  gm().startTime = zx::Time::timeExact() - c.fightSeconds;
  CompleteLevel();
  EXPECT_EQ(gm().score, c.score);
  EXPECT_EQ(gm().scoreTxt->text, ": " + std::to_string(c.score));
}

// The score is a rate for the time band multiplied by the level: up to 30 s the rate is 300, up to
// 65 s 200, up to 120 s 180, and beyond that 150. Level 2 at 30.0 s gives 2 * 300 = 600 and at
// 30.01 s 2 * 200 = 400; level 3 at 65.01 s gives 3 * 180 = 540.
INSTANTIATE_TEST_SUITE_P(Boundaries, LevelScore,
                         ::testing::Values(ScoreCase{"Exactly30", 2, 30.0, 600}, ScoreCase{"Past30", 2, 30.01, 400},
                                           ScoreCase{"Exactly65", 3, 65.0, 600}, ScoreCase{"Past65", 3, 65.01, 540},
                                           ScoreCase{"Exactly120", 1, 120.0, 180},
                                           ScoreCase{"Past120", 1, 120.01, 150}),
                         [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST_F(LevelFlowFixture, TimeOnTheHelpPageDoesNotCount) {
  // The fixture marks the help page as seen, so the key has to go before the level loads or the
  // page would not open.
  zx::Prefs::DeleteKey("HelpShowed");
  LoadLevel(1);
  Advance(2.1);
  ASSERT_EQ(gm().currentPage(), GameManager::kHelpPage);
  EXPECT_EQ(zx::Time::timeScale(), 0.0f);
  EXPECT_EQ(zx::Prefs::GetInt("HelpShowed"), 1);
  EXPECT_FALSE(UIManager::instance->UI_Canvas->activeSelf()) << "the fight's screens wait under the help page";
  Advance(40);  // the player reads; scaled time stands still
  ASSERT_TRUE(Press("HelpCloseButton"));
  EXPECT_TRUE(UIManager::instance->UI_Canvas->activeSelf());
  EXPECT_EQ(zx::Time::timeScale(), 1.0f);
  EXPECT_DOUBLE_EQ(gm().startTime, zx::Time::timeExact());
  // 29 s from the closing of the page stays inside the 30 s band, hence 300 at level 1. Counted
  // from the level's load it would be at least 2.1 + 29 = 31.1 s and score only 200, so the result
  // proves that closing the page restarts the fight time.
  Advance(29);
  CompleteLevel();
  EXPECT_EQ(gm().score, 300);
}

TEST_F(LevelFlowFixture, HelpIsShownOnlyWhileHelpShowedIsZeroOrAbsent) {
  // Neither value is the 1 that the game itself stores, so a test for exactly 1, or for a positive
  // number, would wrongly open the page here.
  for (int stored : {5, -1}) {
    zx::Prefs::SetInt("HelpShowed", stored);
    LoadLevel(1);
    Advance(2.5);
    EXPECT_EQ(gm().currentPage(), GameManager::kNoPage) << stored;
  }
  zx::Prefs::SetString("HelpShowed", "yes");  // another kind reads as absent
  LoadLevel(1);
  Advance(2.5);
  EXPECT_EQ(gm().currentPage(), GameManager::kHelpPage);
}

struct BestCase {
  const char* name;
  int storedBest;
  int bestAfter;
};

class BestScore : public LevelFlowFixture, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestScore, KeepsTheHigherAndShowsWhatIsStored) {
  const BestCase c = GetParam();
  zx::Prefs::SetInt("BestScoreOf2", c.storedBest);
  LoadLevel(2);
  gm().startTime = zx::Time::timeExact() - 10;  // scores 600
  CompleteLevel();
  EXPECT_EQ(GameData::GetBestScore(2), c.bestAfter);
  EXPECT_EQ(gm().bestScoreTxt->text, ": " + std::to_string(c.bestAfter));
}

// Each fight scores 600. A negative best is simply a lower one, so -50 gives way to 600, while 900
// stays and is also what the label shows in place of the new score.
INSTANTIATE_TEST_SUITE_P(Stored, BestScore,
                         ::testing::Values(BestCase{"None", 0, 600}, BestCase{"Lower", 400, 600},
                                           BestCase{"Equal", 600, 600}, BestCase{"Higher", 900, 900},
                                           BestCase{"Negative", -50, 600}),
                         [](const ::testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST_F(WriteLogLevelFlowFixture, AnEqualScoreIsWrittenAgainALowerOneIsNot) {
  for (const auto& [stored, writes] : {std::pair{600, 1}, std::pair{601, 0}}) {
    zx::Prefs::SetInt("BestScoreOf2", stored);
    // The SetInt above goes through the logging store as well, so the log is cleared after it.
    // What it holds later was written by the load and the completion.
    written.clear();
    LoadLevel(2);
    gm().startTime = zx::Time::timeExact() - 10;  // scores 600
    CompleteLevel();
    EXPECT_EQ(Writes("BestScoreOf2"), writes) << stored;
  }
}

TEST_F(WriteLogLevelFlowFixture, ReplayingACompletedLevelWritesNoLevelFlag) {
  zx::Prefs::SetString("IsLevelUnlock7", "true");
  written.clear();
  LoadLevel(6);
  CompleteLevel();
  EXPECT_EQ(Writes("IsLevelUnlock7"), 0);
  // The second map's key was not stored beforehand, so it is written once although the next
  // level's flag is left alone. The two unlocks are judged separately.
  EXPECT_EQ(Writes("IsMode2Unlock"), 1);
}

// ---- Unlocks, coins, achievements -----------------------------------------------

struct UnlockCase {
  const char* name;
  int level;
  const char* nextLevelKey;  // the key expected "true" after, or "" when none is written
  bool map2;
};

class UnlockLevel : public LevelFlowFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockLevel, OpensTheNextLevelAndMapTwoAfterLevelFour) {
  const UnlockCase c = GetParam();
  LoadLevel(c.level);
  const int coins = Coins();
  CompleteLevel();
  // Coins are read after the load, so the difference is the pay for the completion alone: 250 per
  // level, for example 4 * 250 = 1000 for level 4.
  EXPECT_EQ(Coins(), coins + 250 * c.level);
  EXPECT_EQ(gm().coinsEarnText->text, ": " + std::to_string(250 * c.level));
  const std::string next = "IsLevelUnlock" + std::to_string(c.level + 1);
  if (*c.nextLevelKey) {
    EXPECT_EQ(zx::Prefs::GetString(c.nextLevelKey), "true");
  } else {
    // Levels 15 and 30 open no following level. The check is on the key's existence, so even a
    // stored "false" would fail.
    EXPECT_FALSE(zx::Prefs::HasKey(next)) << next;
  }
  EXPECT_EQ(zx::Prefs::GetString("IsMode2Unlock") == "true", c.map2);
}

// Levels 4 and 5 lie on either side of the map-two limit: completing 4 must not set IsMode2Unlock
// to "true", completing 5 must. Level 20 shows that level unlocking goes on beyond the stop at 15.
INSTANTIATE_TEST_SUITE_P(
    Levels, UnlockLevel,
    ::testing::Values(UnlockCase{"Level1", 1, "IsLevelUnlock2", false},
                      UnlockCase{"Level4", 4, "IsLevelUnlock5", false},
                      UnlockCase{"Level5", 5, "IsLevelUnlock6", true}, UnlockCase{"Level15", 15, "", true},
                      UnlockCase{"Level20", 20, "IsLevelUnlock21", true}, UnlockCase{"LastLevel", 30, "", true}),
    [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.name); });

TEST_F(LevelFlowFixture, ACompletedLevelPaysAndUnlocksOnceHoweverOftenTheEndIsReported) {
  LoadLevel(4);
  const int coins = Coins();
  CompleteLevel();
  // The end is reported again both through OnLevelCompleted and through the fixture's pair of
  // calls, and neither may pay a second time: 4 * 250 = 1000 coins once, and one log line with the
  // score 4 * 300 = 1200.
  gm().OnLevelCompleted();
  CompleteLevel();
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(LogCount("GameManager: level 4 complete, score 1200"), 1);
}

TEST_F(LevelFlowFixture, AchievementsFollowTheLevelTable) {
  // Signed in to the game services, which report each milestone's achievement.
  zx::GameServices::Initialize({});
  zx::GameServices::Activate();
  zx::GameServices::Authenticate(nullptr);
  ASSERT_TRUE(zx::GameServices::AnswerSignIn(zx::GameServices::SignInAnswer::Success));
  for (int level : {1, 2, 3, 5, 10, 14, 15, 20}) {
    LoadLevel(level);
    // Each level gets its own JGameServices, added after the load and destroyed before the next
    // level is loaded.
    auto& services = engine.world().CreateObject("GameServices").AddComponent<JGameServices>();
    CompleteLevel();
    engine.world().Destroy(services);
  }
  std::vector<std::string> reported;
  // Twelve characters, the length of "achievement ", are cut from an entry to leave the ID. The
  // comparison below covers order and length, so a missing, repeated or swapped achievement fails.
  for (const std::string& entry : zx::Records::Recent("gameservices"))
    if (entry.starts_with("achievement ")) reported.push_back(entry.substr(12));
  EXPECT_EQ(reported, JAds::googleAchievementIDs);
}

// ---- The level-complete page and the bonus page -------------------------------------

TEST_F(LevelFlowFixture, NextLeadsThroughTheBonusPageToTheMenuOnLevelSelection) {
  LoadLevel(3);
  CompleteLevel();
  EXPECT_TRUE(Find("LevelCompletePage")->activeSelf());
  EXPECT_FALSE(UIManager::instance->IsShown("HUD")) << "the page covers the fight's screens";
  // After 3.6 s the Next button has grown to its full size; the other tests that go on to the
  // bonus page wait as long before pressing it.
  Advance(3.6);
  EXPECT_TRUE(PageShown("LevelCompletePage"));
  EXPECT_FLOAT_EQ(Find("LevelCompletePage/BottomBar/NextButton")->transform().localScale.x, 1);
  ASSERT_TRUE(Press("NextButton"));
  EXPECT_EQ(GameData::ComeFrom(), "Com");
  EXPECT_TRUE(Press("NextButton"));  // taken by the button, ignored by the page tweening out
  // Home comes after Next has already chosen the way out, so the tap is accepted by the button but
  // must change nothing.
  EXPECT_TRUE(Press("CompleteHomeButton"));
  EXPECT_EQ(GameData::ComeFrom(), "Com");
  // The change of pages takes two steps: 0.6 s for the old page to make way, then another 0.5 s
  // until the bonus page stands in its place.
  Advance(0.6);
  EXPECT_EQ(gm().currentPage(), GameManager::kBonusPage);
  Advance(0.5);
  EXPECT_TRUE(PageShown("LevelBonusPage"));
  // The plain bonus equals the level's pay, 3 * 250 = 750, and the double is 1500. It comes on top
  // of the 750 already paid at completion, so the coins are read only after that.
  EXPECT_EQ(gm().singleBonusTxt->text, "750");
  EXPECT_EQ(gm().doubleBonusTxt->text, "1500");
  const int coins = Coins();
  ASSERT_TRUE(Press("ClaimButton"));
  Press("ClaimButton");
  Press("BonusCloseButton");
  EXPECT_EQ(Coins(), coins + 750);
  EXPECT_EQ(Count("toast", "Successfully Get Coins"), 1);
  // Level 3 may ask for a rating; "not now" leaves.
  EXPECT_EQ(gm().currentPage(), GameManager::kRatePage);
  ASSERT_TRUE(Press("RateNoButton"));
  EXPECT_FALSE(zx::Prefs::HasKey("IsRatedTheGame"));
  EXPECT_TRUE(Find("LoadingPage")->activeSelf());
  // 3.9 s and then 0.2 s bracket the loading page's delay: the level scene is still up after the
  // first wait, and the menu has replaced it by 4.1 s.
  Advance(3.9);
  EXPECT_EQ(engine.LoadedSceneName(), "InGame");
  Advance(0.2);
  EXPECT_EQ(engine.LoadedSceneName(), "Menu");
  Advance(1.5);
  EXPECT_EQ(engine.world().FindInstance("Menu") != nullptr, true);
  EXPECT_EQ(zx::Prefs::GetString("ComeFrom"), "") << "the menu took the way back and cleared it";
}

TEST_F(LevelFlowFixture, TheDoubledClaimWaitsForAWatchedVideoAndPaysOnce) {
  LoadLevel(3);
  CompleteLevel();
  Advance(3.6);
  Press("NextButton");
  Advance(1.1);
  const int coins = Coins();
  ASSERT_TRUE(Press("DoubleClaimButton"));
  EXPECT_EQ(Count("ad", "rewarded"), 1) << "no network: the request goes nowhere";
  EXPECT_EQ(gm().rewardType, "2XClaim");
  EXPECT_EQ(gm().currentPage(), GameManager::kBonusPage) << "the page stays until the video is watched";
  EXPECT_EQ(Coins(), coins);
  // No video ends by itself here, so the test reports a watched one by calling OnCallBackVideo.
  // The first report pays 2 * 750 = 1500; the second report and the plain claim after it must add
  // nothing.
  gm().OnCallBackVideo();
  gm().OnCallBackVideo();  // the relay repeats itself
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_EQ(Count("toast", "Successfully Double Coins"), 1);
  Press("ClaimButton");
  EXPECT_EQ(Coins(), coins + 1500);
}

TEST_F(LevelFlowFixture, AnUnwatchedDoubleThenThePlainClaimPaysThePlainBonusOnly) {
  LoadLevel(3);
  CompleteLevel();
  Advance(3.6);
  Press("NextButton");
  Advance(1.1);
  const int coins = Coins();
  Press("DoubleClaimButton");
  Press("ClaimButton");
  // rewardType still reads "2XClaim" when this late report arrives, so that field alone cannot
  // decide a payment. The plain claim has already settled the bonus at 750.
  gm().OnCallBackVideo();  // the video's result comes late
  EXPECT_EQ(Coins(), coins + 750);
  EXPECT_EQ(gm().rewardType, "2XClaim") << "kept until another request";
}

TEST_F(LevelFlowFixture, FreeCoinsPayFiveHundredPerWatchedVideo) {
  LoadLevel(2);
  const int before = Coins();
  gm().OnCallBackVideo();  // nothing asked yet
  EXPECT_EQ(Coins(), before);
  CompleteLevel();
  Advance(2.6);
  const int coins = Coins();
  ASSERT_TRUE(Press("FreeCoinsButton"));
  gm().OnCallBackVideo();
  // One request covers one report, so this repeat pays nothing until the button is pressed again:
  // 500 after the first request, 1000 after the second. The level-complete page stays open
  // throughout.
  gm().OnCallBackVideo();
  EXPECT_EQ(Coins(), coins + 500);
  Press("FreeCoinsButton");
  gm().OnCallBackVideo();
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(gm().currentPage(), GameManager::kLevelCompletePage);
}

TEST_F(DevLevelFlowFixture, InDevelopmentModeTheDoubledClaimSkipsTheVideo) {
  LoadLevel(2);
  CompleteLevel();
  Advance(3.6);
  Press("NextButton");
  Advance(1.1);
  const int coins = Coins();
  ASSERT_TRUE(Press("DoubleClaimButton"));
  // Level 2 doubles to 2 * 2 * 250 = 1000, paid on the press itself with no rewarded ad requested.
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(Count("ad", "rewarded"), 0);
  // The free-coins video has no shortcut.
  gm().OnFreeCoins();
  EXPECT_EQ(Coins(), coins + 1000);
}

TEST_F(LevelFlowFixture, ClosingTheBonusPagePaysNothing) {
  LoadLevel(6);
  CompleteLevel();
  Advance(3.6);
  Press("NextButton");
  Advance(1.1);
  const int coins = Coins();
  ASSERT_TRUE(Press("BonusCloseButton"));
  // A claim after the close comes too late: the close gives the bonus up, and the coins must stay
  // as they were.
  Press("ClaimButton");
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(gm().currentPage(), GameManager::kLoadingPage) << "level 6 has no rate prompt";
}

// ---- Rate prompt ------------------------------------------------------------------------

TEST_F(LevelFlowFixture, TheRatePromptComesAtItsLevelsUntilTheGameWasRated) {
  // Completes the level, leaves by Home and tells whether the rate page follows. The 0.6 s lets
  // the level-complete page make way, then AnimateCoins is called directly instead of through a
  // claim button. Each call loads its level anew, so it does not depend on the page the last call
  // left open.
  auto rateAfter = [&](int level) {
    LoadLevel(level);
    CompleteLevel();
    gm().OnHomeAtCom();
    Advance(0.6);
    gm().AnimateCoins();
    return gm().currentPage() == GameManager::kRatePage;
  };
  for (int level : {3, 5, 10, 12, 15, 20}) EXPECT_TRUE(rateAfter(level)) << level;
  for (int level : {1, 4, 30}) EXPECT_FALSE(rateAfter(level)) << level;
  // Level 5 already asked in the loop and got no answer, so it asks again. Only the stored rating
  // ends the prompts, as level 3 shows at the end.
  EXPECT_TRUE(rateAfter(5));
  ASSERT_TRUE(Press("RateYesButton"));
  Press("RateStarsButton");
  EXPECT_EQ(zx::Prefs::GetString("IsRatedTheGame"), "true");
  EXPECT_EQ(Count("url", "market://details?id=com.zentharox.beatemup"), 1);
  Advance(2.1);
  EXPECT_EQ(Count("toast", "Thanks for your valuable feedback!"), 1);
  EXPECT_TRUE(Find("LoadingPage")->activeSelf());
  EXPECT_FALSE(rateAfter(3));
}

// ---- Revive and level failed -------------------------------------------------------------

TEST_F(LevelFlowFixture, ADefeatOffersTheReviveOnceWithTheDeclineButtonAfterTwoSeconds) {
  LoadLevel(2);
  DefeatHero();
  ASSERT_EQ(gm().currentPage(), GameManager::kSaveMePage);
  EXPECT_TRUE(gm().isPageThere);
  EXPECT_FALSE(UIManager::instance->IsShown("HUD"));
  EXPECT_FALSE(UIManager::instance->IsShown("GameOver")) << "the stand-in screen is for scenes without a level flow";
  gm().OnSaveMe();  // a second call while the offer is up
  // At 0.6 s the countdown still shows 2 and the Decline button has almost no size. Another 2 s,
  // 2.6 s in all, clears the text and brings the button to full size.
  Advance(0.6);
  EXPECT_TRUE(PageShown("SaveMePage"));
  EXPECT_EQ(Find("SaveMePage/Countdown")->GetComponent<zx::Text>()->text, "Give up in 2");
  EXPECT_LT(Find("SaveMePage/DeclineButton")->transform().localScale.x, 0.01f);
  Advance(2);
  EXPECT_FLOAT_EQ(Find("SaveMePage/DeclineButton")->transform().localScale.x, 1);
  EXPECT_EQ(Find("SaveMePage/Countdown")->GetComponent<zx::Text>()->text, "");
  // Without development mode the revive waits for a video that no network plays.
  ASSERT_TRUE(Press("ReviveButton"));
  EXPECT_EQ(gm().rewardType, "SaveMe");
  EXPECT_EQ(gm().currentPage(), GameManager::kSaveMePage);
  const int coins = Coins();
  ASSERT_TRUE(Press("DeclineButton"));
  EXPECT_EQ(gm().currentPage(), GameManager::kLevelFailedPage);
  // The failed level pays 300 coins at the moment of declining; the coins were read just before
  // the press to single that out.
  EXPECT_EQ(Coins(), coins + 300);
  EXPECT_EQ(gm().coinsText_Failed->text, "300");
  gm().OnCallBackVideo();  // the revive video ends after all: too late
  EXPECT_EQ(gm().currentPage(), GameManager::kLevelFailedPage);
  EXPECT_TRUE(gm().isPageThere) << "no second offer in this level";
  // isPageThere stays set after a decline, whereas a revive clears it so that a later defeat can
  // ask again. Neither this call nor another press on Decline may pay a second 300.
  gm().OnSaveMe();
  Press("DeclineButton");
  EXPECT_EQ(Coins(), coins + 300);
  Advance(3.1);
  EXPECT_TRUE(PageShown("LevelFailedPage"));
  ASSERT_TRUE(Press("RetryButton"));
  // The first way out wins: Home after Retry must not lead to the menu, and level 2 starts again
  // with no page open.
  Press("FailedHomeButton");
  Advance(4.1);
  EXPECT_EQ(engine.LoadedSceneName(), "InGame");
  EXPECT_EQ(GameData::GetLevel(), 2);
  EXPECT_EQ(gm().currentPage(), GameManager::kNoPage) << "a fresh level";
}

TEST_F(LevelFlowFixture, AWatchedReviveVideoRevivesOnce) {
  LoadLevel(1);
  DefeatHero();
  Press("ReviveButton");
  gm().OnCallBackVideo();
  EXPECT_EQ(gm().currentPage(), GameManager::kNoPage);
  EXPECT_FALSE(gm().isPageThere);
  EXPECT_TRUE(UIManager::instance->IsShown("HUD"));
  HealthSystem* health = Hero()->GetComponent<HealthSystem>();
  EXPECT_EQ(health->CurrentHp, health->MaxHp);
  EXPECT_FALSE(Hero()->GetComponent<PlayerCombat>()->isDead);
  // Taking 5 points off makes a second revive visible, because it would fill the health up to
  // MaxHp again and hide the loss.
  health->SubstractHealth(5);
  gm().OnCallBackVideo();  // repeated: no second revive
  EXPECT_EQ(health->CurrentHp, health->MaxHp - 5);
}

struct RespawnCase {
  const char* name;
  const char* point;  // "Pos", "DPos" or "" for none
  // True when the hero stays at its own x and takes only y and z from the point.
  bool keepsX;
};

class Respawn : public DevLevelFlowFixture, public ::testing::WithParamInterface<RespawnCase> {};

TEST_P(Respawn, TheReviveMovesTheHeroToTheRespawnPointAndForgetsIt) {
  const RespawnCase c = GetParam();
  LoadLevel(1);
  zx::GameObject* hero = Hero();
  hero->transform().SetPosition({-4, 0, 1});
  const zx::Vec3 pointAt{-2, 0.5f, -1.5f};
  if (*c.point) {
    // The point is a child of a hazard object, and its name is what differs between the cases. At
    // "Pos" the hero takes all three coordinates; at "DPos" it keeps x = -4 and takes y = 0.5 and
    // z = -1.5.
    zx::GameObject& hazard = engine.world().CreateObject("TestKiller");
    zx::GameObject& point = engine.world().CreateObject(c.point, &hazard);
    point.transform().SetPosition(pointAt);
    gm().reSpawnPoint = point;
  }
  DefeatHero();
  ASSERT_TRUE(Press("ReviveButton"));  // development mode: no video
  const zx::Vec3 at = hero->transform().position();
  if (!*c.point) {
    EXPECT_FLOAT_EQ(at.x, -4);
    EXPECT_FLOAT_EQ(at.z, 1);
  } else {
    EXPECT_FLOAT_EQ(at.x, c.keepsX ? -4 : pointAt.x);
    EXPECT_FLOAT_EQ(at.y, pointAt.y);
    EXPECT_FLOAT_EQ(at.z, pointAt.z);
  }
  EXPECT_EQ(gm().reSpawnPoint.get(), nullptr);
  EXPECT_EQ(Hero()->GetComponent<HealthSystem>()->CurrentHp, Hero()->GetComponent<HealthSystem>()->MaxHp);
  // A later defeat opens the offer again, and the hero stays where it falls.
  hero->transform().SetPosition({-6, 0, 0.5f});
  DefeatHero();
  EXPECT_EQ(gm().currentPage(), GameManager::kSaveMePage);
  Press("ReviveButton");
  // A respawn point kept from the first revive would show here: with "Pos" the hero would jump to
  // x = -2 instead of staying at -6.
  EXPECT_FLOAT_EQ(hero->transform().position().x, -6);
}

INSTANTIATE_TEST_SUITE_P(Points, Respawn,
                         ::testing::Values(RespawnCase{"Pos", "Pos", false}, RespawnCase{"DPos", "DPos", true},
                                           RespawnCase{"None", "", false}),
                         [](const ::testing::TestParamInfo<RespawnCase>& info) { return std::string(info.param.name); });

// ---- Pause and keys --------------------------------------------------------------------------

TEST_F(LevelFlowFixture, EscapePausesAndResumesAndTheVolumeComesBackOnlyWithSoundOn) {
  for (const char* sound : {"On", "Off"}) {
    SCOPED_TRACE(sound);
    zx::Prefs::SetString("Sound", sound);
    zx::AudioListener::volume = 1;
    LoadLevel(1);
    // The key press is only queued here; the frame that follows is the one in which the game
    // manager sees it.
    zx::Input::QueueKeyPress("escape");
    engine.Frame();
    ASSERT_EQ(gm().currentPage(), GameManager::kPausePage);
    EXPECT_EQ(zx::Time::timeScale(), 0.0f);
    EXPECT_EQ(zx::AudioListener::volume, 0.0f);
    EXPECT_TRUE(Find("PausePage")->activeSelf());
    EXPECT_FALSE(UIManager::instance->IsShown("HUD"));
    // A frame without a key separates the two presses, so the second escape arrives as a new one.
    engine.Frame();
    zx::Input::QueueKeyPress("escape");
    engine.Frame();
    EXPECT_EQ(gm().currentPage(), GameManager::kNoPage);
    EXPECT_EQ(zx::Time::timeScale(), 1.0f);
    // Time and the fight's screens come back in both rounds, but the volume returns to 1 only with
    // Sound "On". Restoring it regardless would bring the sound back for a player who had switched
    // it off.
    EXPECT_EQ(zx::AudioListener::volume, std::string(sound) == "On" ? 1.0f : 0.0f);
    EXPECT_TRUE(UIManager::instance->IsShown("HUD"));
  }
  // The volume is static and the "Off" round leaves it at 0, so it is put back for tests that run
  // later in the same process.
  zx::AudioListener::volume = 1;
}

TEST_F(LevelFlowFixture, ThePauseButtonOpensThePausePageOnlyOverTheFight) {
  LoadLevel(1);
  ASSERT_TRUE(Press("PauseButton"));
  EXPECT_EQ(gm().currentPage(), GameManager::kPausePage);
  ASSERT_TRUE(Press("ResumeButton"));
  CompleteLevel();
  // The handler is called directly, without going through the button. Both this path and the
  // escape key must leave the level-complete page in front and the time scale at 1.
  UIManager::instance->OnPauseClick();
  zx::Input::QueueKeyPress("escape");
  engine.Frame();
  EXPECT_EQ(gm().currentPage(), GameManager::kLevelCompletePage);
  EXPECT_FALSE(Find("PausePage")->activeSelf());
  EXPECT_EQ(zx::Time::timeScale(), 1.0f);
}

TEST_F(LevelFlowFixture, RestartAndMenuFromThePausePageLeaveAtTimeScaleOne) {
  LoadLevel(1);
  gm().ShowPausePage();
  ASSERT_TRUE(Press("PauseHomeButton"));
  // Home was pressed first, so Retry must not change the destination, and the scene after 4.1 s is
  // the menu. The time scale, 0 during the pause, has to be back at 1 as soon as the level is
  // being left.
  Press("PauseRetryButton");
  EXPECT_EQ(zx::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Find("LoadingPage")->activeSelf());
  Advance(4.1);
  EXPECT_EQ(engine.LoadedSceneName(), "Menu");
}

TEST_F(LevelFlowFixture, TheDKeyHandsTheHeroATestWeaponAndTakesItAgain) {
  LoadLevel(1);
  PlayerCombat* combat = Hero()->GetComponent<PlayerCombat>();
  zx::Input::QueueKeyPress("d");
  engine.Frame();
  ASSERT_NE(combat->GetCurrentWeapon(), nullptr);
  // The weapon is recognised by its name, which must match weapon1. The same key works as a
  // switch, so pressing it with the weapon in hand takes the weapon away.
  EXPECT_EQ(combat->GetCurrentWeapon()->weaponName, gm().weapon1.weaponName);
  engine.Frame();
  zx::Input::QueueKeyPress("d");
  engine.Frame();
  EXPECT_EQ(combat->GetCurrentWeapon(), nullptr);
}

TEST_F(LevelFlowFixture, ThePickupHintShowsOncePerInstallation) {
  LoadLevel(1);
  gm().PickUpItemMessage();
  gm().PickUpItemMessage();
  // A new load builds a fresh level but keeps the prefs, so the stored PickUpCount has to silence
  // the hint there too.
  LoadLevel(1);
  gm().PickUpItemMessage();
  EXPECT_EQ(Count("toast", "Press Punch Button To Pickup The Item"), 1);
  EXPECT_EQ(zx::Prefs::GetInt("PickUpCount"), 1);
}

TEST_F(LevelFlowFixture, TheChannelButtonGivesWayToFreeCreditOnceSubscribed) {
  LoadLevel(1);
  EXPECT_TRUE(gm().youtubeSubs_LS->activeSelf());
  EXPECT_FALSE(gm().freecredit_LS->activeSelf());
  zx::Prefs::SetString("IsSubscribeChannel", "true");
  // The callback is what applies the new pref to a level that is already running; both buttons
  // must change together so that exactly one of them shows.
  gm().CallBackOnYouTubeSubscripe();
  EXPECT_FALSE(gm().youtubeSubs_LS->activeSelf());
  EXPECT_TRUE(gm().freecredit_LS->activeSelf());
}

TEST_F(LevelFlowFixture, ALevelWithoutContentIsPlayedAsTheNearestOneAndCountedAsIt) {
  // Level 44 is brought down to 30 and the Level pref follows, so the pay is for the level really
  // played: 30 * 250 = 7500, not 44 * 250 = 11000.
  LoadLevel(44);
  EXPECT_EQ(GameData::GetLevel(), 30);
  EXPECT_EQ(gm().Level(), 30);
  EXPECT_TRUE(gm().levels[30]->activeSelf());
  const int coins = Coins();
  CompleteLevel();
  EXPECT_EQ(Coins(), coins + 7500);
}

TEST_F(LevelFlowFixture, PrefsOfTheWrongKindReadAsAbsent) {
  zx::Prefs::SetString("BestScoreOf1", "lots");
  zx::Prefs::SetString("PickUpCount", "once");
  zx::Prefs::SetInt("IsRatedTheGame", 1);
  LoadLevel(3);
  // Level is read again at completion, so spoiling it after level 3 has loaded turns the rest into
  // level 1. The pay is 250 instead of 750, and the 5 s fight stores 300 as the best of level 1 in
  // place of the unreadable "lots".
  zx::Prefs::SetString("Level", "three");  // read as level 1 from here on
  const int coins = Coins();
  // An unreadable count lets the hint through, but showing it must leave a value that the second
  // call accepts, or the hint would appear twice.
  gm().PickUpItemMessage();
  gm().PickUpItemMessage();
  EXPECT_EQ(Count("toast", "Press Punch Button To Pickup The Item"), 1);
  gm().startTime = zx::Time::timeExact() - 5;
  CompleteLevel();
  EXPECT_EQ(Coins(), coins + 250);
  EXPECT_EQ(GameData::GetBestScore(1), 300);
  gm().OnNextAtCom();
  Advance(0.6);
  gm().AnimateCoins();
  EXPECT_EQ(gm().currentPage(), GameManager::kLoadingPage) << "level 1 asks for no rating";
}

}  // namespace
}  // namespace leveltest
