// Class registrations of the data-only interface widgets.
#include "platform/core/ClassDB.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Text.h"

namespace zx {

ZX_REGISTER(Widget) {
  ZX_FIELD(Widget, width);
  ZX_FIELD(Widget, height);
  ZX_FIELD(Widget, color);
}
ZX_REGISTER(Canvas) { ZX_FIELD(Canvas, sortOrder); }
// Only the picture name is added to Widget; look and the pixel rectangle are not registered.
ZX_REGISTER(Image) {
  c.base<Widget>();
  ZX_FIELD(Image, sprite);
}
// Its base is Image, whose base is Widget, so the chain ends at the shared size and colour.
ZX_REGISTER(FillBar) {
  c.base<Image>();
  ZX_FIELD(FillBar, fillAmount);
}
ZX_REGISTER(Text) {
  c.base<Widget>();
  ZX_FIELD(Text, text);
  ZX_FIELD(Text, fontSize);
}

}  // namespace zx
