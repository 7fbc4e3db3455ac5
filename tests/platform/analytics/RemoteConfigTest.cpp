/*
 * Fetches remote configuration over HTTP from a server started inside the test and checks which
 * values the game then sees. Store writes the JSON file that the server hands out,
 * FetchAndActivate requests it, runs frames until the status arrives and activates the result, and
 * Value reads a key back. A good reply is laid over the defaults, while a bad one must leave the
 * active values alone and add one failure line to the log. The last test gives a reply straight to
 * the parser, with no server involved.
 */
#include "platform/analytics/RemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "server/AdsDataServer.h"
#include "tests/support/QuietOptions.h"
#include "tests/support/TempDir.h"

namespace {

using Status = zx::RemoteConfig::FetchStatus;

// Counts over the whole log and matches the start of the line only. A test with several fetches
// therefore compares with an earlier count or expects the running total.
int FailureLines() {
  int count = 0;
  for (const auto& e : zx::Log::Entries()) count += e.text.starts_with("RemoteConfig: the fetch from ") ? 1 : 0;
  return count;
}

// Remote configuration fetched from the reference ads-data server on this
// machine, over the defaults {"propertyname_int": 3, "greeting": "hi"}.
class RemoteConfigFetchTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The folder has to exist before Store is called, because an ofstream creates the file but not
    // its parent folders.
    std::filesystem::create_directories(dir_.path() / "remoteconfig");
    std::string error;
    // Port 0 lets the system pick a free one, so the address can be asked of the server only once
    // it has started.
    ASSERT_TRUE(server_.Start({dir_.path().string(), "127.0.0.1", 0}, error)) << error;
    zx::RemoteConfig::SetDefaults({{"propertyname_int", 3}, {"greeting", "hi"}});
    zx::RemoteConfig::SetServerAddress(server_.RemoteConfigUrl("zentharox"));
  }

  void Store(const std::string& body) {
    // The stream is a temporary that closes at the end of the statement, so the body is complete
    // on disk before a fetch can ask for it. An earlier body is overwritten.
    std::ofstream(dir_.path() / "remoteconfig" / "zentharox.json", std::ios::binary) << body;
  }

  // Fetches, lets the reply arrive and activates, as the game does.
  std::optional<Status> FetchAndActivate() {
    std::optional<Status> status;
    zx::RemoteConfig::FetchAsync(0, [&status](Status s) { status = s; });
    // The loop ends as soon as the callback has set the status. If five frames bring no reply, the
    // empty optional is returned, which equals neither Success nor Failure and so fails the
    // caller's check.
    for (int frame = 0; frame < 5 && !status; ++frame) {
      zx::HttpClient::Current()->WaitForTransfers(10);
      engine_.Frame();
    }
    // Activation follows a failed fetch too; the failure tests rely on this to show that it does
    // not clear what was active.
    zx::RemoteConfig::ActivateFetched();
    return status;
  }

  // A key without a value gives a JSON null, so a test can compare it with nullptr.
  static nlohmann::json Value(const std::string& key) { return zx::RemoteConfig::GetValue(key).value_or(nullptr); }

  // Members are destroyed in reverse order: the engine goes first, then the server, and the folder
  // the server reads from last.
  zx::testsupport::TempDir dir_;
  zx::AdsDataServer server_;
  zx::Engine engine_{zx::testsupport::QuietOptions()};
};

TEST_F(RemoteConfigFetchTest, TheServersValuesWinAndKeysItLacksKeepTheirDefaults) {
  Store(R"({"values": {"propertyname_int": 7, "speed": 1.5, "sale": true}})");
  EXPECT_EQ(FetchAndActivate(), Status::Success);
  EXPECT_EQ(Value("propertyname_int"), 7);
  EXPECT_EQ(Value("greeting"), "hi");
  EXPECT_EQ(Value("speed"), 1.5);
  EXPECT_EQ(Value("sale"), true);
  EXPECT_EQ(Value("unknown"), nullptr);
  EXPECT_EQ(FailureLines(), 0);
}

TEST_F(RemoteConfigFetchTest, ARejectedReplyKeepsTheDefaultsWithOneLogLine) {
  struct Case {
    const char* what;
    std::optional<std::string> body;  // none: no file on the server
    const char* said;
  };
  // The table goes from text that does not parse, through JSON of the wrong shape, to values of
  // the wrong type. The "too big" body is well-formed with over 102400 bytes of padding, so its
  // size alone gets it refused.
  const std::vector<Case> cases = {
      {"garbage", std::string("propertyname_int=7\n\x01\x02"), "not JSON"},
      {"cut short", std::string(R"({"values": {"propertyname_int": 7)"), "not JSON"},
      {"the ads-data text", std::string("1#com.zentharox#2"), "not JSON"},
      {"a list", std::string("[7]"), "not an object with a \"values\" object"},
      {"values at the top", std::string(R"({"propertyname_int": 7})"), "not an object with a \"values\" object"},
      {"values not an object", std::string(R"({"values": [7]})"), "not an object with a \"values\" object"},
      {"a nested value", std::string(R"({"values": {"propertyname_int": {"v": 7}}})"),
       "the value of \"propertyname_int\" is not text"},
      {"a null value", std::string(R"({"values": {"propertyname_int": null}})"), "is not text"},
      {"too big", R"({"values": {"propertyname_int": 7, "pad": ")" + std::string(100 * 1024, 'x') + "\"}}",
       "larger than"},
      {"no file", std::nullopt, "404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the body of the case before, which the "no file" case would otherwise be served.
    // Removing a file that does not exist, as in the first round, is not an error.
    std::filesystem::remove(dir_.path() / "remoteconfig" / "zentharox.json");
    if (c.body) Store(*c.body);
    const int before = FailureLines();
    EXPECT_EQ(FetchAndActivate(), Status::Failure);
    EXPECT_EQ(Value("propertyname_int"), 3);
    EXPECT_EQ(Value("greeting"), "hi");
    EXPECT_EQ(FailureLines(), before + 1);
    EXPECT_NE(zx::Log::Entries().back().text.find(c.said), std::string::npos) << zx::Log::Entries().back().text;
  }
}

TEST_F(RemoteConfigFetchTest, AFailedFetchKeepsWhatAnEarlierOneActivated) {
  Store(R"({"values": {"propertyname_int": 7}})");
  ASSERT_EQ(FetchAndActivate(), Status::Success);
  Store("<html>Service Unavailable</html>");
  EXPECT_EQ(FetchAndActivate(), Status::Failure);
  EXPECT_EQ(Value("propertyname_int"), 7);
  server_.Stop();
  EXPECT_EQ(FetchAndActivate(), Status::Failure);
  EXPECT_EQ(Value("propertyname_int"), 7);
  // One line is for the reply that was not JSON and one for the stopped server; the successful
  // fetch adds none.
  EXPECT_EQ(FailureLines(), 2);
}

TEST_F(RemoteConfigFetchTest, WithTheServerDownTheDefaultsStay) {
  // The stored file is good and would give 7, so reading 3 shows that nothing came from it.
  Store(R"({"values": {"propertyname_int": 7}})");
  server_.Stop();
  EXPECT_EQ(FetchAndActivate(), Status::Failure);
  EXPECT_EQ(Value("propertyname_int"), 3);
  EXPECT_EQ(FailureLines(), 1);
}

TEST_F(RemoteConfigFetchTest, TheSandboxsOwnValuesComeOnTopAndItsFailureSwitchAsksNoServer) {
  Store(R"({"values": {"propertyname_int": 7, "speed": 2}})");
  // Both the file and this call give "speed": the file's 2 lies over the defaults, and the 4 set
  // here lies over the file.
  zx::RemoteConfig::SetServerValue("speed", 4);
  ASSERT_EQ(FetchAndActivate(), Status::Success);
  EXPECT_EQ(Value("propertyname_int"), 7);
  EXPECT_EQ(Value("speed"), 4);
  zx::RemoteConfig::SetServerFails(true);
  EXPECT_EQ(FetchAndActivate(), Status::Failure);
  EXPECT_EQ(Value("speed"), 4);
  EXPECT_EQ(FailureLines(), 0) << "no request was made";
}

TEST(RemoteConfigReplyTest, AKeyInALogLineIsEscapedAndCutShort) {
  std::string error;
  // The list under this key is not an allowed value, which makes the parser name the key in its
  // error. At 507 characters with a line break inside, the key would spoil a one-line message if
  // it were copied in whole.
  const std::string key = "bad\nkey" + std::string(500, 'k');
  EXPECT_FALSE(zx::RemoteConfig::ParseReply(nlohmann::json{{"values", {{key, nlohmann::json::array({1})}}}}.dump(), error));
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_NE(error.find("bad\\nkey"), std::string::npos);
  EXPECT_LT(error.size(), 150u);
}

}  // namespace
