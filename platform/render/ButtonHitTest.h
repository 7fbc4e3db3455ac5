#pragma once
#include <vector>

#include "platform/render/UiDrawList.h"

namespace zx {

class Button;

// Which button a tap at a canvas point reaches. The top-most image under the
// point takes the tap, for the button on its object or above it up to the
// canvas, so a panel drawn over a button shields it. Labels take the tap only
// for a button above them; otherwise it passes through to what lies below.
class ButtonHitTest {
public:
  // Null when the tap reaches no button.
  static Button* Find(const std::vector<UiDrawList::Entry>& entries, float canvasX, float canvasY);

private:
  static Button* ButtonOf(const GameObject& object);
};

}  // namespace zx
