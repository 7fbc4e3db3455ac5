/*
 * Tests which promotion screens the presenter shows, hides and opens links from. The fixture's
 * base supplies the engine, the presenter and the ad objects; FillWithPictures() gives them data
 * and pictures and waits until both the game list and the big ad have arrived. Each test then
 * calls the presenter as a button would and reads the result from the objects' active flags, the
 * canvas and the "url" records. Tests that skip the filling see the state before any pictures have
 * come.
 */
#include "services/JAdsHandler.h"

#include <gtest/gtest.h>

#include "platform/core/Records.h"
#include "services/JAds.h"
#include "tests/promo/PromoFixture.h"

namespace {

using zx::testsupport::PromoFixture;

class JAdsHandlerTest : public PromoFixture {
protected:
  // An empty reference counts as not active. activeSelf is the object's own switch, so a parent
  // that is off does not change the answer.
  bool Active(const zx::ObjectRef& o) const { return o && o->activeSelf(); }
  bool CanvasUp() const { return presenter->canvas_Ads->enabled(); }
  // The pictures are put in place before Fill() hands over the data that leads to them, and both
  // waits must succeed before a screen is asked for. exitShow becomes the data's switch for the
  // exit pages.
  void FillWithPictures(const std::string& exitShow = "Yes") {
    for (const char* g : {"one", "two"}) AddPicture(std::string(g) + "icon.jpg");
    AddPicture("exitgameexitpic.jpg");
    AddPicture("biggameBigAd.jpg");
    Fill(Text({"one", "two"}, exitShow));
    ASSERT_TRUE(RunUntilListed());
    ASSERT_TRUE(RunUntilBigAd());
  }
};

TEST_F(JAdsHandlerTest, MoreGamesBeforeThePicturesOpensTheStorePageInstead) {
  presenter->ShowMoreGame();
  EXPECT_EQ(zx::Records::Last("url"), JAds::moreGameUrlAndroid);
  EXPECT_FALSE(Active(presenter->moreGameContent[1]));
  EXPECT_FALSE(presenter->isShowing);
}

TEST_F(JAdsHandlerTest, MoreGamesWithPicturesShowsThePanelOnTheCanvas) {
  FillWithPictures();
  presenter->ShowMoreGame();
  for (const auto& part : presenter->moreGameContent) EXPECT_TRUE(Active(part));
  EXPECT_TRUE(CanvasUp());
  EXPECT_TRUE(Active(presenter->camera_Ads));
  EXPECT_TRUE(presenter->isShowing);
}

TEST_F(JAdsHandlerTest, ExitPageSwitchedOffByTheDataStaysHidden) {
  FillWithPictures("No");
  presenter->ShowExitPage();
  presenter->ShowExitPage2();
  EXPECT_FALSE(Active(presenter->exitPage));
  EXPECT_FALSE(Active(presenter->exitpage2));
  EXPECT_FALSE(CanvasUp());
}

TEST_F(JAdsHandlerTest, OneScreenAtATime) {
  FillWithPictures();
  presenter->ShowCBannerAds();
  EXPECT_TRUE(Active(presenter->smallAd));
  // The banner is up, yet isShowing stays false, so code that asks it whether a screen is open is
  // not held back by the banner.
  EXPECT_FALSE(presenter->isShowing) << "the small banner does not count as showing";
  presenter->ShowCBigAds();
  EXPECT_TRUE(Active(presenter->bigAd));
  EXPECT_FALSE(Active(presenter->smallAd));
  presenter->ShowExitPage();
  EXPECT_TRUE(Active(presenter->exitPage));
  EXPECT_FALSE(Active(presenter->bigAd));
  presenter->ShowExitPage2();
  EXPECT_TRUE(Active(presenter->exitpage2));
  EXPECT_FALSE(Active(presenter->exitPage));
}

TEST_F(JAdsHandlerTest, ClickableBigPanelOpensTheStoreOnceThenCloses) {
  FillWithPictures();
  presenter->ShowCBigAds();
  EXPECT_EQ(presenter->closeUrl, std::string(kStore) + "biggame");
  // The first press on close opens the store and leaves the panel up with noOfTimeClose at 1; the
  // second press takes it down.
  presenter->OnCloseBigAd();
  EXPECT_EQ(zx::Records::Last("url"), std::string(kStore) + "biggame");
  EXPECT_TRUE(Active(presenter->bigAd));
  EXPECT_EQ(presenter->noOfTimeClose, 1);
  presenter->OnCloseBigAd();
  EXPECT_FALSE(Active(presenter->bigAd));
  EXPECT_FALSE(CanvasUp());
}

TEST_F(JAdsHandlerTest, UnclickableBigPanelClosesAtOnce) {
  FillWithPictures();
  bigAd->canclickable = false;
  presenter->ShowCBigAds();
  // The total is taken before the press, so the comparison below shows that closing opened no
  // link, whatever was recorded earlier.
  const int urls = static_cast<int>(zx::Records::Total("url"));
  presenter->OnCloseBigAd();
  EXPECT_FALSE(Active(presenter->bigAd));
  EXPECT_EQ(static_cast<int>(zx::Records::Total("url")), urls);
}

TEST_F(JAdsHandlerTest, IsShowingClearsAQuarterSecondAfterHideAll) {
  FillWithPictures();
  presenter->ShowExitPage();
  presenter->HideAll();
  // The page goes at once but the flag lags behind it. The two steps bracket the quarter second:
  // still set at 0.2 s, cleared by 0.3 s.
  EXPECT_TRUE(presenter->isShowing);
  engine.Advance(0.2);
  EXPECT_TRUE(presenter->isShowing);
  engine.Advance(0.1);
  EXPECT_FALSE(presenter->isShowing);
  EXPECT_FALSE(Active(presenter->exitPage));
}

TEST_F(JAdsHandlerTest, FreeCreditPageGoesOverWhateverIsUp) {
  FillWithPictures();
  presenter->ShowMoreGame();
  presenter->ShowFreeCredit();
  EXPECT_TRUE(Active(presenter->freeCreditPage));
  // Unlike the screens that replace each other, this page leaves the one below it up, and
  // HideAll() has to take down both.
  EXPECT_TRUE(Active(presenter->moreGameContent[1]));
  presenter->HideAll();
  EXPECT_FALSE(Active(presenter->freeCreditPage));
  EXPECT_FALSE(Active(presenter->moreGameContent[1]));
}

TEST_F(JAdsHandlerTest, InfoButtonTogglesTheOverlayAndEndPagesMoveTheBanner) {
  // activeInHierarchy also needs the parents to be on, so the exit page is switched on before its
  // overlay is checked.
  presenter->exitPage->SetActive(true);
  const zx::ObjectRef info = presenter->exitPageInfoContent[0];
  EXPECT_FALSE(info->activeInHierarchy());
  presenter->OnShowInfoExitPage();
  EXPECT_TRUE(info->activeInHierarchy());
  presenter->OnShowInfoExitPage();
  EXPECT_FALSE(info->activeInHierarchy());

  // Placing the banner for the menu first gives a known start, so the move to the "Com" position
  // is a real change and not a leftover from the scene.
  presenter->ChangePositionOfCBanner("Menu");
  const zx::Vec3 before = banner->adPic->transform().localPosition;
  presenter->ChangePositionOfCBanner("Com");
  const zx::Vec3 after = banner->adPic->transform().localPosition;
  EXPECT_NE(before.x, after.x);
  EXPECT_FLOAT_EQ(after.x, 115);
  EXPECT_FLOAT_EQ(after.y, -47);
}

}  // namespace
