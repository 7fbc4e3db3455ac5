/*
 * Opens libcurl by name at run time and fills a table of function pointers from it. Get goes
 * through LoadedOnce, whose callback loads the table first and then starts libcurl through it.
 */
#include "platform/net/CurlApi.h"

#include "platform/core/SharedLibrary.h"

#ifndef ZX_CURL_LIBRARY
#define ZX_CURL_LIBRARY "libcurl.so.4"
#endif

namespace zx {
bool CurlApi::Load(const std::string& name, CurlApi& api, std::string& error) {
  SharedLibrary library = SharedLibrary::Open(name);
  // The chain stops at the first missing piece, so a failed load can leave the table partly
  // filled, and `api` may be used only when this returns true.
  const bool bound = library.loaded() && library.Bind("curl_global_init", api.global_init) &&
                     library.Bind("curl_easy_init", api.easy_init) &&
                     library.Bind("curl_easy_setopt", api.easy_setopt) &&
                     library.Bind("curl_easy_getinfo", api.easy_getinfo) &&
                     library.Bind("curl_easy_cleanup", api.easy_cleanup) &&
                     library.Bind("curl_easy_strerror", api.easy_strerror) &&
                     library.Bind("curl_multi_init", api.multi_init) &&
                     library.Bind("curl_multi_add_handle", api.multi_add_handle) &&
                     library.Bind("curl_multi_remove_handle", api.multi_remove_handle) &&
                     library.Bind("curl_multi_perform", api.multi_perform) &&
                     library.Bind("curl_multi_info_read", api.multi_info_read) &&
                     library.Bind("curl_multi_poll", api.multi_poll) &&
                     library.Bind("curl_multi_wakeup", api.multi_wakeup) &&
                     library.Bind("curl_multi_cleanup", api.multi_cleanup);
  if (!bound) error = "libcurl could not be loaded: " + library.error();
  return bound;
}

const CurlApi* CurlApi::Get(std::string& error) {
  return LoadedOnce<CurlApi>(error, [](CurlApi& api, std::string& failure) {
    if (!Load(ZX_CURL_LIBRARY, api, failure)) return false;
    // Runs after Load because global_init is itself one of the table's pointers. A failure here
    // gets a reason of its own, apart from the loading errors.
    if (api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) return true;
    failure = "libcurl could not start";
    return false;
  });
}

}  // namespace zx
