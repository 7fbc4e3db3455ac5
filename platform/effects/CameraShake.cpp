/*
 * Keeps a fading shake strength and lays a random x and y offset over the object's local position.
 * Shake only sets the strength and the start time; LateUpdate does the moving, and takes the last
 * offset off before adding a new one, so that offsets do not pile up. OnDisable takes it off as
 * well and ends the shake.
 */
#include "platform/effects/CameraShake.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace zx {
namespace {
std::string ShortNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}
}  // namespace

void CameraShake::Shake(float intensity) {
  Records::Add("effect", "shake " + ShortNumber(intensity));
  if (intensity <= 0) return;
  // The faded strength must be read before startedAt_ changes: halfway through a shake of 1,
  // Shake(0.2) goes on from 0.5.
  amplitude_ = std::max(CurrentAmplitude(), intensity);
  startedAt_ = Time::unscaledTimeExact();
}

float CameraShake::CurrentAmplitude() const {
  if (amplitude_ <= 0 || duration <= 0) return 0;
  const double elapsed = Time::unscaledTimeExact() - startedAt_;
  return elapsed >= duration ? 0.0f : amplitude_ * static_cast<float>(1.0 - elapsed / duration);
}

float CameraShake::NextJitter() {
  // xorshift32: own sequence, so shaking does not change the game's random draws.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // Maps the state to the range -1 to 1. The seed must not be 0, because the shifts would then
  // give 0 for good.
  return static_cast<float>(random_) / 4294967295.0f * 2.0f - 1.0f;
}

void CameraShake::RemoveOffset() {
  // Back to the exact place it had, unless something else moved it since.
  Transform& t = transform();
  if (offsetApplied_ && t.localPosition == placed_) t.localPosition = base_;
  offsetApplied_ = false;
}

void CameraShake::LateUpdate() {
  RemoveOffset();
  const float amplitude = CurrentAmplitude();
  if (amplitude <= 0) {
    // Ends the shake for IsShaking, which looks at amplitude_ alone and not at the elapsed time.
    amplitude_ = 0;
    return;
  }
  Transform& t = transform();
  base_ = t.localPosition;
  t.localPosition += Vec3{NextJitter(), NextJitter(), 0} * amplitude;
  placed_ = t.localPosition;
  offsetApplied_ = true;
}

void CameraShake::OnDisable() {
  RemoveOffset();
  amplitude_ = 0;
}

ZX_REGISTER(CameraShake) {
  ZX_FIELD(CameraShake, duration);
  ZX_METHOD(CameraShake, Shake);
}

}  // namespace zx
