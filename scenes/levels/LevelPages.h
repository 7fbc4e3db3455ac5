#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

class GameManager;
struct HeroProfile;

// The level flow's side of a level scene: the "GameManager" object and the
// pages it shows over the fight, on a canvas of their own above the fight's
// screens (help, pause, level complete, bonus, revive offer, level failed,
// rate prompt, loading, the message popup), and the hero's portrait beside
// the HUD's health bar. Every page starts hidden where the game manager's
// tweens expect it.
class LevelPages {
public:
  static GameManager& Build(zx::World& world, int levelNumber, const HeroProfile& hero);
};
