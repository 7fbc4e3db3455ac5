/*
 * Keeps the pointer in one static state that Press and Release change at once; the went-down and
 * went-up flags stay until BeginFrame, so it has to come before the frame's feeding.
 */
#include "platform/input/Pointer.h"

namespace zx {

Pointer::State& Pointer::S() {
  static State state;
  return state;
}

float Pointer::x() { return S().x; }
float Pointer::y() { return S().y; }
bool Pointer::held() { return S().held; }
bool Pointer::wentDown() { return S().down; }
bool Pointer::wentUp() { return S().up; }

void Pointer::MoveTo(float canvasX, float canvasY) {
  S().x = canvasX;
  S().y = canvasY;
}

void Pointer::Press() {
  if (!S().held) S().down = true;
  S().held = true;
}

void Pointer::Release() {
  if (S().held) S().up = true;
  S().held = false;
}

void Pointer::BeginFrame() {
  S().down = false;
  S().up = false;
}

void Pointer::Reset() { S() = State{}; }

}  // namespace zx
