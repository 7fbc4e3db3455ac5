#pragma once
#include <cmath>
#include <cstdint>

namespace zx {

struct TimeState {
  double time = 0, delta = 0, unscaledTime = 0, unscaledDelta = 0, timeScale = 1, accumulator = 0;
  std::uint64_t frame = 0, physicsSteps = 0;
  int stepsThisFrame = 0;
  bool inFixedStep = false;
  bool backlogDropped = false;  // said once per run
};

// The engine's clocks. Game (scaled) time advances by the frame time times
// the time scale; unscaled time by the real frame time. Physics steps of
// fixedDeltaTime are taken from scaled time, so a time scale of 0 stops
// both scaled waits and physics.
//
// A frame takes at most kMaxPhysicsStepsPerFrame steps: a long stall or a
// huge scale would otherwise make the frame chase its backlog forever. The
// scaled time beyond the cap is dropped from physics (logged once per run).
class Time {
public:
  static constexpr double kFixedDeltaTime = 0.02;
  // Two seconds of scaled time: every step of a 1/60 s frame at the highest scale.
  static constexpr int kMaxPhysicsStepsPerFrame = 100;
  static constexpr double kMaxTimeScale = 100;

  static float time() { return static_cast<float>(s_.time); }
  static double timeExact() { return s_.time; }
  static float deltaTime() { return s_.inFixedStep ? static_cast<float>(kFixedDeltaTime) : static_cast<float>(s_.delta); }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static double unscaledTimeExact() { return s_.unscaledTime; }
  static float unscaledDeltaTime() { return static_cast<float>(s_.unscaledDelta); }
  static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
  static float timeScale() { return static_cast<float>(s_.timeScale); }
  // Whether `scale` is a time scale SetTimeScale takes: a finite number up to kMaxTimeScale.
  static bool IsValidTimeScale(double scale) { return std::isfinite(scale) && scale <= kMaxTimeScale; }
  // A negative scale counts as 0 (paused). A scale that is not valid is refused
  // with a log line and the current one kept; the answer says which happened.
  static bool SetTimeScale(double scale);
  static std::uint64_t frameCount() { return s_.frame; }
  static std::uint64_t physicsStepCount() { return s_.physicsSteps; }

  // Frame loop only.
  static void Reset() { s_ = {}; }
  static void BeginFrame(double realDelta);
  // Takes one physics step off the accumulator; false when none is due.
  static bool BeginPhysicsStep();
  static void EndPhysicsStep() { s_.inFixedStep = false; }

private:
  static void DropPhysicsBacklog();

  static inline TimeState s_{};
};

}  // namespace zx
