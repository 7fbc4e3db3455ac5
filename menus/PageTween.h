#pragma once
#include <vector>

#include "menus/TweenComponentDetail.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// A page of the menu: brings all its moving parts on or off screen with one
// call. What moves, and how, is the page's record list set in the scene.
class PageTween : public zx::Component {
public:
  std::vector<TweenComponentDetail> tweeContents;

  void TweenPage();
  void DeTweenPage();
  // Activates one part `inDelay` seconds from now (at the start of its entrance).
  zx::Routine EnableTweenObj(zx::ObjectRef tweenObj, float inDelay);
};
