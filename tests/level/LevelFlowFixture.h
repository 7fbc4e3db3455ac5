#pragma once
#include <string>

#include <gtest/gtest.h>

#include "level/GameManager.h"
#include "platform/core/Engine.h"

namespace leveltest {

// A level scene as the menu opens it, after the first scene created the ads
// object (so the service facade answers), for a player who has seen the
// help page. Tests change prefs before LoadLevel.
class LevelFlowFixture : public ::testing::Test {
protected:
  explicit LevelFlowFixture(bool developmentMode = false);

  void LoadLevel(int level);
  GameManager& gm();
  zx::GameObject* Find(const std::string& path);
  // Clicks the button on that object; false when the button refused the tap.
  bool Press(const std::string& path);
  void Advance(double seconds) { engine.Advance(seconds); }
  int Coins() const;
  int Count(const std::string& kind, const std::string& text) const;
  // Opens the level-complete page as the wave system does at the level's end.
  void CompleteLevel();
  // Defeats the hero and waits out the 2 s before the revive offer.
  void DefeatHero();
  zx::GameObject* Hero();
  bool PageShown(const std::string& path);

  zx::Engine engine;
};

class DevLevelFlowFixture : public LevelFlowFixture {
protected:
  DevLevelFlowFixture() : LevelFlowFixture(true) {}
};

}  // namespace leveltest
