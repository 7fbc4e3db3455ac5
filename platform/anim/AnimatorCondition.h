#pragma once
#include <string>

namespace zx {

// One test of an animator parameter. A trigger condition holds while the
// trigger is set and consumes it when its transition is taken.
struct AnimatorCondition {
  enum class Kind { Trigger, BoolTrue, BoolFalse, FloatGreater, FloatLess, IntEquals, IntNotEqual, IntGreater, IntLess };

  Kind kind = Kind::Trigger;
  std::string parameter;
  float threshold = 0;  // float and integer tests
};

}  // namespace zx
