/*
 * Fills a table of function pointers from the ICU module, either from a given path or once for the
 * process through LoadedOnce.
 */
#include "platform/time/IcuApi.h"

#include "platform/core/SharedLibrary.h"

namespace zx {

bool IcuApi::Load(const std::string& path, IcuApi& api, std::string& error) {
  SharedLibrary module = SharedLibrary::Open(path);
  // The chain stops at the first failure, so the pointers after it keep their earlier values.
  const bool bound = module.loaded() && module.Bind("zx_icu_make_culture", api.makeCulture) &&
                     module.Bind("zx_icu_unsafe_in_address", api.unsafeInAddress) &&
                     module.Bind("zx_icu_next_code_point", api.nextCodePoint);
  if (!bound) error = "ICU could not be loaded: " + module.error();
  return bound;
}

const IcuApi* IcuApi::Get(std::string& error) {
  return LoadedOnce<IcuApi>(
      error, [](IcuApi& api, std::string& failure) { return Load(ZX_ICU_MODULE, api, failure); });
}

}  // namespace zx
