#pragma once
#include "platform/core/Component.h"

namespace zx {

// The ears of the scene, usually on the main camera. `volume` is the global
// listener volume (0 silent .. 1 full) that every sound of the game is heard
// at, music included; it belongs to the application, not to a listener, and
// outlives scenes.
class AudioListener : public Component {
public:
  static inline float volume = 1;

  // `volume` held to 0..1.
  static float EffectiveVolume();
};

}  // namespace zx
