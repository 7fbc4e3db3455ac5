/*
 * Looks screens up by name in a list and switches their root objects on or off. ShowMenu and
 * CloseMenu go through SetShown, which logs a name it can't resolve, while the methods that walk
 * the whole list skip entries without a root. No shown state is stored here: IsShown asks the root
 * object each time.
 */
#include "combat/UIManager.h"

#include "combat/GameManagerLink.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

// The last manager to wake becomes the shared instance.
void UIManager::Awake() { instance = this; }

// The first entry with the name wins. Null means either that no entry has the name or that the
// entry's object is empty.
zx::GameObject* UIManager::ScreenRoot(const std::string& name) const {
  for (const UI_Screen& screen : UIMenus)
    if (screen.UI_Name == name) return screen.UI_Gameobject.get();
  return nullptr;
}

void UIManager::SetShown(const std::string& name, bool shown) {
  zx::GameObject* root = ScreenRoot(name);
  if (!root) {
    zx::Log::Write("UIManager: no screen named " + name);
    return;
  }
  root->SetActive(shown);
}

void UIManager::ShowMenu(const std::string& name) { SetShown(name, true); }

void UIManager::ShowMenu(const std::string& name, bool disableAllScreens) {
  // Hiding must come first, or the requested screen would be hidden again. If the name is unknown,
  // all screens end up hidden.
  if (disableAllScreens) DisableAllScreens();
  ShowMenu(name);
}

void UIManager::CloseMenu(const std::string& name) { SetShown(name, false); }

void UIManager::DisableAllScreens() {
  for (const UI_Screen& screen : UIMenus)
    if (zx::GameObject* root = screen.UI_Gameobject.get()) root->SetActive(false);
}

void UIManager::ShowContentTo(bool visible) {
  for (const UI_Screen& screen : UIMenus) {
    // Other screens, such as game over, keep their state.
    if (screen.UI_Name != kHudScreen && screen.UI_Name != kTouchControlsScreen) continue;
    if (zx::GameObject* root = screen.UI_Gameobject.get()) root->SetActive(visible);
  }
}

void UIManager::OnPauseClick() { GameManagerLink::Call("ShowPausePage"); }

bool UIManager::IsShown(const std::string& name) const {
  const zx::GameObject* root = ScreenRoot(name);
  return root && root->activeSelf();
}

std::vector<std::string> UIManager::ShownScreens() const {
  std::vector<std::string> shown;
  // IsShown goes by name, so entries sharing a name all report the state of the first.
  for (const UI_Screen& screen : UIMenus)
    if (IsShown(screen.UI_Name)) shown.push_back(screen.UI_Name);
  return shown;
}

ZX_REGISTER(UIManager) {
  ZX_INSTANCE(UIManager);
  // The screens by name, in list order.
  c.property("UIMenus", [](UIManager& ui) {
    // Builds a new list of names on each read, so changing the result does not alter UIMenus.
    std::vector<std::string> names;
    for (const UI_Screen& screen : ui.UIMenus) names.push_back(screen.UI_Name);
    return names;
  });
  ZX_FIELD(UIManager, UI_fader);
  ZX_FIELD(UIManager, UI_Canvas);
  // The casts pick one overload each; the bare method name would be ambiguous.
  c.method("ShowMenu", static_cast<void (UIManager::*)(const std::string&)>(&UIManager::ShowMenu));
  c.method("ShowMenu", static_cast<void (UIManager::*)(const std::string&, bool)>(&UIManager::ShowMenu));
  ZX_METHOD(UIManager, CloseMenu);
  ZX_METHOD(UIManager, DisableAllScreens);
  ZX_METHOD(UIManager, ShowContentTo);
  ZX_METHOD(UIManager, OnPauseClick);
  ZX_METHOD(UIManager, IsShown);
  ZX_METHOD(UIManager, ShownScreens);
}
