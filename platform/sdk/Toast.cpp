/*
 * Adds a non-empty text as a "toast" record and registers Show with ClassDB.
 */
#include "platform/sdk/Toast.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Records.h"

namespace zx {

void Toast::Show(const std::string& text) {
  if (!text.empty()) Records::Add("toast", text);
}

ZX_REGISTER(Toast) { ZX_METHOD(Toast, Show); }

}  // namespace zx
