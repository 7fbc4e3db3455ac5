#pragma once
#include <curl/curl.h>

#include <string>

namespace zx {

// The part of libcurl the web requests use, loaded on the first request
// rather than linked: libcurl brings some thirty libraries (TLS, Kerberos,
// LDAP, SSH, ...) whose loading would otherwise delay every start of the
// game, including the window's first frame, for a request that runs on a
// worker thread anyway.
struct CurlApi {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;

  // The process's one table, loaded and globally initialised on the first
  // call (from any thread); null, with `error` saying why, when libcurl or
  // one of these functions is missing. Later calls answer the same.
  static const CurlApi* Get(std::string& error);
  // Loads the table from the library `name` (not initialised, not kept).
  static bool Load(const std::string& name, CurlApi& api, std::string& error);
};

}  // namespace zx
