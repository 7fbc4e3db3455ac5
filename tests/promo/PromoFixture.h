#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "promo/AdsDataHelper.h"
#include "promo/BigAd2017.h"
#include "promo/JMoreGameList.h"
#include "promo/PromoAddresses.h"
#include "promo/SmallAd2017.h"
#include "scenes/PromoScreens.h"
#include "server/AdsDataServer.h"
#include "services/JAdsHandler.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/platform/net/PictureBytes.h"
#include "tests/support/QuietOptions.h"
#include "tests/support/TempDir.h"

namespace zx::testsupport {

// The ads object's promo side (ads data, presenter, panels and screens) in a
// headless engine, with a reference ads-data server on 127.0.0.1 serving the
// pictures the test puts into its folder. Filling stands in for the
// placement policy's start-up: parse, big panel, more-games list.
class PromoFixture : public ::testing::Test {
protected:
  static constexpr const char* kStore = "market://details?id=com.maker.";

  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "imgads");
    std::string error;
    ASSERT_TRUE(server.Start({dir.path().string(), "127.0.0.1", 0}, error)) << error;
    PromoAddresses::UseServer(server.BaseUrl());
    {
      World::Batch batch(engine.world());
      adsParent = &engine.world().CreateObject("AdsParent");
      CreatePromoObjects(engine.world(), *adsParent);
    }
    data = AdsDataHelper::instance.get();
    presenter = JAdsHandler::instance.get();
    list = JMoreGameList::instance.get();
    banner = SmallAd2017::instance.get();
    bigAd = presenter ? presenter->_bigAd2017.get() : nullptr;
    ASSERT_TRUE(data && presenter && list && banner && bigAd);
  }
  void TearDown() override { PromoAddresses::UseServer(""); }

  // Puts a small JPEG named `name` into the served picture folder.
  void AddPicture(const std::string& name, int w = 64, int h = 64) {
    const std::string bytes = EncodedPicture(w, h, false, dir.path());
    std::ofstream(dir.path() / "imgads" / name, std::ios::binary) << bytes;
  }
  static std::string Entry(const std::string& game, const std::string& show = "Yes") {
    return "c:com.maker|a:" + game + "|u:" + kStore + game + "|e:icon|s:" + show;
  }
  // An ads-data text with these games listed after the header entry.
  static std::string Text(const std::vector<std::string>& games, const std::string& exitShow = "Yes") {
    std::string more = "m:" + Entry("header");
    for (const std::string& g : games) more += "!" + Entry(g);
    return "1#c#a#u#p:0#t:120|30#x:" + Entry("exitgame", exitShow) + "#f:" + Entry("featuregame") +
           "#b:" + Entry("biggame") + "#" + more + "#Yes#Yes#Yes#Yes#Yes#Yes#v:#r:#d:";
  }
  void Fill(const std::string& text) {
    data->Initialize(text);
    bigAd->Initialize();
    list->FetchData();
  }
  bool RunUntilListed() {
    return RunFramesUntil(engine, [&] { return list->isExitPicReady; });
  }
  bool RunUntilBigAd() {
    return RunFramesUntil(engine, [&] { return bigAd->canShow; }, 3);
  }

  Engine engine{QuietOptions()};
  TempDir dir;
  AdsDataServer server;
  GameObject* adsParent = nullptr;
  AdsDataHelper* data = nullptr;
  JAdsHandler* presenter = nullptr;
  JMoreGameList* list = nullptr;
  SmallAd2017* banner = nullptr;
  BigAd2017* bigAd = nullptr;
};

}  // namespace zx::testsupport
