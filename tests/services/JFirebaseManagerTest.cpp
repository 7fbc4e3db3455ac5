/*
 * Drives the Firebase manager through a real engine and checks it by its traces: log lines,
 * recorded events, the event file and the two labels. The fixture sets the preference path and the
 * server address first and builds the engine afterwards, then each test creates the manager
 * itself. Remote values travel from a JSON file through the local server to the manager, so a test
 * writes that file before the fetch that should see it. Time passes only when a test advances the
 * engine or finishes a fetch.
 */
#include "services/JFirebaseManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/PushMessaging.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/analytics/ServiceDependencies.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/World.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/ServiceFiles.h"
#include "platform/ui/Text.h"
#include "promo/PromoAddresses.h"
#include "server/AdsDataServer.h"
#include "tests/support/TempDir.h"

namespace {

// Matches the whole text of an entry, so a line with anything added to it is not counted. Lines
// with a varying part need a search of their own, as the token and file tests below do.
int LogCount(const std::string& text) {
  int count = 0;
  for (const auto& e : zx::Log::Entries()) count += e.text == text ? 1 : 0;
  return count;
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The manager under a stand-in ads object, its events going to a file beside
// a preference file in a fresh folder, its remote configuration coming from
// the reference ads-data server on this machine.
class JFirebaseManagerTest : public ::testing::Test {
protected:
  // An ASSERT cannot end a constructor, so the result of Start is kept in started_ and SetUp
  // checks it. The base address is read after Start because port 0 leaves the choice of a free
  // port to the system.
  JFirebaseManagerTest() {
    zx::ServiceFiles::SetPrefsPath(dir_.File("prefs.db"));
    std::filesystem::create_directories(serverRoot_.path() / "remoteconfig");
    std::string error;
    started_ = server_.Start({serverRoot_.path().string(), "127.0.0.1", 0}, error);
    PromoAddresses::UseServer(server_.BaseUrl());
    engine_ = std::make_unique<zx::Engine>();
  }
  // Both settings live outside the fixture and would carry over into the next test. This body runs
  // before the members are destroyed, so the engine still exists here.
  ~JFirebaseManagerTest() override {
    zx::ServiceFiles::SetPrefsPath(std::nullopt);
    PromoAddresses::UseServer("");
  }
  void SetUp() override { ASSERT_TRUE(started_); }

  // The temporary stream closes at the end of the statement, so the whole text is in the file
  // before a later fetch. A second call replaces the earlier values.
  void ServeRemoteValues(const std::string& json) {
    std::ofstream(serverRoot_.path() / "remoteconfig" / "zentharox.json") << json;
  }
  // Lets the remote-configuration reply in flight arrive.
  void FinishFetch() {
    // A failed ASSERT leaves only this helper: the calling test is marked as failed but runs on.
    ASSERT_TRUE(zx::HttpClient::Current()->WaitForTransfers(10));
    engine_->Advance(0.05);
  }

  // The labels are assigned while the batch is still open; it ends when the function returns.
  // Without labels both fields keep their initial state, which the token test relies on.
  JFirebaseManager& Create(bool withLabels) {
    zx::World::Batch batch(engine_->world());
    zx::GameObject& object = engine_->world().CreateObject("JFirebaseManager");
    auto& manager = object.AddComponent<JFirebaseManager>();
    if (withLabels) {
      manager.tokenText = engine_->world().CreateObject("Token").AddComponent<zx::Text>();
      manager.messgeText = engine_->world().CreateObject("Message").AddComponent<zx::Text>();
    }
    return manager;
  }

  // Members are destroyed in reverse order: the engine goes first, then the server, then the
  // folders both of them use.
  zx::testsupport::TempDir dir_;
  zx::testsupport::TempDir serverRoot_;
  zx::AdsDataServer server_;
  bool started_ = false;
  std::unique_ptr<zx::Engine> engine_;
};

TEST_F(JFirebaseManagerTest, StartsCrashReportingMessagingAndRemoteDefaults) {
  ServeRemoteValues(R"({"values": {"another_key": 1}})");
  JFirebaseManager& manager = Create(true);
  engine_->Advance(1.1);
  // The fetch is begun during the step above, so waiting for it any earlier would find no transfer
  // to wait for.
  FinishFetch();
  EXPECT_TRUE(JFirebaseManager::instance);
  EXPECT_EQ(LogCount("Crash reporting: started; crashes are reported in this log"), 1);
  EXPECT_EQ(LogCount("Completed."), 1);
  // The served values hold only another_key, so a completed fetch still leaves the default of 3
  // for the key read here.
  EXPECT_EQ(manager.GetFirebaseSetValue(), 3);
  ASSERT_TRUE(manager.tokenText);
  EXPECT_EQ(manager.tokenText->text.rfind("Token ", 0), 0u);
  // 6 characters of "Token " and a token of 32 make 38.
  EXPECT_EQ(manager.tokenText->text.size(), 6u + 32u);
  zx::PushMessaging::Send({"studio", "New levels!"});
  engine_->Advance(0.05);
  EXPECT_EQ(LogCount("Received a new message from: studio"), 1);
  EXPECT_EQ(manager.messgeText->text, "Message Text studio");
}

TEST_F(JFirebaseManagerTest, FetchedValuesReplaceTheDefaultAndAFailedFetchKeepsThem) {
  ServeRemoteValues(R"({"values": {"propertyname_int": 7}})");
  JFirebaseManager& manager = Create(false);
  engine_->Advance(1.1);
  FinishFetch();
  EXPECT_EQ(LogCount("Completed."), 1);
  EXPECT_EQ(manager.GetFirebaseSetValue(), 7);
  // A reply the server mangled, then no server at all.
  ServeRemoteValues(R"({"values": {"propertyname_int": 9)");
  manager.SetRemoteDefaultValues();
  // Finished before the server stops, so that the two failures have different causes: first a
  // reply without its closing braces, then no connection.
  FinishFetch();
  server_.Stop();
  manager.SetRemoteDefaultValues();
  FinishFetch();
  EXPECT_EQ(LogCount("Faild."), 2);
  // Neither the 9 of the broken reply nor the default 3: the last value fetched successfully
  // survives both failures, although each call sets the defaults again.
  EXPECT_EQ(manager.GetFirebaseSetValue(), 7);
}

TEST_F(JFirebaseManagerTest, WithTheServerDownTheDefaultStays) {
  // Stopped before the manager exists, so even its first fetch fails. The address still points to
  // the stopped server.
  server_.Stop();
  JFirebaseManager& manager = Create(false);
  engine_->Advance(1.1);
  FinishFetch();
  EXPECT_EQ(LogCount("Faild."), 1);
  EXPECT_EQ(LogCount("Completed."), 0);
  EXPECT_EQ(manager.GetFirebaseSetValue(), 3);
}

TEST_F(JFirebaseManagerTest, WithoutTheServicesRuntimeItSaysSoTwiceAndGoesOn) {
  // Set before the manager is created, because the status is looked up while it starts.
  zx::ServiceDependencies::SetStatus(zx::ServiceDependencies::Status::UnavailableUpdaterequired);
  JFirebaseManager& manager = Create(false);
  engine_->Advance(1.1);
  EXPECT_EQ(LogCount("Could not resolve all Firebase dependencies: UnavailableUpdaterequired"), 2);
  EXPECT_EQ(LogCount("Crash reporting: started; crashes are reported in this log"), 0);
  // Without labels the token is only logged.
  int tokens = 0;
  // The token varies, so the entries are counted by their prefix and not with LogCount.
  for (const auto& e : zx::Log::Entries()) tokens += e.text.starts_with("Received Registration Token: ") ? 1 : 0;
  EXPECT_EQ(tokens, 1);
  manager.AnalyticEvent1();
  EXPECT_EQ(zx::Records::Count("analytics", "login"), 1);
}

TEST_F(JFirebaseManagerTest, EventsAreJsonLinesBesideThePreferences) {
  JFirebaseManager& manager = Create(false);
  // The same name twice must give percent 1 and then 2, so the number comes from counting and not
  // from the argument.
  manager.AnalyticEventError("menu_crash");
  manager.AnalyticEventError("menu_crash");
  manager.AnalyticEventScore(1200);
  manager.AnalyticEventProgress(0.5f);
  manager.AnalyticEventLevelUp(4);
  // With the preferences at prefs.db, the events go to prefs-analytics.jsonl in the same folder.
  const std::string path = dir_.File("prefs-analytics.jsonl");
  EXPECT_EQ(zx::Analytics::FilePath(), path);
  EXPECT_EQ(LogCount("Analytics: events are written to " + path), 1);
  const auto lines = Lines(path);
  // Must stop the test on a mismatch: the loop below indexes the five expected pairs by line
  // number.
  ASSERT_EQ(lines.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"\"event\":\"menu_crash\"", "\"params\":{\"percent\":1}"},
      {"\"event\":\"menu_crash\"", "\"params\":{\"percent\":2}"},
      {"\"event\":\"post_score\"", "\"params\":{\"score\":1200}"},
      {"\"event\":\"progress\"", "\"params\":{\"percent\":0.5}"},
      {"\"event\":\"level_up\"", "\"params\":{\"level\":4}"},
  };
  // Looks for fragments, so the order of the fields and any others on the line do not matter.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find(expected[i].first), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find(expected[i].second), std::string::npos) << lines[i];
  }
  EXPECT_EQ(zx::Records::Count("analytics", "menu_crash"), 2);
}

TEST_F(JFirebaseManagerTest, AnUnwritableFileIsSaidOnceAndEventsAreStillRecorded) {
  // A folder where the file should be: it cannot be opened for writing.
  std::filesystem::create_directory(dir_.File("prefs-analytics.jsonl"));
  JFirebaseManager& manager = Create(false);
  manager.AnalyticEvent1();
  manager.AnalyticEvent1();
  EXPECT_EQ(zx::Records::Count("analytics", "login"), 2);
  EXPECT_FALSE(zx::Analytics::FilePath().has_value());
  int said = 0;
  // Each comparison adds 0 or 1. Two events were sent after the file failed to open, yet the sum
  // must be 1.
  for (const auto& e : zx::Log::Entries()) said += e.text.find("events cannot be written to") != std::string::npos;
  EXPECT_EQ(said, 1);
}

}  // namespace
