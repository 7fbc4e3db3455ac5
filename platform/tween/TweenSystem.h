#pragma once
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Ids.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace zx {

// Runs the tweens of the tweening package each frame, after the components'
// Update. Tweens of destroyed objects are dropped.
class TweenSystem : public FrameSystem {
public:
  enum class Property { LocalPosition, WorldPosition, LocalScale };

  // The running engine's tween system, added on first use; null without an engine.
  static TweenSystem* Get();

  void Add(ObjectId object, Property property, Vec3 to, float time, float delay, Ease ease);
  void Cancel(ObjectId object);
  bool IsTweening(ObjectId object) const;
  std::size_t Count() const { return tweens_.size(); }

  void OnUpdate() override;

private:
  struct Entry {
    ObjectId object;
    Property property;
    Vec3 from, to;
    double startTime;  // game time at which the delay ends
    float duration;
    Ease ease;
    bool started = false;
  };
  static bool SameChannel(Property a, Property b);
  std::vector<Entry> tweens_;
};

}  // namespace zx
