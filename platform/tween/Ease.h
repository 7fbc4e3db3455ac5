#pragma once
#include <optional>
#include <string>

namespace zx {

// Easing curves of the tweening package, by name as scenes and code use them.
enum class Ease { Linear, InCirc, OutCirc, InSine, OutSine, InOutSine, InQuad, OutQuad, OutBack, Bounce };

// f(t) for the elapsed fraction t in [0, 1]; f(0) = 0 and f(1) = 1.
float Evaluate(Ease ease, float t);
// "linear", "easeInCirc", "easeOutCirc", "easeInSine", "easeOutSine", "easeInOutSine",
// "easeInQuad", "easeOutQuad", "easeOutBack", "bounce".
std::optional<Ease> EaseFromName(const std::string& name);

}  // namespace zx
