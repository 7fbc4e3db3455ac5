/*
 * Keeps the stored music choice, the button's picture and the menu's background music in step.
 * Awake and SwitchMusic write the preference before they run CheckMusic, which reads it back; with
 * the order reversed, it would act on the old choice.
 */
#include "profile/MusicOnOff.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Image.h"

namespace {
constexpr const char* kKey = "Music";
constexpr const char* kOnce = "OneTimeMusicCheck";

// Any text other than "On" counts as off, so the next switch then stores "On".
bool StoredOn() { return zx::Prefs::GetString(kKey) == "On"; }
}  // namespace

void MusicOnOff::Awake() {
  if (zx::Prefs::GetInt(kOnce, 0) == 0) {
    zx::Prefs::SetString(kKey, "On");
    // Without this marker, each later Awake would overwrite a player's "Off".
    zx::Prefs::SetInt(kOnce, 1);
  }
  CheckMusic();
}

void MusicOnOff::CheckMusic() {
  Show(StoredOn() ? onTexture : OffTexture);
  // Skipped when no menu is loaded (absent: nothing to switch).
  zx::NamedInstance::Call("Menu", "CheckBgMusic");
}

void MusicOnOff::SwitchMusic() {
  if (!StoredOn()) {
    Show(onTexture);
    zx::Prefs::SetString(kKey, "On");
  } else {
    Show(OffTexture);
    zx::Prefs::SetString(kKey, "Off");
  }
  CheckMusic();
}

void MusicOnOff::Show(const std::string& picture) {
  if (auto* image = gameObject().GetComponent<zx::Image>()) image->sprite = picture;
}

ZX_REGISTER(MusicOnOff) {
  ZX_FIELD(MusicOnOff, onTexture);
  ZX_FIELD(MusicOnOff, OffTexture);
  ZX_METHOD(MusicOnOff, SwitchMusic);
  ZX_METHOD(MusicOnOff, CheckMusic);
}
