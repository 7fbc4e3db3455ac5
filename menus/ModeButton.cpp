/*
 * Switches a pair of lock and unlock objects by the profile's state for `modeNo`, and passes
 * presses on to the menu.
 */
#include "menus/ModeButton.h"

#include "menus/Menu.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "profile/GameData.h"

void ModeButton::Start() { CheckDetail(); }

// The profile is read at each call, not watched, so call this again after an unlock.
void ModeButton::CheckDetail() {
  const bool unlocked = GameData::IsModeUnlock(modeNo);
  if (zx::GameObject* object = unlockObj.get()) object->SetActive(unlocked);
  if (zx::GameObject* object = lockObj.get()) object->SetActive(!unlocked);
}

void ModeButton::OnClick() {
  if (Menu* menu = Menu::instance.get()) menu->MapButton(modeNo);
}

ZX_REGISTER(ModeButton) {
  ZX_FIELD(ModeButton, modeNo);
  ZX_FIELD(ModeButton, lockObj);
  ZX_FIELD(ModeButton, unlockObj);
  ZX_METHOD(ModeButton, CheckDetail);
  ZX_METHOD(ModeButton, OnClick);
}
