#pragma once
#include <string>

#include "menus/PageTween.h"
#include "menus/TweenDirection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

// Builds one tweened page: an inactive root with a PageTween, and the parts
// that the page tweens in and out. Parts are empty objects that widgets are
// placed in; each starts where the page's exit leaves it (off screen, or
// scaled to 0), so nothing of a page can be pressed before it was first
// tweened in.
class PageParts {
public:
  PageParts(zx::World& world, zx::GameObject& canvas, const std::string& name);

  PageTween& page() { return page_; }
  zx::GameObject& root() { return root_; }

  // A part that slides in from `side` to the canvas centre.
  zx::GameObject& Slide(const std::string& name, TweenDirection side, float inDelay, float time,
                        float outDelay = 0);

  // A part that grows in at (x, y) from nothing.
  zx::GameObject& Pop(const std::string& name, float x, float y, float inDelay, float time, float outDelay = 0);

private:
  zx::GameObject& Add(const std::string& name, TweenComponentDetail part, float inDelay, float time,
                      float outDelay, zx::Vec3 position);

  zx::World& world_;
  zx::GameObject& root_;
  PageTween& page_;
};
