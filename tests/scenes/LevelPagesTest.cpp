// What the level scene adds for the level flow: the game manager wired to
// its pages, and the hero's portrait picked by the hero number.
#include "platform/ui/FigureImage.h"
#include "scenes/FighterRig.h"
#include <gtest/gtest.h>

#include <string>

#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/heroes/HeroCatalog.h"
#include "tests/support/QuietOptions.h"

namespace scenetest {
namespace {

// Loads the level scene straight into an engine, with no driver, and inspects the objects it
// builds. One test runs once per listed hero number and compares the portrait's name and torso
// colour with that hero's catalogue entry. The other checks that the game manager's references to
// pages, labels, sounds and levels are filled in.
class LevelPagesTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelPagesTest, ThePortraitShowsTheChosenHero) {
  const int heroNumber = GetParam();
  zx::Engine engine(zx::testsupport::QuietOptions());
  // Both choices are stored after the engine is made and before the scene loads; set any later,
  // they would miss the building of the scene.
  zx::Prefs::SetInt("Level", 2);
  zx::Prefs::SetInt("CurrentPlayerNo", heroNumber);
  engine.LoadScene("InGame");
  engine.Frame();
  const HeroProfile& hero = HeroCatalog::Get(heroNumber);
  zx::World& world = engine.world();
  EXPECT_EQ(world.Find("LevelPagesCanvas/HeroPortrait/Name")->GetComponent<zx::Text>()->text, hero.name);
  const auto* face = world.Find("LevelPagesCanvas/HeroPortrait/Face")->GetComponent<zx::FigureImage>();
  // These two checks stop the test, because the colour comparison below reads through both
  // pointers.
  ASSERT_NE(face, nullptr);
  ASSERT_NE(face->rig, nullptr);
  EXPECT_EQ(face->rig->limbs[FighterRig::Torso].color, hero.colour) << "the hero's own figure";
}

INSTANTIATE_TEST_SUITE_P(Heroes, LevelPagesTest, ::testing::Values(1, 4, 9));

TEST(LevelPagesWiring, EveryPageAndLabelOfTheGameManagerIsInTheScene) {
  zx::Engine engine(zx::testsupport::QuietOptions());
  zx::Prefs::SetInt("Level", 16);
  engine.LoadScene("InGame");
  engine.Frame();
  const GameManager* gm = GameManager::instance.get();
  ASSERT_NE(gm, nullptr);
  // The list holds addresses of the manager's own members, so each reference is checked in place.
  for (const zx::ObjectRef* ref :
       {&gm->helpPage, &gm->pausePage, &gm->levelCompletePage, &gm->bottom_Com, &gm->gift_Com, &gm->nextBtnLC,
        &gm->freeCoinsLC, &gm->levelBonus, &gm->loadingPage, &gm->saveMePage, &gm->noBtnSaveMe, &gm->levelFailedPage,
        &gm->bottomLFPage, &gm->closeLF, &gm->retryLF, &gm->freecredit_LS, &gm->youtubeSubs_LS, &gm->ratePopUp})
    EXPECT_NE(ref->get(), nullptr);
  for (const zx::Ref<zx::Text>* text : {&gm->scoreTxt, &gm->bestScoreTxt, &gm->coinsEarnText, &gm->singleBonusTxt,
                                        &gm->doubleBonusTxt, &gm->coinsText_Failed})
    EXPECT_NE(text->get(), nullptr);
  EXPECT_NE(gm->levelCompleteAudio.get(), nullptr);
  EXPECT_NE(gm->levelFailedAudio.get(), nullptr);
  // The size check stops the test before slots are indexed. A slot's index is its level number: 31
  // slots run from 0 to 30, so level 16 sits in slot 16.
  ASSERT_EQ(gm->levels.size(), 31u);
  EXPECT_EQ(gm->levels[16]->name(), "Level16");
  EXPECT_EQ(gm->levels[15].get(), nullptr) << "only the level played is built";
  EXPECT_FALSE(gm->weapon1.weaponName.empty());
}

}  // namespace
}  // namespace scenetest
