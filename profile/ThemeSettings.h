#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderSettings.h"

namespace zx {
class BrightnessContrastSaturation;
}

// A scene's look: on its first frame it sets the scene's sky, three-colour
// ambient light and linear distance fog, and it hands its colour grading to
// the camera's image effect when the effect asks (UpdateCameraEffect).
class ThemeSettings : public zx::Component {
public:
  zx::SkyMaterial skyBoxMat;
  zx::Color ambientSkyColor{1, 1, 1, 1};
  zx::Color ambientEquatorColor{1, 1, 1, 1};
  zx::Color ambientGroundColor{1, 1, 1, 1};
  zx::Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  float brightness = 1.1f;
  float saturation = 1.1f;
  float contrast = 1.2f;
  // When set, the theme takes the scene's current fog and ambient colours
  // into its fields once, as it is enabled, and clears the flag.
  bool updateEditor = false;

  static inline zx::Ref<ThemeSettings> instance;

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override;
  // Copies contrast, brightness and saturation into the effect; nothing for null.
  void UpdateCameraEffect(zx::BrightnessContrastSaturation* bcs);
};
