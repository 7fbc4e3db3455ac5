/*
 * Drives an engine through a level scene on behalf of the tests. The constructor launches it and
 * runs past the first scene; a test then calls LoadLevel, and only after that gm() and the helpers
 * built on it, because gm() dereferences the level's GameManager instance. Outcomes are read back
 * from prefs, records and the state of the scene's objects.
 */
#include "tests/level/LevelFlowFixture.h"

#include "combat/HealthSystem.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "profile/GameData.h"
#include "tests/support/QuietOptions.h"

namespace leveltest {
namespace {
zx::EngineOptions Options(bool developmentMode, std::unique_ptr<zx::PreferenceStore> store) {
  zx::EngineOptions options = zx::testsupport::QuietOptions(3);
  options.developmentMode = developmentMode;
  options.prefs = std::move(store);
  return options;
}
}  // namespace

LevelFlowFixture::LevelFlowFixture(bool developmentMode, std::unique_ptr<zx::PreferenceStore> store)
    : engine(Options(developmentMode, std::move(store))) {
  engine.Launch();
  engine.Advance(4.5);  // past the splash, which opens the sign-in page
  zx::Prefs::SetInt("HelpShowed", 1);
  zx::Prefs::SetString("Sound", "On");
}

void LevelFlowFixture::LoadLevel(int level) {
  zx::Prefs::SetInt("Level", level);
  zx::Prefs::SetInt("CurrentPlayerNo", 1);
  engine.LoadScene("InGame");
  engine.Frame();
  engine.Frame();
  // Checked only after two frames of the new scene. A failed ASSERT ends this function, not the
  // test that called it.
  ASSERT_NE(GameManager::instance.get(), nullptr);
}

GameManager& LevelFlowFixture::gm() { return *GameManager::instance; }

zx::GameObject* LevelFlowFixture::Find(const std::string& path) { return engine.world().Find(path, true); }

bool LevelFlowFixture::Press(const std::string& path) {
  zx::GameObject* object = Find(path);
  // A missing object or one without a button gives false just like a refused tap, so
  // ASSERT_TRUE(Press(...)) also catches a misspelled path.
  zx::Button* button = object ? object->GetComponent<zx::Button>() : nullptr;
  return button && button->Click();
}

int LevelFlowFixture::Coins() const { return GameData::GetCoins(); }

int LevelFlowFixture::Count(const std::string& kind, const std::string& text) const {
  return zx::Records::Count(kind, text);
}

void LevelFlowFixture::CompleteLevel() {
  gm().TweenLevelCompleted();
  gm().UnlockLevel();
}

void LevelFlowFixture::DefeatHero() {
  zx::GameObject* hero = Hero();
  ASSERT_NE(hero, nullptr);
  HealthSystem* health = hero->GetComponent<HealthSystem>();
  // Takes exactly the health that is left, so the defeat works from any current value.
  health->SubstractHealth(health->CurrentHp);
  engine.Advance(2.1);
}

zx::GameObject* LevelFlowFixture::Hero() { return engine.world().FindWithTag("Player"); }

bool LevelFlowFixture::PageShown(const std::string& path) {
  zx::GameObject* page = Find(path);
  // Being active is not enough, because pages tween in: one at half size or less, or 10 units or
  // more from the centre along x, does not count as shown.
  return page && page->activeInHierarchy() && page->transform().localScale.x > 0.5f &&
         page->transform().localPosition.x > -10 && page->transform().localPosition.x < 10;
}

}  // namespace leveltest
