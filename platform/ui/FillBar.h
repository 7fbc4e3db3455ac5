#pragma once
#include "platform/core/Math.h"
#include "platform/ui/Image.h"

namespace zx {

// An image filled from the left to `fillAmount` (0 to 1).
class FillBar : public Image {
public:
  float fillAmount = 1;
  Color backColor{0.15f, 0.15f, 0.15f, 0.8f};

  void SetFill(float amount) { fillAmount = Clamp01(amount); }
  Value Present() const override { return Value(fillAmount); }
};

}  // namespace zx
