#pragma once
#include <sqlite3.h>

#include <string>

namespace zx::prefstest {

// A plain SQLite connection for tests that need to shape a file by hand or
// hold a lock on it the way another process would.
class RawDatabase {
public:
  explicit RawDatabase(const std::string& path);
  ~RawDatabase();
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // Runs `sql`; returns SQLite's error message, empty when it worked.
  std::string Exec(const std::string& sql);

private:
  sqlite3* db_ = nullptr;
};

}  // namespace zx::prefstest
