#include "platform/time/IcuApi.h"

#include <mutex>

#include "platform/core/SharedLibrary.h"

namespace zx {

bool IcuApi::Load(const std::string& path, IcuApi& api, std::string& error) {
  SharedLibrary module = SharedLibrary::Open(path);
  const bool bound = module.loaded() && module.Bind("zx_icu_make_culture", api.makeCulture) &&
                     module.Bind("zx_icu_unsafe_in_address", api.unsafeInAddress) &&
                     module.Bind("zx_icu_next_code_point", api.nextCodePoint);
  if (!bound) error = "ICU could not be loaded: " + module.error();
  return bound;
}

const IcuApi* IcuApi::Get(std::string& error) {
  static IcuApi api;
  static std::string loadError;
  static bool ready = false;
  static std::once_flag once;
  std::call_once(once, [] { ready = Load(ZX_ICU_MODULE, api, loadError); });
  if (!ready) error = loadError;
  return ready ? &api : nullptr;
}

}  // namespace zx
