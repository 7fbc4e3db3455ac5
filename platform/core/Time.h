#pragma once
#include <cstdint>

namespace zx {

struct TimeState {
  double time = 0, delta = 0, unscaledTime = 0, unscaledDelta = 0, timeScale = 1, accumulator = 0;
  std::uint64_t frame = 0, physicsSteps = 0;
  bool inFixedStep = false;
};

// The engine's clocks. Game (scaled) time advances by the frame time times
// the time scale; unscaled time by the real frame time. Physics steps of
// fixedDeltaTime are taken from scaled time, so a time scale of 0 stops
// both scaled waits and physics.
class Time {
public:
  static constexpr double kFixedDeltaTime = 0.02;

  static float time() { return static_cast<float>(s_.time); }
  static double timeExact() { return s_.time; }
  static float deltaTime() { return s_.inFixedStep ? static_cast<float>(kFixedDeltaTime) : static_cast<float>(s_.delta); }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static double unscaledTimeExact() { return s_.unscaledTime; }
  static float unscaledDeltaTime() { return static_cast<float>(s_.unscaledDelta); }
  static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
  static float timeScale() { return static_cast<float>(s_.timeScale); }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  static std::uint64_t frameCount() { return s_.frame; }
  static std::uint64_t physicsStepCount() { return s_.physicsSteps; }

  // Frame loop only.
  static void Reset() { s_ = {}; }
  static void BeginFrame(double realDelta);
  // Takes one physics step off the accumulator; false when none is due.
  static bool BeginPhysicsStep();
  static void EndPhysicsStep() { s_.inFixedStep = false; }

private:
  static inline TimeState s_{};
};

}  // namespace zx
