/*
 * Creates the empty objects that a tweened page moves and records each one, with its timing, in
 * the page's tween list. Slide and Pop only choose the kind of tween; both hand over to Add, which
 * places the object and stores the record.
 */
#include "scenes/PageParts.h"

#include "platform/core/Transform.h"

// Members initialise in declaration order, so root_ has to stay declared before page_, which is a
// component added to it.
PageParts::PageParts(zx::World& world, zx::GameObject& canvas, const std::string& name)
    : world_(world), root_(world.CreateObject(name, &canvas)), page_(root_.AddComponent<PageTween>()) {
  root_.SetActive(false);
}

zx::GameObject& PageParts::Slide(const std::string& name, TweenDirection side, float inDelay, float time,
                                 float outDelay) {
  TweenComponentDetail part;
  part.tweenType = TweenType::moveTo;
  part.tweenDirection = side;
  return Add(name, part, inDelay, time, outDelay, {0, 0, 0});
}

zx::GameObject& PageParts::Pop(const std::string& name, float x, float y, float inDelay, float time,
                               float outDelay) {
  TweenComponentDetail part;
  part.tweenType = TweenType::scaleTo;
  return Add(name, part, inDelay, time, outDelay, {x, y, 0});
}

zx::GameObject& PageParts::Add(const std::string& name, TweenComponentDetail part, float inDelay, float time,
                               float outDelay, zx::Vec3 position) {
  zx::GameObject& object = world_.CreateObject(name, &root_);
  part.tweenObj = object;
  part.inDelay = inDelay;
  part.outDelay = outDelay;
  part.time = time;
  // Parked where the page's exit leaves it.
  if (part.tweenType == TweenType::moveTo) {
    // `position` goes unused for a slide; the start comes from the part's own direction.
    object.transform().localPosition = part.GetDirection();
  } else {
    object.transform().localPosition = position;
    object.transform().localScale = zx::Vec3::Zero();
  }
  // The list gets a copy, so the part's fields must be set before this.
  page_.tweeContents.push_back(part);
  return object;
}
