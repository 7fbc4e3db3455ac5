/*
 * Keeps one direction, fed by a pointer drag or by a driver's Hold, and moves the knob to match.
 * While driven_ is set Update leaves the direction alone, so a hold lasts until Release or
 * OnDisable. The methods here change the direction through SetDirection, which keeps the knob in
 * step.
 */
#include "combat/TouchJoystick.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Pointer.h"

namespace {
// Only shortens: (3, 4) becomes (0.6, 0.8), while a vector inside the circle keeps its length, so
// a partial tilt survives.
zx::Vec3 ClampToUnitCircle(zx::Vec3 v) {
  v.z = 0;
  const float length = v.Length();
  return length > 1 ? v / length : v;
}
}  // namespace

void TouchJoystick::Update() {
  if (driven_) return;
  // A drag must start on the pad but may then leave it; Follow clamps the result.
  if (zx::Pointer::wentDown() && PointerOnPad()) dragging_ = true;
  if (dragging_ && zx::Pointer::held()) {
    Follow(zx::Pointer::x(), zx::Pointer::y());
    return;
  }
  dragging_ = false;
  SetDirection({});
}

void TouchJoystick::OnDisable() {
  dragging_ = false;
  driven_ = false;
  SetDirection({});
}

bool TouchJoystick::PointerOnPad() const {
  const zx::Vec3 centre = transform().position();
  const zx::Vec3 offset{zx::Pointer::x() - centre.x, zx::Pointer::y() - centre.y, 0};
  return offset.Length() <= radius;
}

void TouchJoystick::Follow(float canvasX, float canvasY) {
  const zx::Vec3 centre = transform().position();
  // Avoids dividing by zero below; the stick then stays centred.
  if (radius <= 0) return SetDirection({});
  // With radius 90, a pointer 45 units right of the centre gives x 0.5.
  SetDirection(ClampToUnitCircle(zx::Vec3{canvasX - centre.x, canvasY - centre.y, 0} / radius));
}

void TouchJoystick::Hold(float x, float y) {
  driven_ = true;
  dragging_ = false;
  SetDirection(ClampToUnitCircle({x, y, 0}));
}

void TouchJoystick::Release() {
  driven_ = false;
  dragging_ = false;
  SetDirection({});
}

void TouchJoystick::SetDirection(zx::Vec3 value) {
  direction = value;
  if (zx::Image* k = knob.get()) k->transform().localPosition = {direction.x * radius, direction.y * radius, 0};
}

ZX_REGISTER(TouchJoystick) {
  ZX_FIELD(TouchJoystick, radius);
  ZX_FIELD(TouchJoystick, direction);
  ZX_METHOD(TouchJoystick, Hold);
  ZX_METHOD(TouchJoystick, Release);
  ZX_METHOD(TouchJoystick, IsHeld);
}
