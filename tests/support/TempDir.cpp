#include "tests/support/TempDir.h"

#include <unistd.h>

#include <random>
#include <system_error>

namespace zx::testsupport {
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device entropy;
  std::error_code ec;
  for (;;) {
    path_ = fs::temp_directory_path() /
            ("zx-test-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
    if (fs::create_directory(path_, ec)) return;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // Tests make parts of the tree read-only; open them up again so it can go.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ec))
    if (entry.is_directory(ec)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

}  // namespace zx::testsupport
