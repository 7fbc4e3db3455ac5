#pragma once
#include <string>

#include "platform/core/Component.h"

// The sound switch: keeps "Sound" ("On" or "Off") in the preference store
// and applies it through the global listener volume, which silences every
// sound of the game, music included. Its object's Image shows `onTexture`
// or `OffTexture`. The first switch created after installation writes
// "Sound" = "On" once ("OneTimeSoundCheck"); after that the stored choice holds.
class SoundOnOff : public zx::Component {
public:
  std::string onTexture;
  std::string OffTexture;

  void Awake() override;
  // The button's handler: turns the sound over.
  void SwitchSound();
  // Shows the stored choice and applies it to the listener volume.
  void CheckSound();

private:
  void Show(const std::string& picture);
};
