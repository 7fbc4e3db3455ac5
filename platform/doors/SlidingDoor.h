#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace zx {

// A door leaf that slides open by `openOffset` (in its parent's space) from
// where the scene put it, with its own easing and sound, stays open for
// `waitTime` seconds and then slides shut again. Everything runs in scaled
// time, so a paused game holds the door where it is.
//
// OpenDoor on a closed or closing door slides it open from wherever it is (in
// the share of `openTime` that the remaining way takes) and plays
// `openSound`; on an opening or open door it only starts the wait afresh, so
// a door that keeps being asked stays open. Closing plays `closeSound`.
class SlidingDoor : public Component {
public:
  enum class State { Closed, Opening, Open, Closing };

  Vec3 openOffset{0, 2, 0};
  float openTime = 0.5f;
  float closeTime = 0.8f;
  float waitTime = 2;
  Ease openEase = Ease::OutSine;
  Ease closeEase = Ease::InOutSine;
  std::string openSound = "DoorOpen";
  std::string closeSound = "DoorClose";

  void OpenDoor();
  State state() const { return state_; }
  bool IsOpen() const { return state_ == State::Open; }
  bool IsClosed() const { return state_ == State::Closed; }
  // How far open the leaf is: 0 closed, 1 fully open (after the easing).
  float Openness() const { return openness_; }

  void Awake() override;
  void Update() override;

private:
  void BeginMove(State moving, float target, float fullTime);
  void Place();

  State state_ = State::Closed;
  Vec3 closedPosition_{};
  float openness_ = 0;
  // The move under way: from `moveFrom_` to `moveTo_` openness over `moveTime_` seconds.
  float moveFrom_ = 0, moveTo_ = 0, moveTime_ = 0, moveElapsed_ = 0;
  float waitLeft_ = 0;
};

}  // namespace zx
