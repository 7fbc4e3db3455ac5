/*
 * Slides a door leaf between its closed place and that place plus openOffset. OpenDoor starts the
 * opening, and Update then carries the door through open, waiting and closing by itself. Both
 * directions share one move, described by its start, target and duration, with openness_ running
 * from 0 to 1 as the leaf's progress. Time comes from the scaled clock, so a time scale of 0
 * freezes the door.
 */
#include "platform/doors/SlidingDoor.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace zx {

// Taken in the parent's space, so the door follows a moving parent.
void SlidingDoor::Awake() { closedPosition_ = transform().localPosition; }

void SlidingDoor::OpenDoor() {
  // Refreshed on every call, so calling again while the door stands open prolongs the wait. A
  // closing door turns round from where it is.
  waitLeft_ = std::max(0.0f, waitTime);
  if (state_ == State::Opening || state_ == State::Open) return;
  Sound::PlayClipAtPoint(openSound, transform().position());
  BeginMove(State::Opening, 1, openTime);
}

void SlidingDoor::BeginMove(State moving, float target, float fullTime) {
  state_ = moving;
  moveFrom_ = openness_;
  moveTo_ = target;
  // A leaf that is part of the way there gets there in the matching share of the time.
  moveTime_ = std::max(0.0f, fullTime) * std::fabs(target - openness_);
  moveElapsed_ = 0;
}

void SlidingDoor::Update() {
  const float dt = Time::deltaTime();
  switch (state_) {
    case State::Closed:
      return;
    case State::Open:
      waitLeft_ -= dt;
      if (waitLeft_ > 0) return;
      Sound::PlayClipAtPoint(closeSound, transform().position());
      BeginMove(State::Closing, 0, closeTime);
      return;
    case State::Opening:
    case State::Closing: {
      moveElapsed_ += dt;
      // A move of no length counts as finished at once, which also avoids dividing by zero.
      const float t = moveTime_ > 0 ? std::min(1.0f, moveElapsed_ / moveTime_) : 1.0f;
      const Ease ease = state_ == State::Opening ? openEase : closeEase;
      openness_ = moveFrom_ + (moveTo_ - moveFrom_) * Evaluate(ease, t);
      Place();
      if (t < 1) return;
      openness_ = moveTo_;
      state_ = state_ == State::Opening ? State::Open : State::Closed;
      return;
    }
  }
}

void SlidingDoor::Place() { transform().localPosition = closedPosition_ + openOffset * openness_; }

ZX_REGISTER(SlidingDoor) {
  c.field("openOffset", &SlidingDoor::openOffset);
  c.field("openTime", &SlidingDoor::openTime);
  c.field("closeTime", &SlidingDoor::closeTime);
  c.field("waitTime", &SlidingDoor::waitTime);
  c.field("openSound", &SlidingDoor::openSound);
  c.field("closeSound", &SlidingDoor::closeSound);
  c.method("OpenDoor", &SlidingDoor::OpenDoor);
  c.property("isOpen", [](SlidingDoor& door) { return door.IsOpen(); });
  c.property("isClosed", [](SlidingDoor& door) { return door.IsClosed(); });
  c.property("openness", [](SlidingDoor& door) { return door.Openness(); });
}

}  // namespace zx
