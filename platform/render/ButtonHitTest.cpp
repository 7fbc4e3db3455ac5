/*
 * Walks the draw list from its last entry back and stops at the first widget under the point that
 * leads to an enabled button or is an image.
 */
#include "platform/render/ButtonHitTest.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace zx {

Button* ButtonHitTest::Find(const std::vector<UiDrawList::Entry>& entries, float canvasX, float canvasY) {
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (!it->rect.Contains(canvasX, canvasY)) continue;
    Button* button = ButtonOf(it->widget->gameObject());
    if (button || dynamic_cast<const Image*>(it->widget)) return button;
  }
  return nullptr;
}

Button* ButtonHitTest::ButtonOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    // The nearest button decides: a disabled one ends the climb with null, even if an enabled one
    // sits farther up.
    if (auto* button = o->GetComponent<Button>()) return button->enabled() ? button : nullptr;
    if (o->GetComponent<Canvas>()) break;  // buttons of an outer canvas are not this widget's
  }
  return nullptr;
}

}  // namespace zx
