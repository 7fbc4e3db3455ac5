#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace zx::bench {

// A preference file name under the system temp directory; the file and
// SQLite's side files are removed when this goes.
class TempPrefsFile {
public:
  TempPrefsFile()
      : path_((std::filesystem::temp_directory_path() /
               ("zx-bench-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(serial_++) + ".db"))
                  .string()) {}
  ~TempPrefsFile() {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix, ec);
  }
  TempPrefsFile(const TempPrefsFile&) = delete;
  TempPrefsFile& operator=(const TempPrefsFile&) = delete;

  const std::string& path() const { return path_; }

private:
  static inline int serial_ = 0;
  std::string path_;
};

}  // namespace zx::bench
