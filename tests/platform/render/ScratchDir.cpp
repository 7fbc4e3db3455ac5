/*
 * Makes a uniquely named directory with mkdtemp and removes it in the destructor; path_ stays
 * empty if making it failed, and then nothing is removed.
 */
#include "tests/platform/render/ScratchDir.h"

#include <stdlib.h>

#include <system_error>

namespace zx::rendertest {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zx-render-XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace zx::rendertest
