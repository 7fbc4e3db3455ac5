/*
 * Makes the two scroll offsets reachable by name as plain fields.
 */
#include "platform/ui/ScrollContent.h"

#include "platform/core/ClassDB.h"

namespace zx {

ZX_REGISTER(ScrollContent) {
  ZX_FIELD(ScrollContent, anchoredX);
  ZX_FIELD(ScrollContent, anchoredY);
}

}  // namespace zx
