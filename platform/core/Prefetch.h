#pragma once
#include <cstddef>

namespace zx {

// Asks the processor to start loading the first `lines` cache lines of a
// record a walk will reach soon, so that the walk does not wait for each
// record in turn once a crowd's records no longer fit the cache. A hint only:
// any address, null included, is safe.
inline void PrefetchLines(const void* record, int lines) {
  const char* at = static_cast<const char*>(record);
  for (int line = 0; line < lines; ++line) __builtin_prefetch(at + 64 * line);
}

}  // namespace zx
