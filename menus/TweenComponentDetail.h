#pragma once
#include <string>

#include "menus/TweenDirection.h"
#include "menus/TweenType.h"
#include "platform/core/Convert.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

// One moving part of a page: which object, how it enters and leaves, and its
// own timing. Set in the scene; a page runs its records in list order.
struct TweenComponentDetail {
  zx::ObjectRef tweenObj;
  // Kept for the scene's sake: moves always use the part's local coordinates.
  bool isLocal = false;
  TweenType tweenType = TweenType::moveTo;
  TweenDirection tweenDirection = TweenDirection::left;
  bool enableOnTween = false;
  float inDelay = 0;
  float outDelay = 0;
  float time = 0;
  bool useCustomDirection = false;
  float customDirection = 2048;
  int defaultDirection = 2048;

  // Starts the part's entrance or exit.
  void OnTween() const;
  void OnDeTween() const;
  // The part's off-screen local position.
  zx::Vec3 GetDirection() const;

private:
  void SetAnimatorIn(bool in) const;
};

// A record travels through the class database as a list of [name, value]
// pairs, as `get` shows it; reading one back sets the fields named in the
// list, and the others keep what the record held (the defaults, for a record
// of a list being written whole).
template <>
struct zx::ValueTraits<TweenComponentDetail> {
  static zx::Value To(const TweenComponentDetail& d);
  static bool From(const zx::Value& v, TweenComponentDetail& out, std::string& err);
};
