#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/driver/Driver.h"

namespace zx::drivertest {

// A driver over a fresh engine: memory preferences, en-US, and a manual clock
// at 2026-12-23T21:30:00.
class DriverFixture : public ::testing::Test {
protected:
  DriverFixture();

  // The reply line to `line`.
  std::string Run(const std::string& line) { return driver_.Execute(line); }
  // The error text of the reply to `line`, or "" when the reply was no error.
  std::string ErrorOf(const std::string& line);
  struct LineCase {
    const char* line;
    const char* reply;
  };
  // Runs the lines in order, expecting each reply.
  void ExpectReplies(std::initializer_list<LineCase> cases);
  void LoadScene() { ASSERT_EQ(Run("load DriverTestScene"), "null"); }
  Engine& engine() { return *driver_.engine(); }

  Driver driver_;
};

}  // namespace zx::drivertest
