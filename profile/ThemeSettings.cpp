/*
 * Copies a theme's fields into the global RenderSettings, and its colour grading into a camera
 * effect on request. OnEnable can first fill the fog and ambient fields from those same globals,
 * so it has to run before Start writes them back.
 */
#include "profile/ThemeSettings.h"

#include "platform/core/ClassDB.h"
#include "platform/effects/BrightnessContrastSaturation.h"

using zx::RenderSettings;

void ThemeSettings::OnEnable() {
  if (!updateEditor) return;
  fogStartDistance = RenderSettings::fogStartDistance;
  fogEndDistance = RenderSettings::fogEndDistance;
  fogColor = RenderSettings::fogColor;
  ambientSkyColor = RenderSettings::ambientSkyColor;
  ambientEquatorColor = RenderSettings::ambientEquatorColor;
  ambientGroundColor = RenderSettings::ambientGroundColor;
  // Clearing the flag keeps a later enable from replacing the fields again.
  updateEditor = false;
}

void ThemeSettings::Start() {
  // The sky is not among the values OnEnable takes over, so skyBoxMat replaces the scene's sky
  // even after a capture. Fog is also forced on and linear, the mode in which the start and end
  // distances apply.
  RenderSettings::skybox = skyBoxMat;
  RenderSettings::ambientSkyColor = ambientSkyColor;
  RenderSettings::ambientEquatorColor = ambientEquatorColor;
  RenderSettings::ambientGroundColor = ambientGroundColor;
  RenderSettings::fog = true;
  RenderSettings::fogMode = RenderSettings::FogMode::Linear;
  RenderSettings::fogColor = fogColor;
  RenderSettings::fogStartDistance = fogStartDistance;
  RenderSettings::fogEndDistance = fogEndDistance;
}

void ThemeSettings::UpdateCameraEffect(zx::BrightnessContrastSaturation* bcs) {
  if (!bcs) return;
  bcs->contrast = contrast;
  bcs->brightness = brightness;
  bcs->saturation = saturation;
}

ZX_REGISTER(ThemeSettings) {
  ZX_INSTANCE(ThemeSettings);
  ZX_FIELD(ThemeSettings, ambientSkyColor);
  ZX_FIELD(ThemeSettings, ambientEquatorColor);
  ZX_FIELD(ThemeSettings, ambientGroundColor);
  ZX_FIELD(ThemeSettings, fogColor);
  ZX_FIELD(ThemeSettings, fogStartDistance);
  ZX_FIELD(ThemeSettings, fogEndDistance);
  ZX_FIELD(ThemeSettings, brightness);
  ZX_FIELD(ThemeSettings, saturation);
  ZX_FIELD(ThemeSettings, contrast);
  ZX_FIELD(ThemeSettings, updateEditor);
  ZX_METHOD(ThemeSettings, UpdateCameraEffect);
}
