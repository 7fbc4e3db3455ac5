/*
 * Gives each test a driver whose engine comes from a factory with preferences in memory and a
 * fixed clock, then reduces reply lines to an exact comparison or a bare error text.
 */
#include "tests/platform/driver/DriverFixture.h"

#include <nlohmann/json.hpp>

#include "platform/prefs/MemoryPreferenceStore.h"

namespace zx::drivertest {
namespace {
std::unique_ptr<Engine> MakeEngine() {
  EngineOptions options;
  options.prefs = std::make_unique<MemoryPreferenceStore>();
  options.clockStart = DateTime::FromCivil(2026, 12, 23, 21, 30, 0);
  options.culture = "en-US";
  return std::make_unique<Engine>(std::move(options));
}
}  // namespace

DriverFixture::DriverFixture() : driver_(MakeEngine) {}

std::string DriverFixture::ErrorOf(const std::string& line) {
  const std::string reply = Run(line);
  // Parsing with exceptions off turns a non-JSON reply, such as the empty one to a blank line,
  // into a value that is no object, so the result is "".
  const auto json = nlohmann::json::parse(reply, nullptr, false);
  if (!json.is_object() || !json.contains("error") || !json["error"].is_string()) return "";
  return json["error"].get<std::string>();
}

void DriverFixture::ExpectReplies(std::initializer_list<LineCase> cases) {
  for (const LineCase& c : cases) EXPECT_EQ(Run(c.line), c.reply) << c.line;
}

}  // namespace zx::drivertest
