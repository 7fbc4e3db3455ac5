/*
 * Restart sets the time and Update runs it down to zero, both redrawing through Show; reaching
 * zero only blanks the label and notifies nothing.
 */
#include "level/PageCountdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/ClassDB.h"
#include "platform/core/Time.h"

void PageCountdown::Restart(float seconds) {
  remaining = seconds > 0 ? seconds : 0;
  Show();
}

void PageCountdown::Update() {
  if (remaining <= 0) return;
  remaining = std::max(0.0f, remaining - zx::Time::deltaTime());
  Show();
}

void PageCountdown::Show() {
  zx::Text* text = label.get();
  if (!text) return;
  // Rounding up keeps a number showing until time runs out: 1.2 s left shows 2, 0.3 s shows 1.
  text->text = remaining > 0 ? prefix + std::to_string(static_cast<int>(std::ceil(remaining))) : "";
}

ZX_REGISTER(PageCountdown) {
  ZX_FIELD(PageCountdown, label);
  ZX_FIELD(PageCountdown, prefix);
  ZX_FIELD(PageCountdown, remaining);
  ZX_METHOD(PageCountdown, Restart);
}
