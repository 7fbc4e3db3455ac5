/*
 * Wraps one SQLite handle for its whole lifetime and turns sqlite3_exec's result into a string
 * that tests can compare with an empty one.
 */
#include "tests/platform/prefs/RawDatabase.h"

namespace zx::prefstest {

RawDatabase::RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &db_); }

RawDatabase::~RawDatabase() { sqlite3_close(db_); }

std::string RawDatabase::Exec(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return "";
  std::string message = error ? error : "unknown error";
  sqlite3_free(error);
  return message;
}

}  // namespace zx::prefstest
