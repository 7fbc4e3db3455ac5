#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// The on-screen joystick of the touch controls: a finger (or the mouse)
// that goes down on the pad and drags gives a direction, x right and y up,
// each -1 to 1, until it lifts. The driver can hold it at a direction too.
class TouchJoystick : public zx::Component {
public:
  float radius = 90;        // canvas units from the pad's centre to full tilt
  zx::Ref<zx::Image> knob;  // moved with the direction, when set
  zx::Vec3 direction{};

  void Update() override;
  void OnDisable() override;

  // Holds the stick at (x, y) (clamped to the unit circle) until Release.
  void Hold(float x, float y);
  void Release();
  bool IsHeld() const { return dragging_ || driven_; }

private:
  bool PointerOnPad() const;
  void Follow(float canvasX, float canvasY);
  void SetDirection(zx::Vec3 value);

  bool dragging_ = false;
  bool driven_ = false;
};
