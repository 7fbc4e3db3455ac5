// The more-games panel and the exit page as a player sees them in a window,
// with pictures downloaded from the reference ads-data server serving the
// example folder, read back from screenshots under a virtual X server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/net/PictureStore.h"
#include "promo/AdsDataHelper.h"
#include "promo/BigAd2017.h"
#include "promo/JMoreGameList.h"
#include "promo/PromoAddresses.h"
#include "server/AdsDataServer.h"
#include "services/JAdsHandler.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/platform/net/PictureBytes.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WindowShots.h"

namespace {

using zx::testsupport::Rgb;
using zx::testsupport::Screenshot;

constexpr int kWidth = 1280, kHeight = 720;

class PromoScreenshot : public ::testing::Test {
protected:
  void SetUp() override {
    // Skipping ends the set-up and leaves out the test body, but TearDown still runs, with no
    // engine made. It must therefore not touch engine_.
    if (!window_.running()) GTEST_SKIP() << window_.problem();
    std::string error;
    // Port 0 lets the system pick a free port, so the base address can be asked for only once the
    // server has started.
    ASSERT_TRUE(server_.Start({std::string(ZX_SOURCE_DIR) + "/server/example", "127.0.0.1", 0}, error)) << error;
    PromoAddresses::UseServer(server_.BaseUrl());
    zx::EngineOptions options;
    options.culture = "en-US";
    engine_ = window_.CreateEngine(std::move(options), error);
    ASSERT_TRUE(engine_) << error;
    engine_->Launch();
    engine_->Frame();
    presenter_ = JAdsHandler::instance.get();
    ASSERT_NE(presenter_, nullptr);
    // What the placement policy does at start-up with the server's answer.
    AdsDataHelper::instance->Initialize(
        zx::testsupport::ReadBytes(std::string(ZX_SOURCE_DIR) + "/server/example/ads/zentharox.txt"));
    // Panel and list work from the parsed ads data, so both calls come after Initialize above.
    presenter_->_bigAd2017->Initialize();
    presenter_->_moreGame2017->FetchData();
    ASSERT_TRUE(zx::testsupport::RunFramesUntil(*engine_, [&] { return presenter_->_moreGame2017->isExitPicReady; }));
  }
  void TearDown() override { PromoAddresses::UseServer(""); }

  // Runs a frame first, so that a panel switched on just before is in the picture.
  Screenshot Shoot(const std::string& name) {
    engine_->Frame();
    return window_.Shoot(*engine_, name);
  }

  // How many of 7 x 7 points inside the slot show the downloaded picture
  // (scaled to the slot) within JPEG and scaling error.
  int MatchingSamples(const Screenshot& shot, const zx::Image& slot) {
    const auto picture = zx::PictureStore::Current()->Find(slot.sprite);
    // No picture counts as no match, which fails the caller's threshold instead of reading through
    // null.
    if (!picture) return 0;
    const zx::Vec3 p = slot.transform().position();
    // Slot positions count from the window's centre with y upwards, pixels from the top left with
    // y downwards. A 160 x 80 slot at (-200, 100) gets left = 640 - 200 - 80 = 360 and top = 360 -
    // 100 - 40 = 220.
    const float left = 640 + p.x - slot.width / 2, top = 360 - p.y - slot.height / 2;
    int matches = 0;
    for (int i = 1; i <= 7; ++i)
      for (int j = 1; j <= 7; ++j) {
        // Runs from 1/8 to 7/8, which keeps the points off the slot's edges and the index below
        // inside the picture.
        const float u = i / 8.0f, v = j / 8.0f;
        // Four bytes a pixel, row by row. In a 128 x 64 picture, u = 0.5 and v = 0.25 give column
        // 64 of row 16, so (16 * 128 + 64) * 4 = 8448.
        const std::size_t at = (static_cast<std::size_t>(v * picture->height) * picture->width +
                                static_cast<std::size_t>(u * picture->width)) * 4;
        const Rgb expected{picture->rgba[at], picture->rgba[at + 1], picture->rgba[at + 2]};
        if (zx::testsupport::Within(shot.At(static_cast<int>(left + u * slot.width), static_cast<int>(top + v * slot.height)),
                                    expected, 60))
          ++matches;
      }
    return matches;
  }

  // Members are destroyed in reverse order: the engine goes first, then the server it downloads
  // from, and the window last.
  zx::testsupport::WindowShots window_{kWidth, kHeight};
  zx::AdsDataServer server_;
  std::unique_ptr<zx::Engine> engine_;
  JAdsHandler* presenter_ = nullptr;
};

TEST_F(PromoScreenshot, MoreGamesPanelShowsTheDownloadedPictures) {
  presenter_->ShowMoreGame();
  const Screenshot shot = Shoot("moregames");
  ASSERT_EQ(shot.width(), kWidth);
  const JMoreGameList& list = *presenter_->_moreGame2017;
  ASSERT_EQ(list.moreGameIcons.size(), 5u);
  // 40 of the 49 points must match, which leaves nine for spots where something else is drawn over
  // the picture or the scaling blurs an edge.
  for (const auto& icon : list.moreGameIcons) EXPECT_GE(MatchingSamples(shot, *icon), 40) << icon->sprite;
  EXPECT_GE(MatchingSamples(shot, *list.featureSprite), 40);
}

TEST_F(PromoScreenshot, ExitPageShowsTheExitGamesPicture) {
  presenter_->ShowExitPage();
  const Screenshot shot = Shoot("exitpage");
  ASSERT_EQ(shot.width(), kWidth);
  EXPECT_GE(MatchingSamples(shot, *presenter_->_moreGame2017->exitSprite), 40);
  presenter_->ShowExitPage2();
  const Screenshot second = Shoot("exitpage2");
  for (const auto& pic : presenter_->_moreGame2017->exitPics) EXPECT_GE(MatchingSamples(second, *pic), 40);
}

TEST_F(PromoScreenshot, BigPanelAndSmallBannerShowTheirPictures) {
  // The set-up waits only for the exit picture. The big panel's picture is fetched separately and
  // may still be on its way.
  ASSERT_TRUE(zx::testsupport::RunFramesUntil(*engine_, [&] { return presenter_->_bigAd2017->canShow; }));
  presenter_->ShowCBigAds();
  EXPECT_GE(MatchingSamples(Shoot("bigad"), *presenter_->_bigAd2017->bigAdPic), 40);
  // Clears the big panel away before the banner is shown, so it cannot cover the banner in the
  // next shot.
  presenter_->HideAll();
  presenter_->ShowCBannerAds();
  EXPECT_GE(MatchingSamples(Shoot("smallbanner"), *presenter_->_smallAd2017->adPic), 40);
}

}  // namespace
