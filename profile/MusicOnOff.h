#pragma once
#include <string>

#include "platform/core/Component.h"

// The music switch: keeps "Music" ("On" or "Off") in the preference store
// and has the menu follow it (Menu.CheckBgMusic, called by name: the menu is
// built over this folder). Its object's Image shows `onTexture` or
// `OffTexture`. The first switch created after installation writes
// "Music" = "On" once ("OneTimeMusicCheck").
class MusicOnOff : public zx::Component {
public:
  std::string onTexture;
  std::string OffTexture;

  void Awake() override;
  // The button's handler: turns the music over, then CheckMusic.
  void SwitchMusic();
  // Shows the stored choice and has the menu's music follow it.
  void CheckMusic();

private:
  void Show(const std::string& picture);
};
