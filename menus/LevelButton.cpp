/*
 * Keeps one level button in step with the menu and the saved profile. CheckDetail redraws the
 * whole button from its number and the menu's current map; it runs at Awake and again whenever the
 * menu refreshes its buttons. A press goes to the menu first, and the button then decides by
 * itself whether to shake. Saved data is read by global level number, while pictures and the newer
 * menu's video counts go by button number.
 */
#include "menus/LevelButton.h"

#include <limits>
#include <string>

#include "menus/Menu.h"
#include "menus/MenuOld.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "profile/GameData.h"

namespace {
constexpr int kLevelsPerMap = 15;
constexpr int kSecondMap = 2;
constexpr const char* kNoScore = "----";
// A short side-to-side wobble, in canvas units and seconds of game time.
constexpr float kShakeOffsets[] = {14, -12, 8, -4, 0};
constexpr float kShakeStepSeconds = 0.04f;

void ShowOne(const zx::ObjectRef& shown, const zx::ObjectRef& hidden) {
  if (zx::GameObject* object = shown.get()) object->SetActive(true);
  if (zx::GameObject* object = hidden.get()) object->SetActive(false);
}
}  // namespace

int LevelButton::GlobalLevelNumber(int buttonNo, int mode) {
  if (mode != kSecondMap) return buttonNo;
  // Tested before the addition, because overflowing a signed int is undefined. Button 3 on map 2
  // passes and becomes level 18.
  if (buttonNo > std::numeric_limits<int>::max() - kLevelsPerMap) return 0;
  return buttonNo + kLevelsPerMap;
}

void LevelButton::Awake() {
  // Taken before any shake can move the button, since Shake measures from it and returns to it.
  restPosition_ = transform().localPosition;
  CheckDetail();
}

void LevelButton::Start() {
  // A button the scene already wired (to OnClick) is left as it is.
  auto* button = gameObject().GetComponent<zx::Button>();
  if (button && button->SceneListenerCount() == 0)
    button->AddListener([self = zx::Ref<LevelButton>(this)] {
      if (LevelButton* levelButton = self.get()) levelButton->OnClick();
    });
}

void LevelButton::CheckDetail() {
  const int n = levelNo;
  Menu* menu = SceneMenu();
  if (!image) image = gameObject().GetComponent<zx::Image>();
  // Indexed by button number, so button 3 shows the same picture on both maps.
  if (menu && image && n >= 0 && static_cast<std::size_t>(n) < menu->levelSprite.size())
    image->sprite = menu->levelSprite[static_cast<std::size_t>(n)];
  if (levelText) levelText->text = "LEVEL " + std::to_string(n);

  // Without a Menu the mode counts as 0, which leaves the number unchanged.
  const int g = GlobalLevelNumber(n, menu ? menu->currentModeClick : 0);
  if (bextscoreText) {
    const int best = g > 0 ? GameData::GetBestScore(g) : 0;
    bextscoreText->text = best > 0 ? std::to_string(best) : kNoScore;
  }
  // More videos stored than the table asks leave none to watch, not a negative count.
  if (watchCountTxt && menu) watchCountTxt->text = std::to_string(std::max(0, menu->GetWatchCountLevel(n))) + "X";
  // The older menu's buttons carry global level numbers, and it counts videos by them.
  const MenuOld* legacy = watchCountTxt && !menu ? SceneLegacyMenu() : nullptr;
  if (legacy) watchCountTxt->text = std::to_string(legacy->GetWatchCountLevel(g)) + "X";
  if (g > 0 && GameData::IsLevelUnlock(g)) ShowOne(unlockObj, lockObj);
  else ShowOne(lockObj, unlockObj);
}

void LevelButton::OnClick() {
  Menu* menu = SceneMenu();
  if (!menu) return;
  menu->LevelButton(levelNo);
  const int g = GlobalLevelNumber(levelNo, menu->currentModeClick);
  // The flag keeps a second press from starting another wobble over a running one.
  if ((g <= 0 || !GameData::IsLevelUnlock(g)) && !shaking_) StartCoroutine(Shake());
}

zx::Routine LevelButton::Shake() {
  shaking_ = true;
  for (float offset : kShakeOffsets) {
    // Each offset is added to the rest position, not the current one, so the steps cannot add up
    // to a drift.
    transform().localPosition = restPosition_ + zx::Vec3{offset, 0, 0};
    co_await zx::WaitForSeconds{kShakeStepSeconds};
  }
  transform().localPosition = restPosition_;
  shaking_ = false;
}

const MenuOld* LevelButton::SceneLegacyMenu() const {
  if (const MenuOld* menu = MenuOld::instance.get()) return menu;
  return gameObject().world().FindObjectOfType<MenuOld>(true);
}

Menu* LevelButton::SceneMenu() const {
  // Menu sets its instance in its own Awake, so a button that wakes earlier has to search the
  // world.
  if (Menu* menu = Menu::instance.get()) return menu;
  return gameObject().world().FindObjectOfType<Menu>(true);
}

ZX_REGISTER(LevelButton) {
  ZX_FIELD(LevelButton, levelNo);
  ZX_FIELD(LevelButton, lockObj);
  ZX_FIELD(LevelButton, unlockObj);
  ZX_FIELD(LevelButton, levelText);
  ZX_FIELD(LevelButton, bextscoreText);
  ZX_FIELD(LevelButton, watchCountTxt);
  ZX_FIELD(LevelButton, image);
  ZX_METHOD(LevelButton, CheckDetail);
  ZX_METHOD(LevelButton, OnClick);
}
