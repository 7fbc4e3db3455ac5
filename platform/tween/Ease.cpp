/*
 * Maps an elapsed fraction to an eased one, and curve names to their enum values. Evaluate clamps
 * its input before choosing a formula.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <utility>

namespace zx {
namespace {
constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at 1, with low points at 0.75, 0.9375 and 0.984375 between them. At t =
// 2/2.75 the second gives 7.5625 * (0.5/2.75)^2 + 0.75 = 1.
float BounceOut(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  // Outside 0 to 1 the circular curves would take the root of a negative number and give NaN.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // Passes 1 before settling: t = 0.5 gives about 1.088.
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::Bounce: return BounceOut(t);
  }
  return t;
}

std::optional<Ease> EaseFromName(const std::string& name) {
  static const std::pair<const char*, Ease> kNames[] = {
      {"linear", Ease::Linear},       {"easeInCirc", Ease::InCirc},     {"easeOutCirc", Ease::OutCirc},
      {"easeInSine", Ease::InSine},   {"easeOutSine", Ease::OutSine},   {"easeInOutSine", Ease::InOutSine},
      {"easeInQuad", Ease::InQuad},   {"easeOutQuad", Ease::OutQuad},   {"easeOutBack", Ease::OutBack},
      {"bounce", Ease::Bounce},
  };
  for (const auto& [n, e] : kNames)
    if (name == n) return e;
  // Names match exactly, case included.
  return std::nullopt;
}

}  // namespace zx
