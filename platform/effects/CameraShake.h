#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zx {

// Shakes the camera object it sits on: Shake(intensity) jitters the object's
// local position in x and y by up to `intensity`, fading to nothing over
// `duration` seconds of unscaled time (so slow motion does not stretch it).
// The jitter is added in LateUpdate and taken off at the next one, unless
// something else placed the object meanwhile (a follow camera): then the new
// place stays and the jitter goes on from there. A shake during a shake restarts the fade
// from the stronger of the two. The jitter is deterministic per component.
class CameraShake : public Component {
public:
  float duration = 0.3f;

  // Records an "effect" record "shake INTENSITY".
  void Shake(float intensity);
  bool IsShaking() const { return amplitude_ > 0; }

  void LateUpdate() override;
  void OnDisable() override;

private:
  float CurrentAmplitude() const;
  float NextJitter();
  void RemoveOffset();

  float amplitude_ = 0;
  double startedAt_ = 0;
  Vec3 base_{};    // local position before the jitter
  Vec3 placed_{};  // local position as this component left it
  bool offsetApplied_ = false;
  std::uint32_t random_ = 0x2545F491u;
};

}  // namespace zx
