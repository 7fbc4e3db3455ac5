/*
 * Adds a level's extra widgets to screens that the UI manager already holds. Add looks up the HUD
 * by name and hangs the counter and pointer on it, then builds the completion screen under the
 * canvas and lists it in UIMenus. The HUD and the canvas are handled separately, so either can be
 * absent and the matching pointers in Built stay null.
 */
#include "scenes/levels/LevelScreens.h"

#include <string>

#include "combat/EnemyWaveSystem.h"
#include "combat/UIManager.h"
#include "combat/WaveCounter.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneWidgets.h"

namespace {
// Returns the first entry whose name matches, or null when none does, so the caller has to check
// the result.
zx::GameObject* ScreenOf(const UIManager& ui, const std::string& name) {
  for (const UI_Screen& screen : ui.UIMenus)
    if (screen.UI_Name == name) return screen.UI_Gameobject.get();
  return nullptr;
}

void AddWaveCounter(zx::World& world, zx::GameObject& hud) {
  zx::Text& label = CreateLabel(world, hud, "WaveCounter", "", 30, 320);
  label.width = 300;
  label.bold = true;
  label.gameObject().AddComponent<WaveCounter>().label = &label;
}

zx::GameObject& AddHandPointer(zx::World& world, zx::GameObject& hud) {
  zx::Text& label = CreateLabel(world, hud, "HandPointer", "GO >", 48, 120);
  label.width = 240;
  label.bold = true;
  label.color = {1, 0.85f, 0.2f, 1};
  label.transform().localPosition.x = 460;
  label.gameObject().SetActive(false);
  return label.gameObject();
}

zx::GameObject& AddLevelComplete(zx::World& world, zx::GameObject& canvas, int levelNumber) {
  zx::GameObject& screen = world.CreateObject(EnemyWaveSystem::kLevelCompleteScreen, &canvas);
  // Hidden from the start, as is the hand pointer; whoever receives the pointers in Built has to
  // activate them.
  screen.SetActive(false);
  CreatePanel(world, screen, "Background", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight,
              {0.02f, 0.05f, 0.1f, 0.9f});
  CreateLabel(world, screen, "Title", "Level Complete", 64, 40).bold = true;
  CreateLabel(world, screen, "Level", "Level " + std::to_string(levelNumber), 36, -40);
  return screen;
}
}  // namespace

LevelScreens::Built LevelScreens::Add(zx::World& world, UIManager& ui, int levelNumber) {
  zx::World::Batch batch(world);
  Built built;
  if (zx::GameObject* hud = ScreenOf(ui, UIManager::kHudScreen)) {
    AddWaveCounter(world, *hud);
    built.handPointer = &AddHandPointer(world, *hud);
  }
  zx::GameObject* canvas = ui.UI_Canvas.get();
  if (!canvas) return built;
  built.levelComplete = &AddLevelComplete(world, *canvas, levelNumber);
  // Listed under the same constant that names the object, so ScreenOf would find it by that name.
  ui.UIMenus.push_back({EnemyWaveSystem::kLevelCompleteScreen, built.levelComplete});
  return built;
}
