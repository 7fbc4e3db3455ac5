/*
 * Runs a real ads data server on a loopback port over a temporary folder and talks to it through
 * an HTTP client, so routing, decoding and file lookup are tested together. The fixture writes the
 * served files and starts the server before each of its tests; every request then goes through a
 * new or shared client to the port the server reports. Two extra files in the root, outside the
 * served subfolders, carry a marker text that the refusal tests look for in replies. The last two
 * tests need no running server and check the name rule and a failed start directly.
 */
#include "server/AdsDataServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempDir.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before the server starts. Binary mode keeps the bytes as given on every
  // platform.
  std::ofstream(path, std::ios::binary) << bytes;
}

class AdsDataServerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Write(dir.path() / "ads" / "zentharox.txt", "1#com#zentharox");
    Write(dir.path() / "imgads" / "gameicon.jpg", "JPEGBYTES");
    Write(dir.path() / "remoteconfig" / "zentharox.json", R"({"values": {"propertyname_int": 5}})");
    Write(dir.path() / "secret.txt", "keep out");
    Write(dir.path() / "secret.json", "keep out");
    std::string error;
    // Port 0 lets the system pick a free port, so parallel runs do not collide; server.port()
    // gives the chosen one afterwards. A fatal failure here keeps the test body from running.
    ASSERT_TRUE(server.Start({dir.path().string(), "127.0.0.1", 0}, error)) << error;
  }
  httplib::Result Post(const std::string& body) {
    return client().Post(zx::AdsDataServer::kEndpointPath, body, "application/x-www-form-urlencoded");
  }
  httplib::Client client() { return httplib::Client("127.0.0.1", server.port()); }

  // Declared before the server, so it is destroyed after it: members go in reverse order, and the
  // folder outlives the server that reads from it.
  zx::testsupport::TempDir dir;
  zx::AdsDataServer server;
};

TEST_F(AdsDataServerTest, AnswersTheStoredTextForTheAppId) {
  const auto answer = Post("appid=zentharox");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "1#com#zentharox");
  EXPECT_EQ(server.EndpointUrl(),
            "http://127.0.0.1:" + std::to_string(server.port()) + "/mobilegames/datagames/selectgamecontrollerv2.php");
}

TEST_F(AdsDataServerTest, RefusesMissingUnknownAndHostileAppIds) {
  // %2F decodes to a slash. With the .txt ending that the stored texts have, "../secret" under ads
  // would name the marker file in the root.
  for (const char* body : {"", "appid=other", "appid=..%2Fsecret", "appid=%2Fetc%2Fpasswd", "appid=.hidden"}) {
    const auto answer = Post(body);
    // This checks that a reply arrived at all: a refusal must still be an HTTP answer, not a
    // dropped connection.
    ASSERT_TRUE(answer) << body;
    EXPECT_NE(answer->status, 200) << body;
    EXPECT_EQ(answer->body.find("keep out"), std::string::npos) << body;
  }
}

TEST_F(AdsDataServerTest, ServesPicturesAndNothingOutsideTheFolder) {
  auto c = client();
  const auto picture = c.Get("/mobilegames/datagames/imgads/gameicon.jpg");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->body, "JPEGBYTES");
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/jpeg");
  for (const char* path : {"/mobilegames/datagames/imgads/..%2Fsecret.txt", "/mobilegames/datagames/imgads/../secret.txt",
                           "/mobilegames/datagames/imgads/missing.jpg", "/secret.txt"}) {
    const auto answer = c.Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 404) << path;
  }
}

TEST_F(AdsDataServerTest, ServesTheRemoteConfigurationOfAnAppIdAndNothingElse) {
  auto c = client();
  const auto config = c.Get("/mobilegames/datagames/remoteconfig/zentharox.json");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->status, 200);
  EXPECT_EQ(config->body, R"({"values": {"propertyname_int": 5}})");
  EXPECT_EQ(config->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(server.RemoteConfigUrl("zentharox"),
            server.BaseUrl() + "/mobilegames/datagames/remoteconfig/zentharox.json");
  // Besides unknown names and climbing paths, the list holds a name that is empty before its
  // ending (".json") and a known app id without the ending.
  for (const char* path : {"/mobilegames/datagames/remoteconfig/other.json",
                           "/mobilegames/datagames/remoteconfig/..%2Fsecret.json",
                           "/mobilegames/datagames/remoteconfig/../secret.json",
                           "/mobilegames/datagames/remoteconfig/.json", "/mobilegames/datagames/remoteconfig/zentharox"}) {
    const auto answer = c.Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 404) << path;
    EXPECT_EQ(answer->body.find("keep out"), std::string::npos) << path;
  }
}

TEST(AdsDataServerNameTest, OnlyPlainNamesAreSafe) {
  for (const char* name : {"a.jpg", "game-1_icon.jpg", "zentharox"}) EXPECT_TRUE(zx::AdsDataServer::IsSafeName(name));
  // The percent sign is refused as well, so "a%2fb" fails although it holds no literal slash.
  for (const char* name : {"", ".", "..", "../x", "a/b", ".hidden", "a\\b", "a b", "a%2fb"})
    EXPECT_FALSE(zx::AdsDataServer::IsSafeName(name)) << name;
}

TEST(AdsDataServerStartTest, RefusesARootThatIsNotAFolder) {
  zx::AdsDataServer server;
  std::string error;
  EXPECT_FALSE(server.Start({"/nonexistent/zentharox-ads", "127.0.0.1", 0}, error));
  EXPECT_NE(error.find("not a folder"), std::string::npos);
}

}  // namespace
