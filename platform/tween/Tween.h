#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace zx {

// The tweening package: move or scale an object to a target over a time,
// after a delay, with an easing, in scaled game time.
//
// Rule for overlapping requests: the latest request for an object's property
// (position or scale) wins. Asking for a new move drops any earlier move of
// that object at once, whether it was still waiting out its delay or already
// running; the new move starts from wherever the object is when its own
// delay ends. So a page tweened in during its exit always ends shown. A move
// and a scale of the same object run independently.
class Tween {
public:
  static void MoveLocal(GameObject& object, Vec3 to, float time, float delay = 0, Ease ease = Ease::InCirc);
  static void Move(GameObject& object, Vec3 worldTo, float time, float delay = 0, Ease ease = Ease::InCirc);
  static void ScaleTo(GameObject& object, Vec3 to, float time, float delay = 0, Ease ease = Ease::InCirc);
  // Drops every tween of the object; it stays where it is.
  static void Cancel(GameObject& object);
  static bool IsTweening(const GameObject& object);
  static std::size_t ActiveCount();
};

}  // namespace zx
