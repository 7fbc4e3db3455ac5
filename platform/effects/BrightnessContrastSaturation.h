#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ColorGrade.h"

namespace zx {

// The camera's colour-grading image effect: the window grades the level's
// picture (not the interface over it) by these values while the effect is
// enabled on an active object. On its first frame it asks the scene's theme
// (ThemeSettings.UpdateCameraEffect, by name) for the scene's values; a scene
// without a theme keeps the effect's own.
class BrightnessContrastSaturation : public Component {
public:
  float brightness = 1;
  float saturation = 1;
  float contrast = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The enabled effect of the scene, or null.
  static BrightnessContrastSaturation* Active() { return active_.get(); }
  // What the window grades the level with now (no change without an effect).
  static ColorGrade CurrentGrade();

private:
  static inline Ref<BrightnessContrastSaturation> active_;
};

}  // namespace zx
