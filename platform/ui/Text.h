#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace zx {

// A text label, drawn centred in its box.
class Text : public Widget {
public:
  enum class Align { Left, Center, Right };
  std::string text;
  int fontSize = 24;
  bool bold = false;
  Align align = Align::Center;

  Text() { color = {1, 1, 1, 1}; }
  Value Present() const override { return Value(text); }
};

}  // namespace zx
