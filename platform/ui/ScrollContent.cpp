#include "platform/ui/ScrollContent.h"

#include "platform/core/ClassDB.h"

namespace zx {

ZX_REGISTER(ScrollContent) {
  c.field("anchoredX", &ScrollContent::anchoredX);
  c.field("anchoredY", &ScrollContent::anchoredY);
}

}  // namespace zx
