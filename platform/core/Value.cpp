/*
 * Names a Value's kind from its variant index, so the cases must keep the order of Value::Storage.
 */
#include "platform/core/Value.h"

namespace zx {

const char* Value::KindName() const {
  switch (data.index()) {
    case 0: return "nothing";
    case 1: return "boolean";
    case 2: return "integer";
    case 3: return "number";
    case 4: return "string";
    case 5: return "vector";
    case 6: return "object";
    case 7: return "component";
    default: return "list";
  }
}

}  // namespace zx
