/*
 * Keeps the most recently enabled effect in `active_` and reads the colour grade from it whenever
 * one is asked for.
 */
#include "platform/effects/BrightnessContrastSaturation.h"

#include "platform/core/ClassDB.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/Value.h"

namespace zx {

void BrightnessContrastSaturation::OnEnable() { active_ = this; }

// Clears the slot only when it holds this effect: if B was enabled after A, disabling A leaves B
// in charge.
void BrightnessContrastSaturation::OnDisable() {
  if (active_.get() == this) active_.reset();
}

void BrightnessContrastSaturation::Start() {
  // Skipped when the scene has no theme.
  NamedInstance::Call("ThemeSettings", "UpdateCameraEffect", Value(id()));
}

ColorGrade BrightnessContrastSaturation::CurrentGrade() {
  const BrightnessContrastSaturation* effect = Active();
  if (!effect) return {};
  return {effect->brightness, effect->saturation, effect->contrast};
}

ZX_REGISTER(BrightnessContrastSaturation) {
  ZX_FIELD(BrightnessContrastSaturation, brightness);
  ZX_FIELD(BrightnessContrastSaturation, saturation);
  ZX_FIELD(BrightnessContrastSaturation, contrast);
}

}  // namespace zx
