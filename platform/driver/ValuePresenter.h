#pragma once
#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace zx {

// How the driver shows a value: plain values as they are, vectors as
// [x, y, z], a scene object as whether it is active (false once gone), a
// component as what it presents (a label's text, an image's picture, a bar's
// fill, else whether its object is active), lists item by item.
class ValuePresenter {
public:
  static nlohmann::json Present(const Value& value);
  // Numbers that were single-precision floats read as their shortest decimal
  // (0.1f as 0.1, not 0.100000001); other numbers stay as they are.
  static double TidyNumber(double number);
  static nlohmann::json TidyJsonNumber(double number);
};

}  // namespace zx
