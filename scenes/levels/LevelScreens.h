#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

class UIManager;

// The level's own additions to the fight's screens: on the HUD the wave
// counter and the hand pointer ("GO"), and the "LevelComplete" screen,
// listed with the screen manager.
class LevelScreens {
public:
  struct Built {
    zx::GameObject* handPointer = nullptr;
    zx::GameObject* levelComplete = nullptr;
  };
  static Built Add(zx::World& world, UIManager& ui, int levelNumber);
};
