#pragma once
#include "platform/core/Component.h"

// Applies the stored sound choice to the listener volume as its object is
// created ("Sound" other than "On" is silence), and nothing else: unlike the
// settings page's switch it writes no preference. The first scene and the
// menu carry one, so the choice holds from the first frame and not only once
// the settings page has been opened.
class SoundChoice : public zx::Component {
public:
  void Awake() override;
};
