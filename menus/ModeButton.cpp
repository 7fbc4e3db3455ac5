#include "menus/ModeButton.h"

#include "menus/Menu.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "profile/GameData.h"

void ModeButton::Start() { CheckDetail(); }

void ModeButton::CheckDetail() {
  const bool unlocked = GameData::IsModeUnlock(modeNo);
  if (zx::GameObject* object = unlockObj.get()) object->SetActive(unlocked);
  if (zx::GameObject* object = lockObj.get()) object->SetActive(!unlocked);
}

void ModeButton::OnClick() {
  if (Menu* menu = Menu::instance.get()) menu->MapButton(modeNo);
}

ZX_REGISTER(ModeButton) {
  c.field("modeNo", &ModeButton::modeNo);
  c.field("lockObj", &ModeButton::lockObj);
  c.field("unlockObj", &ModeButton::unlockObj);
  c.method("CheckDetail", &ModeButton::CheckDetail);
  c.method("OnClick", &ModeButton::OnClick);
}
