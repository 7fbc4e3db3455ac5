/*
 * Keeps the stored choice, the listener volume and the switch's picture in step. Awake seeds the
 * choice on a first run and then hands over to CheckSound, which reads the store without writing
 * it, while SwitchSound writes the opposite choice back.
 */
#include "profile/SoundOnOff.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Image.h"

namespace {
constexpr const char* kKey = "Sound";
constexpr const char* kOnce = "OneTimeSoundCheck";

// Anything but exactly "On" (an "on" written by hand, say) counts as off.
bool StoredOn() { return zx::Prefs::GetString(kKey) == "On"; }
}  // namespace

void SoundOnOff::Awake() {
  // A missing flag reads as 0 and so as a first run; storing 1 keeps a later "Off" from being
  // overwritten at the next creation.
  if (zx::Prefs::GetInt(kOnce, 0) == 0) {
    zx::Prefs::SetString(kKey, "On");
    zx::Prefs::SetInt(kOnce, 1);
    zx::AudioListener::volume = 1;
  }
  CheckSound();
}

void SoundOnOff::CheckSound() {
  if (!StoredOn()) {
    zx::AudioListener::volume = 0;
    Show(OffTexture);
  } else {
    zx::AudioListener::volume = 1;
    Show(onTexture);
  }
}

void SoundOnOff::SwitchSound() {
  if (!StoredOn()) {
    Show(onTexture);
    zx::Prefs::SetString(kKey, "On");
    zx::AudioListener::volume = 1;
  } else {
    zx::AudioListener::volume = 0;
    Show(OffTexture);
    zx::Prefs::SetString(kKey, "Off");
  }
}

void SoundOnOff::Show(const std::string& picture) {
  // An object without an Image still switches the sound, with no picture to change.
  if (auto* image = gameObject().GetComponent<zx::Image>()) image->sprite = picture;
}

ZX_REGISTER(SoundOnOff) {
  ZX_FIELD(SoundOnOff, onTexture);
  ZX_FIELD(SoundOnOff, OffTexture);
  ZX_METHOD(SoundOnOff, SwitchSound);
  ZX_METHOD(SoundOnOff, CheckSound);
}
