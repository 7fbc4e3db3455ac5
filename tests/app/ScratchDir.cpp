/*
 * Makes a uniquely named temp directory and later removes its whole tree; when mkdtemp fails,
 * path_ stays empty and nothing is removed.
 */
#include "tests/app/ScratchDir.h"

#include <stdlib.h>

#include <system_error>

namespace zx::apptest {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zx-app-test-XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace zx::apptest
