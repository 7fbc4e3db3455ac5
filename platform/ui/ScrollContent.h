#pragma once
#include "platform/core/Component.h"

namespace zx {

// The moving content of a scroll list: its anchored position (canvas units)
// is the scroll offset; the list's viewport clips it.
class ScrollContent : public Component {
public:
  float anchoredX = 0;
  float anchoredY = 0;

  void SetAnchoredPosition(float x, float y) { anchoredX = x, anchoredY = y; }
};

}  // namespace zx
