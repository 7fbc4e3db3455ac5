/*
 * Turns a pointer press on the image, or a direct Press call, into calls on the input manager.
 * Both paths set pressed_, while driven_ tells them apart so that Update releases only presses
 * made by the pointer. DEFEND is reported on press and on release, other actions once on press.
 */
#include "combat/TouchButton.h"

#include <cmath>

#include "combat/InputManager.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Pointer.h"
#include "platform/ui/Image.h"

void TouchButton::Update() {
  if (zx::Pointer::wentDown() && PointerOnButton()) {
    Press();
    // Press marks the button as driven; clearing that hands the release to the check below.
    driven_ = false;
  }
  if (pressed_ && !driven_ && !zx::Pointer::held()) Release();
}

void TouchButton::OnDisable() {
  if (pressed_) Release();
}

bool TouchButton::PointerOnButton() const {
  const zx::Image* image = gameObject().GetComponent<zx::Image>();
  if (!image) return false;
  const zx::Vec3 centre = transform().position();
  const zx::Vec3 scale = transform().lossyScale();
  // Compares with half the scaled size: a width of 100 at scale 2 reaches 100 to either side. A
  // mirrored, negative scale works too.
  return std::fabs(zx::Pointer::x() - centre.x) <= image->width * std::fabs(scale.x) / 2 &&
         std::fabs(zx::Pointer::y() - centre.y) <= image->height * std::fabs(scale.y) / 2;
}

void TouchButton::Press() {
  pressed_ = true;
  driven_ = true;
  InputManager* input = InputManager::instance.get();
  if (!input) return;
  if (action == INPUTACTION::DEFEND)
    input->OnDefendButtonPress(true);
  else
    input->CombatInputEvent(action);
}

void TouchButton::Release() {
  // Remembered so that releasing an idle button sends no defend release.
  const bool wasPressed = pressed_;
  pressed_ = false;
  driven_ = false;
  InputManager* input = InputManager::instance.get();
  if (wasPressed && input && action == INPUTACTION::DEFEND) input->OnDefendButtonPress(false);
}

ZX_REGISTER(TouchButton) {
  ZX_FIELD(TouchButton, action);
  ZX_METHOD(TouchButton, Press);
  ZX_METHOD(TouchButton, Release);
  ZX_METHOD(TouchButton, IsPressed);
}
