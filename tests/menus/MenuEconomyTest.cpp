// The hero page and the menu's rewarded videos: buying heroes, the hero video
// sequence with its interruptions, coin videos, and stored values the menu
// cannot trust. The rewarded-video relay is played by calling
// OnCallBackVideo, as it does once per video watched to the end.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "menus/Menu.h"
#include "menus/MenuRewards.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "popups/PopUpManager.h"
#include "popups/VideoPopUp.h"
#include "profile/GameData.h"
#include "services/JAllCalls.h"
#include "tests/menus/MenuSceneHarness.h"

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Counts rewarded-video requests recorded so far. Most tests compare it with an earlier reading,
// so requests made before that do not matter.
int VideoRequests() { return zx::Records::Count("ad", "rewarded"); }
// The key that GameData::SetAlreadyWatchCountOf("Player3", ...) writes for hero 3, read here
// directly from Prefs to check what is really stored.
std::string WatchKey(int hero) { return "AlreadyWatchCountOfPlayer" + std::to_string(hero); }

// The menu scene on the hero page, hero 1 shown. `stored` runs before the menu loads.
class HeroPage : public ::testing::Test {
protected:
  // The coin-video amount outlives a scene. Without this reset, a test that drives it up to the
  // ceiling would change what the next test in the same process is paid.
  void SetUp() override {
    Menu::doubleCoins = MenuRewards::kFirstCoinVideo;  // static: one run of the program per test
  }

  // Replaces any scene opened before, so a test can call it once per case. The values are stored
  // before the menu loads, and the page is then reached by presses.
  void Open(const std::function<void()>& stored = {}) {
    scene_ = std::make_unique<MenuSceneHarness>([stored] {
      MenuSceneHarness::StoreMomentFromNow("DailyReward", 5 * 3600);
      if (stored) stored();
    });
    scene_->Advance(3);
    for (const char* press : {"StartButton", "Map1Button", "Level1Button"}) {
      scene_->Press(press);
      scene_->Settle();
    }
    ASSERT_EQ(menu().currentPage, "PlayerSelectionPage");
  }

  Menu& menu() { return scene_->menu(); }
  MenuSceneHarness& scene() { return *scene_; }
  // Writes the hero number directly, so it can jump to any hero. Changing the number redraws
  // nothing by itself, hence the refresh after it.
  void ShowHero(int hero) {
    menu().currentPlayer = hero;
    menu().CheckPlayerDetail();
  }
  // The relay's call for one completed video, then the wait for the menu's next request.
  void CompleteVideo() {
    // The wait runs 0.1 s past the delay, so a follow-up request is already recorded when this
    // returns. Tests that must look at the state before that wait call OnCallBackVideo themselves.
    menu().OnCallBackVideo();
    scene_->Advance(Menu::kNextVideoDelay + 0.1);
  }
  VideoPopUp& Offer() { return *menu().videoPopUp->GetComponent<VideoPopUp>(); }
  // The offer is closed at scale 0 and fully open at scale 1.
  float OfferScale() { return Offer().transform().localScale.x; }
  std::string PopUpMiddleLine() { return PopUpManager::instance->destMTxt->text; }
  // An empty reference counts as not shown.
  bool Shown(const zx::ObjectRef& object) { return object && object->activeSelf(); }

  std::unique_ptr<MenuSceneHarness> scene_;
};

TEST_F(HeroPage, OpensOnHeroOneWhateverWasPlayedLast) {
  Open([] { GameData::SetCurrentPlayerNo(5); });
  EXPECT_EQ(menu().currentPlayer, 1);
  EXPECT_EQ(menu().playerNameText->text, "Kai");
  EXPECT_TRUE(Shown(menu().players[1]));
  EXPECT_FALSE(Shown(menu().players[5]));
}

TEST_F(HeroPage, RefreshShowsTheHerosModelStatsPriceAndWays) {
  Open();
  for (int hero = 1; hero <= 9; ++hero) {
    ShowHero(hero);
    SCOPED_TRACE("hero " + std::to_string(hero));
    // The tables are indexed by hero number, starting at 1, and exactly one model may be visible
    // at a time.
    for (int other = 1; other <= 9; ++other) EXPECT_EQ(Shown(menu().players[other]), other == hero);
    EXPECT_FLOAT_EQ(menu().powerFillBar->fillAmount, menu().powersAmount[hero]);
    EXPECT_FLOAT_EQ(menu().braveryFillBar->fillAmount, menu().braveryAmount[hero]);
    EXPECT_FLOAT_EQ(menu().defenceFillBar->fillAmount, menu().defenceAmount[hero]);
    EXPECT_EQ(menu().playerPricesText->text, std::to_string(menu().playerPrices[hero]));
    // Only hero 1 is owned in a fresh profile; the other eight must offer both buying and videos,
    // and no play button.
    const bool owned = hero == 1;
    EXPECT_EQ(Shown(menu().buyPlayerButton), !owned);
    EXPECT_EQ(Shown(menu().playerVideoButton), !owned);
    EXPECT_EQ(Shown(menu().playerUnlockedObj), owned);
    EXPECT_EQ(Shown(menu().playButton), owned);
  }
  ShowHero(3);
  EXPECT_EQ(menu().playerWatchCountText->text, "10 VIDEOS");
}

TEST_F(HeroPage, TurningPastEitherEndKeepsTheHeroAndRefreshes) {
  Open();
  struct Case {
    int from;
    // A member pointer lets both directions run through the same checks.
    void (Menu::*turn)();
    int to;
  };
  const Case cases[] = {{1, &Menu::PreviousPlayer, 1}, {9, &Menu::NextPlayer, 9}, {1, &Menu::NextPlayer, 2},
                        {9, &Menu::PreviousPlayer, 8}};
  for (const Case& c : cases) {
    menu().currentPlayer = c.from;
    // A marker that only a redraw removes. At either end the hero stays the same, so the number
    // alone could not show that the page was refreshed.
    menu().playerNameText->text = "stale";
    (menu().*c.turn)();
    EXPECT_EQ(menu().currentPlayer, c.to) << "from " << c.from;
    EXPECT_NE(menu().playerNameText->text, "stale") << "from " << c.from;
  }
}

TEST_F(HeroPage, BuyingWithCoins) {
  struct Case {
    const char* what;
    int hero;
    int coins;
    // Whether the hero is owned after the press, so it is also true for hero 1, who was owned
    // before it.
    bool unlocks;
    int coinsAfter;
    bool offersVideos;
  };
  // The menu scene's prices: hero 2 5000, hero 3 9000, hero 9 50000.
  const Case cases[] = {
      {"exactly the price", 2, 5000, true, 0, false},
      {"one coin short", 3, 8999, false, 8999, true},
      {"an owned hero is not paid again", 1, 800, true, 800, false},
      {"a balance at the 32-bit limit", 9, kMaxInt, true, kMaxInt - 50000, false},
      {"a negative balance", 2, -50, false, -50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene per case, so that a hero bought in one case is not owned in the next.
    Open();
    GameData::SetCoins(c.coins);
    ShowHero(c.hero);
    scene().Press("BuyPlayerButton");
    scene().Settle();
    EXPECT_EQ(GameData::IsPlayerUnlock(c.hero), c.unlocks);
    EXPECT_EQ(GameData::GetCoins(), c.coinsAfter);
    // A refused purchase opens the video offer; a hero bought or already owned leaves it closed.
    EXPECT_FLOAT_EQ(OfferScale(), c.offersVideos ? 1.0f : 0.0f);
    // Hero 1 is left out because nothing was bought there.
    if (c.unlocks && c.hero != 1) {
      EXPECT_EQ(menu().coinsText->text, std::to_string(c.coinsAfter));
      EXPECT_FALSE(Shown(menu().buyPlayerButton));
    }
    if (!c.unlocks) {
      EXPECT_EQ(menu().currentPage, "PlayerSelectionPage");
    }
  }
}

TEST_F(HeroPage, BuyPressedTwiceChargesOnce) {
  Open();
  // Enough for two purchases at 5000, so a second charge would go through and leave 2000 instead
  // of 7000.
  GameData::SetCoins(12000);
  ShowHero(2);
  scene().Press("BuyPlayerButton");
  scene().Press("BuyPlayerButton");  // the same frame: the click gate refuses it
  scene().Settle();
  // Called directly, past the click gate, so here only the check that the hero is already owned
  // can prevent a second charge.
  menu().BuyPlayer();  // later, from a page that still offered the hero
  EXPECT_EQ(GameData::GetCoins(), 7000);
  EXPECT_TRUE(GameData::IsPlayerUnlock(2));
}

TEST_F(HeroPage, HeroSequenceCountsEachVideoAndResumesWithTheRemainder) {
  // Hero 3 takes 10 videos, so 4 already watched leave 6.
  Open([] { GameData::SetAlreadyWatchCountOf("Player3", 4); });
  ShowHero(3);
  EXPECT_EQ(menu().GetWatchCountPlayer(3), 6);
  EXPECT_EQ(menu().playerWatchCountText->text, "6 VIDEOS");
  Offer().ShowPopUp();
  scene().Settle();
  const int before = VideoRequests();
  scene().Press("VideoOkButton");
  EXPECT_EQ(menu().rewardType, "Player");
  EXPECT_EQ(VideoRequests(), before + 1);
  const std::string offer = Offer().msg->text;
  // The offer names the full 10 videos, while the page's own label shows the 6 that remain.
  EXPECT_EQ(offer, "Watch 10 videos to unlock this hero");

  // Two videos, each raising the counter and asking for the next one by itself.
  for (int watched = 5; watched <= 6; ++watched) {
    CompleteVideo();
    EXPECT_EQ(zx::Prefs::GetInt(WatchKey(3)), watched);
    // Pressing OK made the first request and each finished video makes one more: at 5 watched that
    // is before + 2, at 6 it is before + 3.
    EXPECT_EQ(VideoRequests(), before + watched - 3);
    EXPECT_EQ(Offer().msg->text, offer) << "the total does not count down";
  }
  // The third is skipped: no callback, so nothing more is asked for.
  scene().Advance(5);
  EXPECT_EQ(VideoRequests(), before + 3);
  EXPECT_FALSE(GameData::IsPlayerUnlock(3));
  // Six of ten are stored by now. The skipped video added nothing, but the earlier ones are kept.
  EXPECT_EQ(menu().playerWatchCountText->text, "4 VIDEOS");

  // Later the player accepts again: four more videos unlock the hero.
  scene().Settle();
  scene().Press("VideoOkButton");
  // These bring the count from 6 to 9, one short of the unlock. The tenth callback is made without
  // the wait, so that the unlock is checked right away.
  for (int i = 0; i < 3; ++i) CompleteVideo();
  EXPECT_FALSE(GameData::IsPlayerUnlock(3));
  menu().OnCallBackVideo();
  EXPECT_TRUE(GameData::IsPlayerUnlock(3));
  EXPECT_EQ(zx::Prefs::GetInt(WatchKey(3)), 10);
  EXPECT_EQ(menu().rewardType, "");
  EXPECT_EQ(zx::Records::Count("toast", "Successfully Unlock Player"), 1);
  EXPECT_EQ(PopUpMiddleLine(), "You just unlock a new Hero");
  // Read straight after the unlock, so a request made while the scene settles would show up as a
  // difference.
  const int requests = VideoRequests();
  scene().Settle();
  EXPECT_FLOAT_EQ(OfferScale(), 0.0f);
  EXPECT_EQ(VideoRequests(), requests) << "no video is asked for once the hero is unlocked";
  EXPECT_TRUE(Shown(menu().playButton));
}

TEST_F(HeroPage, ADoubleTapOnTheOfferAsksForOneVideo) {
  Open();
  ShowHero(2);
  Offer().ShowPopUp();
  scene().Advance(0.6);  // still opening
  const int before = VideoRequests();
  scene().Press("VideoOkButton");
  // The second press comes in the same frame. Had it started another sequence, a second request
  // would be recorded.
  scene().Press("VideoOkButton");
  scene().Settle();
  EXPECT_EQ(VideoRequests(), before + 1);
  menu().OnCallBackVideo();
  EXPECT_EQ(zx::Prefs::GetInt(WatchKey(2)), 1);
}

TEST_F(HeroPage, AnUninterruptedSequenceUnlocksHeroTwoOnTheFifthVideo) {
  Open();
  ShowHero(2);
  // Starts the sequence directly, without going through the offer. Hero 2 takes five videos.
  menu().UnlockUpgradeByVideo(5);
  for (int video = 1; video <= 4; ++video) CompleteVideo();
  EXPECT_FALSE(GameData::IsPlayerUnlock(2));
  CompleteVideo();
  EXPECT_TRUE(GameData::IsPlayerUnlock(2));
}

TEST_F(HeroPage, VideosPayTheHeroTheSequenceWasStartedFor) {
  Open();
  ShowHero(4);
  menu().UnlockUpgradeByVideo(10);
  ShowHero(6);  // the player looks at another hero while the video plays
  menu().OnCallBackVideo();
  // The sequence remembers hero 4 from its start; paying whichever hero is on the page would have
  // raised hero 6's count.
  EXPECT_EQ(zx::Prefs::GetInt(WatchKey(4)), 1);
  EXPECT_EQ(zx::Prefs::GetInt(WatchKey(6)), 0);
}

TEST_F(HeroPage, HeroBoughtDuringASequenceStopsIt) {
  Open();
  GameData::SetCoins(20000);
  ShowHero(2);
  menu().UnlockUpgradeByVideo(5);
  scene().Settle();
  menu().BuyPlayer();
  const int requests = VideoRequests();
  // The video that was already requested still ends after the purchase. Its callback must clear
  // the pending reward and ask for no further video, and the balance stays at 20000 - 5000.
  CompleteVideo();
  EXPECT_EQ(VideoRequests(), requests);
  EXPECT_EQ(menu().rewardType, "");
  EXPECT_EQ(GameData::GetCoins(), 15000);
}

TEST_F(HeroPage, CoinVideosPayThenDoubleAndTheYesButtonAsksForMore) {
  Open();
  GameData::SetCoins(100);
  // The payment starts at 500 and doubles each time: 100 + 500 = 600, + 1000 = 1600, + 2000 =
  // 3600.
  for (int expected : {600, 1600, 3600}) {
    menu().OnWatchToGetCoins();
    EXPECT_EQ(menu().rewardType, "DoubleEarning");
    menu().OnCallBackVideo();
    EXPECT_EQ(GameData::GetCoins(), expected);
    EXPECT_EQ(menu().coinsText->text, std::to_string(expected));
    // The pending reward is cleared with each payment, so one request cannot be paid twice.
    EXPECT_EQ(menu().rewardType, "");
  }
  EXPECT_EQ(zx::Records::Count("toast", "Successfully Get Coins"), 3);
  EXPECT_EQ(PopUpMiddleLine(), "You just reward some Coins");
  const int requests = VideoRequests();
  scene().Settle();
  // The pop-up shown after a payment offers another coin video; Yes must start it just as
  // OnWatchToGetCoins does.
  scene().Press("YesButton");
  EXPECT_EQ(menu().rewardType, "DoubleEarning");
  EXPECT_EQ(VideoRequests(), requests + 1);
}

TEST_F(HeroPage, CoinVideosNeverWrapTheBalance) {
  Open();
  // Only 10 below the limit, so the very first payment of 500 has to be cut off at kMaxInt.
  GameData::SetCoins(kMaxInt - 10);
  for (int video = 0; video < 40; ++video) {
    menu().OnWatchToGetCoins();
    menu().OnCallBackVideo();
    // Without a ceiling, doubling 500 would pass the 32-bit limit at the 23rd step, so 40 videos
    // go well beyond that point. A wrapped amount would fail the check for a positive value below.
    ASSERT_LE(Menu::doubleCoins, MenuRewards::kCoinVideoCeiling);
    ASSERT_GT(Menu::doubleCoins, 0);
  }
  EXPECT_EQ(GameData::GetCoins(), kMaxInt);
  EXPECT_EQ(Menu::doubleCoins, MenuRewards::kCoinVideoCeiling);
}

TEST_F(HeroPage, ACallbackWithNothingPendingOnlyHidesTheExitPage) {
  Open();
  GameData::SetCoins(300);
  menu().exitGamePage->SetActive(true);
  // Taken before the callback, since ads may have been hidden earlier on the way to this page.
  const int hides = zx::Records::Count("ad", "hideall");
  menu().OnCallBackVideo();
  EXPECT_FALSE(menu().exitGamePage->activeSelf());
  EXPECT_EQ(zx::Records::Count("ad", "hideall"), hides + 1);
  EXPECT_EQ(GameData::GetCoins(), 300);
  // Hero 1 is the one on the page, and even he gets no video counted.
  EXPECT_EQ(zx::Prefs::GetInt(WatchKey(1)), 0);
}

TEST_F(HeroPage, WithoutTheFacadeNoVideoIsPaid) {
  Open();
  GameData::SetCoins(100);
  ShowHero(2);
  scene().engine().world().Destroy(JAllCalls::instance->gameObject());
  scene().Settle();
  // The static reference has to read as empty once its object is destroyed; otherwise the steps
  // below would not test a missing facade.
  ASSERT_FALSE(JAllCalls::instance);
  menu().OnWatchToGetCoins();
  menu().UnlockUpgradeByVideo(5);
  // Long enough for several next-video delays, so a reward paid late would be noticed too.
  scene().Advance(5);
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_EQ(zx::Prefs::GetInt(WatchKey(2)), 0);
}

TEST_F(HeroPage, ADevelopmentRunCompletesVideosAtOnce) {
  Open();
  scene().engine().SetDevelopmentMode(true);
  GameData::SetCoins(0);
  const int requests = VideoRequests();
  menu().OnWatchToGetCoins();
  // The 500 coins are there as soon as the call returns, without any callback from the test.
  EXPECT_EQ(GameData::GetCoins(), 500);
  ShowHero(2);
  menu().UnlockUpgradeByVideo(5);
  // Covers the first simulated video and the four waits between five videos, with 0.2 s to spare.
  scene().Advance(Menu::kDevelopmentVideoSeconds + 4 * Menu::kNextVideoDelay + 0.2);
  EXPECT_TRUE(GameData::IsPlayerUnlock(2));
  EXPECT_EQ(zx::Prefs::GetInt(WatchKey(2)), 5);
  EXPECT_EQ(VideoRequests(), requests) << "no ad network is asked";
}

// Stored values of the wrong kind or out of range: nothing crashes, and no
// coins are lost or made.
TEST_F(HeroPage, StoredValuesTheMenuCannotTrust) {
  struct Case {
    const char* what;
    std::function<void()> store;
    int hero;
    std::string videosLabel;
    // True where the stored count already reaches what the hero takes, so that starting the
    // sequence unlocks the hero with no further video.
    bool offerUnlocksAtOnce;
  };
  const std::vector<Case> cases = {
      {"a count of the wrong kind", [] { zx::Prefs::SetString(WatchKey(3), "lots"); }, 3, "10 VIDEOS", false},
      {"a negative count", [] { zx::Prefs::SetInt(WatchKey(3), -7); }, 3, "10 VIDEOS", false},
      {"a count above the table", [] { zx::Prefs::SetInt(WatchKey(3), 25); }, 3, "0 VIDEOS", true},
      {"a count at the 32-bit limit", [] { zx::Prefs::SetInt(WatchKey(4), kMaxInt); }, 4, "0 VIDEOS", true},
      {"an unlock flag of the wrong kind", [] { zx::Prefs::SetInt("PlayerIsPlayer2Unlock", 1); }, 2, "5 VIDEOS", false},
      {"an unlock flag of another text", [] { zx::Prefs::SetString("PlayerIsPlayer2Unlock", "True"); }, 2, "5 VIDEOS",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.store);
    ShowHero(c.hero);
    // A full count does not unlock the hero by itself; that happens only when the sequence is
    // started below.
    EXPECT_FALSE(GameData::IsPlayerUnlock(c.hero));
    EXPECT_EQ(menu().playerWatchCountText->text, c.videosLabel);
    menu().UnlockUpgradeByVideo(10);
    EXPECT_EQ(GameData::IsPlayerUnlock(c.hero), c.offerUnlocksAtOnce);
    if (!c.offerUnlocksAtOnce) {
      menu().OnCallBackVideo();
      // An unusable count is treated as 0 and not added to: after one video, -7 becomes 1, not -6.
      EXPECT_EQ(zx::Prefs::GetInt(WatchKey(c.hero)), 1);
    }
  }
  // Coins of the wrong kind count as none: the hero is offered for videos.
  Open([] { zx::Prefs::SetString("Coins", "9999999"); });
  ShowHero(2);
  scene().Press("BuyPlayerButton");
  EXPECT_FALSE(GameData::IsPlayerUnlock(2));
  // The refused purchase must leave the stored text as it was, not replace it with a number.
  EXPECT_EQ(zx::Prefs::GetString("Coins"), "9999999");
}

TEST_F(HeroPage, HeroNumbersOutsideTheTablesAreHarmless) {
  Open();
  // Enough to pay for hero 9 at 50000, so a refusal cannot be put down to a lack of coins.
  GameData::SetCoins(50000);
  // Heroes run from 1 to 9, so 0 and 10 are the nearest numbers outside, while -3 and kMaxInt lie
  // far beyond each end.
  for (int hero : {0, -3, 10, kMaxInt}) {
    SCOPED_TRACE(hero);
    menu().currentPlayer = hero;
    menu().CheckPlayerDetail();
    scene().Settle();
    menu().BuyPlayer();
    menu().UnlockUpgradeByVideo(5);
    EXPECT_EQ(GameData::GetCoins(), 50000);
    EXPECT_FALSE(GameData::IsPlayerUnlock(hero));
  }
  // Numbers beyond the watch table give 0 videos instead of reading outside it.
  for (int beyondTable : {-3, 18, kMaxInt}) EXPECT_EQ(menu().GetWatchCountPlayer(beyondTable), 0) << beyondTable;
}

}  // namespace
