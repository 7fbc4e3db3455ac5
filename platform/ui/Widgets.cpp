// Class registrations of the data-only interface widgets.
#include "platform/core/ClassDB.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Text.h"

namespace zx {

ZX_REGISTER(Widget) {
  c.field("width", &Widget::width);
  c.field("height", &Widget::height);
  c.field("color", &Widget::color);
}
ZX_REGISTER(Canvas) { c.field("sortOrder", &Canvas::sortOrder); }
ZX_REGISTER(Image) {
  c.base<Widget>();
  c.field("sprite", &Image::sprite);
}
ZX_REGISTER(FillBar) {
  c.base<Image>();
  c.field("fillAmount", &FillBar::fillAmount);
}
ZX_REGISTER(Text) {
  c.base<Widget>();
  c.field("text", &Text::text);
  c.field("fontSize", &Text::fontSize);
}

}  // namespace zx
