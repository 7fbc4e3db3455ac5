// The executable starts the game whatever it finds where its preference store
// should be, says what was wrong in one line, and keeps what it could: in a
// headless run and in the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace zx::apptest {
namespace {
namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> LinesContaining(const std::string& text, const std::string& part = "") {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

// What the game finds at the store's path, and what it should say and keep.
struct BadStore {
  const char* name;
  // Puts the bad thing at `path`; gives back what must still be there afterwards
  // (the moved-aside copy's bytes, say), or "" when there is nothing to keep.
  std::function<std::string(const std::string& path)> make;
  const char* said;        // part of the one line about the store
  const char* keptAs;      // where the original is kept, after the path; null: nowhere
  bool savesProgress;      // whether a fresh file store is running
};

// A real store of the game (one first launch), with its table page overwritten.
std::string DamagedStore(const std::string& path) {
  const auto first = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", path}, "launch\nadvance 1\nquit\n");
  if (first.status != 0) return "";
  std::string bytes = ReadBytes(path);
  for (std::size_t i = 4096; i < 8192 && i < bytes.size(); ++i) bytes[i] = '\xA5';
  WriteBytes(path, bytes);
  return bytes;
}

const BadStore kBadStores[] = {
    {"NotSqlite",
     [](const std::string& path) {
       WriteBytes(path, "Coins=5000\nLevel=9\n");
       return std::string("Coins=5000\nLevel=9\n");
     },
     "is unreadable (", ".corrupt-1", true},
    {"DamagedSqlite", DamagedStore, "is unreadable (integrity check failed", ".corrupt-1", true},
    {"EmptyFile",
     [](const std::string& path) {
       WriteBytes(path, "");
       return std::string();
     },
     "was an empty file; started a fresh store in it", nullptr, true},
    {"Directory",
     [](const std::string& path) {
       fs::create_directory(path);
       WriteBytes(path + "/keep.txt", "keep");
       return std::string("keep");
     },
     "is a directory, not a file; running from memory", "/keep.txt", false},
    // Nothing can be created under a regular file, not even by root.
    {"UnwritablePlace",
     [](const std::string& path) {
       const fs::path folder = fs::path(path).parent_path();
       fs::remove(folder);
       WriteBytes(folder.string(), "a file where a folder should be");
       return std::string("a file where a folder should be");
     },
     "cannot be written (", nullptr, false},
};

void PrintTo(const BadStore& store, std::ostream* out) { *out << store.name; }

class BadStoreStart : public ::testing::TestWithParam<BadStore> {
protected:
  void SetUp() override {
    fs::create_directory(dir_.File("data"));
    kept_ = GetParam().make(path_);
    if (GetParam().keptAs) {
      ASSERT_FALSE(kept_.empty()) << "nothing to keep was made";
    }
  }

  // The one line about the store in `output`.
  std::string TheOneLine(const std::string& output) const {
    const auto lines = LinesContaining(output, "Preference store " + path_);
    EXPECT_EQ(lines.size(), 1u) << output;
    if (lines.empty()) return "";
    EXPECT_NE(lines.front().find(GetParam().said), std::string::npos) << lines.front();
    return lines.front();
  }

  void ExpectOriginalKept() const {
    if (!GetParam().keptAs) return;
    EXPECT_EQ(ReadBytes(path_ + GetParam().keptAs), kept_) << "the original must be kept as it was";
  }

  testsupport::TempDir dir_;
  // One folder down, so that the unwritable place can put a file where the folder should be.
  std::string path_ = dir_.File("data/prefs.db");
  std::string kept_;
};

TEST_P(BadStoreStart, AHeadlessRunStartsTheGameAndSaysSoInOneLine) {
  const auto run = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"run", "--seconds", "4.5", "--prefs", path_}, "");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string line = TheOneLine(run.out);
  EXPECT_EQ(line.rfind("[    0.000] ", 0), 0u) << "said at start: " << line;
  EXPECT_EQ(LinesContaining(run.out, "scene SignInPage").size(), 1u) << "the game goes on past the splash\n" << run.out;
  ExpectOriginalKept();
}

TEST_P(BadStoreStart, TheDriverStartsTheGameAndSaysSoInOneLine) {
  const auto run = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", path_},
                                     "last log\nlaunch\nadvance 4.5\nscene\npref FirstTime\n");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string line = TheOneLine(run.err);
  const auto replies = LinesContaining(run.out);
  ASSERT_EQ(replies.size(), 5u) << run.out;
  const auto lastLog = nlohmann::json::parse(replies[0], nullptr, false);
  ASSERT_TRUE(lastLog.is_string()) << replies[0];
  EXPECT_EQ(line, "[    0.000] " + lastLog.get<std::string>()) << "`last log` gives the same line";
  EXPECT_EQ(replies[3], "\"SignInPage\"");
  EXPECT_EQ(replies[4], "1") << "the first launch wrote its profile";
  ExpectOriginalKept();
}

TEST_P(BadStoreStart, WhatTheFreshStoreKeepsIsThereNextTime) {
  testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", path_}, "launch\nsetpref int Coins 40\nquit\n");
  const auto next = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", path_}, "pref Coins\n");
  EXPECT_EQ(next.status, 0) << next.err;
  if (GetParam().savesProgress) {
    EXPECT_EQ(next.out, "40\n");
    EXPECT_EQ(next.err, "") << "the fresh store is healthy";
  } else {
    EXPECT_EQ(next.out, "null\n");
    EXPECT_EQ(LinesContaining(next.err, "Preference store " + path_).size(), 1u) << "said again at every start";
  }
  ExpectOriginalKept();
}

INSTANTIATE_TEST_SUITE_P(ZentharoxExecutable, BadStoreStart, ::testing::ValuesIn(kBadStores),
                         [](const ::testing::TestParamInfo<BadStore>& info) { return info.param.name; });

}  // namespace
}  // namespace zx::apptest
