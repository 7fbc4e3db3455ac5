#pragma once

// The fight's camera effects: a shake, a slow motion and the hit-stop of a
// heavy blow, each done by its component on the camera when the scene has
// one, else skipped.
class CameraEffects {
public:
  static constexpr float kHitShake = 0.1f;
  static constexpr float kLandingShake = 0.3f;
  static constexpr float kHitSlowMotion = 0.2f;
  static constexpr float kHeavyHitStop = 0.07f;  // seconds of real time

  static void Shake(float intensity);
  static void SlowMotion(float duration);
  static void HitStop(float seconds);
};
