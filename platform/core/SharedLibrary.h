#pragma once
#include <mutex>
#include <string>

namespace zx {

// A system library opened when it is first needed instead of at start: a
// start that never uses it does not pay for loading it and every library it
// pulls in. The library stays loaded for the rest of the process (some, such
// as GLib's, do not support being unloaded).
//
//   SharedLibrary curl = SharedLibrary::Open("libcurl.so.4");
//   auto* init = curl.Symbol<decltype(curl_easy_init)>("curl_easy_init");
//   if (!init) Log::Write(curl.error());
class SharedLibrary {
public:
  // Opens `name` (a soname, found the way the loader finds a linked library).
  // Never throws: a library that cannot be opened leaves error() set.
  static SharedLibrary Open(const std::string& name);

  bool loaded() const { return handle_ != nullptr; }
  const std::string& name() const { return name_; }
  // Why the library or the last symbol asked for could not be had; empty otherwise.
  const std::string& error() const { return error_; }

  // The function `symbol` of the library (or of one it links), null (with
  // error() set) when the library is not loaded or lacks it.
  template <class Function>
  Function* Symbol(const char* symbol) {
    return reinterpret_cast<Function*>(Address(symbol));
  }
  // Puts the function `symbol` in `slot`; false (with error() set) when it cannot be had.
  template <class Function>
  bool Bind(const char* symbol, Function*& slot) {
    slot = Symbol<Function>(symbol);
    return slot != nullptr;
  }

private:
  void* Address(const char* symbol);

  std::string name_;
  void* handle_ = nullptr;
  std::string error_;
};

// The table of functions `Api` that `make(api, error)` fills from a library,
// made once for the whole process on first use, from whichever thread asks
// first. Null, with `error` set to why, when making it failed; it is not
// tried again. Each caller's `make` (a lambda of its own) has its own table.
template <class Api, class Make>
const Api* LoadedOnce(std::string& error, Make make) {
  static Api api;
  static std::string failure;
  static bool ready = false;
  static std::once_flag once;
  std::call_once(once, [&] { ready = make(api, failure); });
  if (!ready) error = failure;
  return ready ? &api : nullptr;
}

}  // namespace zx
