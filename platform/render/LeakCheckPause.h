#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ZX_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZX_LEAK_CHECKS 1
#endif
#endif

#ifdef ZX_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace zx {

// Leak checks stand aside while the system's graphics stack starts: display
// drivers keep allocations for the life of the process and are unloaded
// before the leak report, which then cannot even name them. Our own code
// stays checked. Does nothing in builds without the sanitizer.
class LeakCheckPause {
public:
#ifdef ZX_LEAK_CHECKS
  LeakCheckPause() { __lsan_disable(); }
  ~LeakCheckPause() { __lsan_enable(); }
#else
  // User-provided, so a scope's pause is not reported as an unused variable.
  LeakCheckPause() {}
  ~LeakCheckPause() {}
#endif
  LeakCheckPause(const LeakCheckPause&) = delete;
  LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

}  // namespace zx
