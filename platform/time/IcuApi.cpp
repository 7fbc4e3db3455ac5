#include "platform/time/IcuApi.h"

#include <mutex>

#include "platform/core/SharedLibrary.h"

namespace zx {

const IcuApi* IcuApi::Get(std::string& error) {
  static IcuApi api;
  static std::string loadError;
  static bool ready = false;
  static std::once_flag once;
  std::call_once(once, [] {
    SharedLibrary module = SharedLibrary::Open(ZX_ICU_MODULE);
    ready = module.loaded() && module.Bind("zx_icu_make_culture", api.makeCulture) &&
            module.Bind("zx_icu_unsafe_in_address", api.unsafeInAddress) &&
            module.Bind("zx_icu_next_code_point", api.nextCodePoint);
    if (!ready) loadError = "ICU could not be loaded: " + module.error();
  });
  if (!ready) error = loadError;
  return ready ? &api : nullptr;
}

}  // namespace zx
