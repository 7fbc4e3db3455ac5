#pragma once
#include <string>
#include <vector>

#include "combat/UIFader.h"
#include "combat/UI_Screen.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The interface screens of a level (HUD, touch controls, game over...): shows
// and hides them by name and owns the screen fader.
class UIManager : public zx::Component {
public:
  static constexpr const char* kHudScreen = "HUD";
  static constexpr const char* kTouchControlsScreen = "TouchScreenControls";
  static constexpr const char* kGameOverScreen = "GameOver";

  static inline zx::Ref<UIManager> instance;

  std::vector<UI_Screen> UIMenus;
  zx::Ref<UIFader> UI_fader;
  zx::ObjectRef UI_Canvas;

  void Awake() override;

  void ShowMenu(const std::string& name);
  void ShowMenu(const std::string& name, bool disableAllScreens);
  void CloseMenu(const std::string& name);
  void DisableAllScreens();
  // The level's own screens (HUD and touch controls), hidden while a page covers the level.
  void ShowContentTo(bool visible);
  // The in-level pause button: the level flow's pause, when there is a level flow.
  void OnPauseClick();

  bool IsShown(const std::string& name) const;
  std::vector<std::string> ShownScreens() const;

private:
  zx::GameObject* ScreenRoot(const std::string& name) const;
  void SetShown(const std::string& name, bool shown);
};
