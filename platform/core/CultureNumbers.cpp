/*
 * Formats through the current engine's culture, falling back to a default-constructed Culture when
 * no engine exists.
 */
#include "platform/core/CultureNumbers.h"

#include "platform/core/Engine.h"

namespace zx {

std::string CultureNumbers::Grouped(std::int64_t value, int minimumDigits) {
  if (const Engine* engine = Engine::Current()) return engine->culture().FormatGrouped(value, minimumDigits);
  return Culture().FormatGrouped(value, minimumDigits);
}

}  // namespace zx
