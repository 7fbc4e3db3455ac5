#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace zx {
namespace {
std::string LastLoaderError(const std::string& fallback) {
  const char* text = dlerror();
  return text ? text : fallback;
}
}  // namespace

SharedLibrary SharedLibrary::Open(const std::string& name) {
  SharedLibrary library;
  library.name_ = name;
  // Every symbol bound now, so a broken library fails here rather than at a later call.
  library.handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library.handle_) library.error_ = LastLoaderError(name + " could not be loaded");
  return library;
}

void* SharedLibrary::Address(const char* symbol) {
  if (!handle_) return nullptr;
  dlerror();  // clears an earlier error, so the one read below is this lookup's
  void* address = dlsym(handle_, symbol);
  if (!address) error_ = LastLoaderError(name_ + " has no " + symbol);
  return address;
}

}  // namespace zx
