/*
 * Runs the promo screens against a local ads-data server and checks which picture and which store
 * address each slot ends up with. A test puts pictures into the served folder, fills the ads data
 * and then lets frames run until the exit picture or the big panel reports ready. A slot's sprite
 * is a name that the picture store turns into pixels, so pictures of different widths show which
 * file was chosen. Taps are followed through the last "url" record.
 */
#include "promo/JMoreGameList.h"

#include <gtest/gtest.h>

#include "platform/core/Records.h"
#include "platform/net/PictureStore.h"
#include "tests/promo/PromoFixture.h"

namespace {

using zx::testsupport::PromoFixture;

// Null when the slot's object carries no button, which is the sign of a slot without a game. Tests
// that click use the result unchecked, so their slot must have been filled first.
zx::Button* ButtonOf(const zx::Ref<zx::Image>& slot) { return slot->gameObject().GetComponent<zx::Button>(); }

class JMoreGameListTest : public PromoFixture {};

TEST_F(JMoreGameListTest, DownloadsEveryPictureAndWiresTheTaps) {
  const std::vector<std::string> games = {"one", "two", "three", "four", "five"};
  for (const auto& g : games) AddPicture(g + "icon.jpg");
  // The file name is the game's name plus "feature.jpg". It is 128 wide where the game icons keep
  // the default 64, so the width check below tells them apart.
  AddPicture("featuregamefeature.jpg", 128, 64);
  AddPicture("exitgameexitpic.jpg", 128, 72);
  Fill(Text(games));
  ASSERT_TRUE(RunUntilListed());

  // The header entry counts here, 1 + 5 = 6, while the fetched list leaves it out and holds 5.
  EXPECT_EQ(list->noOfMoreGames, 6);
  ASSERT_EQ(list->fetchedList.size(), 5u);
  // Compares addresses, not contents: both names must refer to one and the same list.
  EXPECT_EQ(&list->_UnInstalledList, &list->fetchedList);
  EXPECT_TRUE(list->isMoreGameReady && list->isFeaturePicReady && list->isExitPicReady);
  // An ASSERT, because the loop below indexes this vector by game and must not run past its end.
  ASSERT_EQ(list->moreGameSprite.size(), games.size());
  const zx::PictureStore* store = zx::PictureStore::Current();
  for (std::size_t i = 0; i < games.size(); ++i) {
    ASSERT_FALSE(list->moreGameSprite[i].empty());
    EXPECT_TRUE(store->Find(list->moreGameSprite[i]));
    EXPECT_EQ(list->moreGameIcons[i]->sprite, list->moreGameSprite[i]);
  }
  const auto feature = store->Find(list->featureSprite->sprite);
  ASSERT_TRUE(feature);
  EXPECT_EQ(feature->width, 128);
  EXPECT_EQ(list->featureMarketUrl, std::string(kStore) + "featuregame");
  // The second exit page takes the first four only.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(list->exitPics[i]->sprite, list->moreGameSprite[i]);
  // The small banner starts with the first listed game.
  EXPECT_TRUE(banner->canShow);
  EXPECT_EQ(banner->adPic->sprite, list->moreGameSprite[0]);
  EXPECT_EQ(banner->currentMoreGameCount, 5);

  // Picture, exit-page picture and download button of a game open the same address.
  list->moreGameIcons[2]->gameObject().parent()->SetActive(true);
  ASSERT_TRUE(ButtonOf(list->moreGameIcons[2])->Click());
  EXPECT_EQ(zx::Records::Last("url"), std::string(kStore) + "three");
  // No screen is opened in this test, so the slot's parent is made active by hand before the tap.
  // Index 1 is the second listed game, hence the address ending in "two".
  list->exitPics[1]->gameObject().parent()->SetActive(true);
  ButtonOf(list->exitPics[1])->Click();
  EXPECT_EQ(zx::Records::Last("url"), std::string(kStore) + "two");
  ButtonOf(list->downloadPics[3])->Click();
  EXPECT_EQ(zx::Records::Last("url"), std::string(kStore) + "four");
}

TEST_F(JMoreGameListTest, GameWithoutAPictureIsSkippedAndIndexesFollowTheList) {
  AddPicture("oneicon.jpg");
  AddPicture("threeicon.jpg");
  Fill(Text({"one", "two", "three"}));
  ASSERT_TRUE(RunUntilListed());
  // The missing picture keeps its place as an empty name. Were it dropped, "three" would move to
  // index 1 and show in the slot of "two".
  ASSERT_EQ(list->moreGameSprite.size(), 3u);
  EXPECT_FALSE(list->moreGameSprite[0].empty());
  EXPECT_TRUE(list->moreGameSprite[1].empty());
  EXPECT_FALSE(list->moreGameSprite[2].empty());
  EXPECT_EQ(list->moreGameIcons[1]->sprite, "");
  EXPECT_EQ(ButtonOf(list->moreGameIcons[1]), nullptr) << "a slot without a game takes no taps";
  EXPECT_EQ(list->moreGameIcons[2]->sprite, list->moreGameSprite[2]);
}

TEST_F(JMoreGameListTest, FeaturePictureFallsBackToTheListedPicture) {
  // Only the icon file is served for the feature game, none ending in "feature.jpg", so a width of
  // 80 can come only from the fallback.
  AddPicture("featuregameicon.jpg", 80, 40);
  AddPicture("exitgameexitpic.jpg");
  Fill(Text({"one"}));
  ASSERT_TRUE(RunUntilListed());
  const auto feature = zx::PictureStore::Current()->Find(list->featureSprite->sprite);
  ASSERT_TRUE(feature);
  EXPECT_EQ(feature->width, 80);
}

TEST_F(JMoreGameListTest, HeaderAloneListsNoGamesButSetsFeatureAndExit) {
  Fill(Text({}));
  ASSERT_TRUE(RunUntilListed());
  EXPECT_TRUE(list->fetchedList.empty());
  EXPECT_FALSE(list->isMoreGameReady);
  // No feature picture is served here, so this flag means the attempt is over, not that a picture
  // arrived. The exit flag awaited above works the same way.
  EXPECT_TRUE(list->isFeaturePicReady);
  EXPECT_FALSE(banner->canShow);
}

TEST_F(JMoreGameListTest, ServerDownLeavesEverySlotEmptyWithoutStalling) {
  // Stopped after the set-up has handed out its address but before the fill, so every picture
  // request fails. The wait must still succeed, or a dead server would hold up the exit page.
  server.Stop();
  Fill(Text({"one", "two"}));
  ASSERT_TRUE(RunUntilListed());
  EXPECT_FALSE(list->isMoreGameReady);
  EXPECT_EQ(list->exitSprite->sprite, "");
  EXPECT_FALSE(bigAd->canShow);
}

TEST_F(JMoreGameListTest, FillingTwiceDownloadsNothingAgain) {
  AddPicture("oneicon.jpg");
  Fill(Text({"one"}));
  ASSERT_TRUE(RunUntilListed());
  const std::size_t pictures = zx::PictureStore::Current()->size();
  list->FetchData();
  // Gives a repeated download time to land before the pictures are counted again.
  engine.Advance(3);
  EXPECT_EQ(zx::PictureStore::Current()->size(), pictures);
}

class BigAd2017Test : public PromoFixture {};

TEST_F(BigAd2017Test, MissingBigAdPictureFallsBackToThePlainOne) {
  AddPicture("biggame.jpg", 96, 54);
  Fill(Text({"one"}));
  ASSERT_TRUE(RunUntilBigAd());
  const auto picture = zx::PictureStore::Current()->Find(bigAd->bigAdPic->sprite);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 96);
  bigAd->bigAdPic->gameObject().parent()->SetActive(true);
  ButtonOf(bigAd->bigAdPic)->Click();
  EXPECT_EQ(zx::Records::Last("url"), std::string(kStore) + "biggame");
}

TEST_F(BigAd2017Test, PlayModeGoesIntoTheFirstName) {
  // Set before the fill, because the fill initializes the big panel. With "Night" the first name
  // tried is biggameBigAdNight.jpg.
  bigAd->playMod = "Night";
  AddPicture("biggameBigAdNight.jpg", 100, 50);
  // The plain picture is served too, so the width decides: 100 for the play mode's file, 10 for
  // the fallback.
  AddPicture("biggame.jpg", 10, 10);
  Fill(Text({"one"}));
  ASSERT_TRUE(RunUntilBigAd());
  EXPECT_EQ(zx::PictureStore::Current()->Find(bigAd->bigAdPic->sprite)->width, 100);
}

TEST_F(BigAd2017Test, NoPictureAtAllKeepsThePanelOff) {
  Fill(Text({"one"}));
  // Passes by running into the wait's limit: the panel must not become ready in all that time.
  EXPECT_FALSE(RunUntilBigAd());
}

class SmallAd2017Test : public PromoFixture {};

TEST_F(SmallAd2017Test, OneListedGameAlwaysShowsThatGame) {
  AddPicture("oneicon.jpg");
  Fill(Text({"one"}));
  ASSERT_TRUE(RunUntilListed());
  // A copy, so later draws are compared with the first picture and not with themselves.
  const std::string first = banner->adPic->sprite;
  for (int i = 0; i < 5; ++i) {
    banner->DeTween();
    EXPECT_EQ(banner->adPic->sprite, first);
  }
}

TEST_F(SmallAd2017Test, TapAfterANewDrawOpensTheNewGame) {
  const std::vector<std::string> games = {"one", "two", "three"};
  for (const auto& g : games) AddPicture(g + "icon.jpg");
  Fill(Text(games));
  ASSERT_TRUE(RunUntilListed());
  const std::string first = banner->currentUrl;
  // Closing draws again and may land on the same game, so it is repeated until the address
  // changes. The bound of 50 turns a banner that never changes into a failure instead of an
  // endless loop.
  for (int i = 0; i < 50 && banner->currentUrl == first; ++i) banner->Close();
  ASSERT_NE(banner->currentUrl, first);
  zx::Button* button = ButtonOf(banner->adPic);
  // Each draw has to replace the previous tap handler. If they piled up, one tap would also open
  // the addresses of earlier games.
  EXPECT_EQ(button->CodeListenerCount(), 1u);
  banner->adPic->gameObject().parent()->SetActive(true);
  button->Click();
  EXPECT_EQ(zx::Records::Last("url"), banner->currentUrl);
}

TEST_F(SmallAd2017Test, DrawOfAGameWithoutPictureKeepsTheBanner) {
  AddPicture("oneicon.jpg");  // "two" has none
  Fill(Text({"one", "two"}));
  ASSERT_TRUE(RunUntilListed());
  // A single draw might pick "one" anyway; repeating it gives "two" many chances to come up and
  // wrongly take over the address.
  for (int i = 0; i < 20; ++i) {
    banner->DeTween();
    EXPECT_EQ(banner->currentUrl, std::string(kStore) + "one");
  }
}

}  // namespace
