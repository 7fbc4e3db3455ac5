/*
 * Drives HttpClient against a local server that can answer, redirect, stall or send too much. A
 * worker carries out the transfers and the engine's frame loop publishes the results, so a test
 * starts a request, lets the worker finish, runs a frame and then reads the result. RunUntilDone
 * joins these steps. Failures arrive as a finished request with an error text, and the last tests
 * check that this also holds when libcurl cannot be loaded.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/CurlApi.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/support/FaultyHttpServer.h"
#include "tests/support/QuietOptions.h"

namespace {

using zx::testsupport::RunUntilDone;

// The engine comes first because its construction makes the client that Current returns for the
// reference below. Members are destroyed in reverse order, so the server goes before the engine.
class HttpClientTest : public ::testing::Test {
protected:
  zx::Engine engine{zx::testsupport::QuietOptions()};
  zx::testsupport::FaultyHttpServer server;
  zx::HttpClient& client = *zx::HttpClient::Current();

  // Limits small enough for the failure cases to end quickly: half a second in total, and a body
  // of at most 65536 bytes.
  static zx::HttpLimits Quick() {
    zx::HttpLimits limits;
    limits.connectTimeoutSeconds = 2;
    limits.totalTimeoutSeconds = 0.5;
    limits.maxBodyBytes = 64 * 1024;
    return limits;
  }
};

TEST_F(HttpClientTest, GetDeliversTheBodyInTheFrameAfterTheTransfer) {
  const auto request = client.Get(server.Url("/text"));
  ASSERT_TRUE(client.WaitForTransfers(5));
  EXPECT_FALSE(request->IsDone()) << "published only by the frame loop";
  bool called = false;
  // Set after the transfer has ended and still in time, because the callback runs when a frame
  // publishes the result.
  request->onDone = [&](const zx::HttpRequest& r) { called = r.result().ok; };
  engine.Frame();
  ASSERT_TRUE(request->IsDone());
  EXPECT_TRUE(called);
  EXPECT_TRUE(request->result().ok);
  EXPECT_EQ(request->result().status, 200);
  EXPECT_EQ(request->result().body, "hello");
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, PostSendsTheFormEncoded) {
  const auto request = client.PostForm(server.Url("/form"), {{"appid", "zen tharox&1"}, {"x", "é"}});
  ASSERT_TRUE(RunUntilDone(engine, *request));
  // A space becomes '+', '&' becomes %26 so that it does not split the form, and é is escaped as
  // its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(request->result().body, "appid=zen+tharox%261&x=%C3%A9");
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimit) {
  const auto hop = client.Get(server.Url("/hop"), Quick());
  ASSERT_TRUE(RunUntilDone(engine, *hop));
  EXPECT_EQ(hop->result().body, "hello");
}

// One way a request can fail: the server path that provokes it and a part of the error text it
// must give.
struct FailureCase {
  const char* name;
  const char* path;
  const char* errorContains;
};

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, EndsWithOneErrorText) {
  const auto request = client.Get(server.Url(GetParam().path), Quick());
  ASSERT_TRUE(RunUntilDone(engine, *request));
  const zx::HttpResult& result = request->result();
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find(GetParam().errorContains), std::string::npos) << result.error;
  // A failed request hands out no partial body, even where data had begun to arrive, as with the
  // streamed one.
  EXPECT_TRUE(result.body.empty());
}

// The slow answer is held for 5 s against a limit of 0.5 s. The two oversized bodies must give the
// same error, whether the size is announced beforehand or found out while reading. 65536 is the 64
// * 1024 from Quick.
const FailureCase kFailures[] = {
    {"ServerError", "/error", "HTTP/1.1 500"},
    {"RedirectLoop", "/loop", "redirects"},
    {"Slow", "/slow", "timed out"},
    {"BodyAboveCapWithLength", "/big", "larger than 65536 bytes"},
    {"BodyAboveCapStreamed", "/big-stream", "larger than 65536 bytes"},
};
// Names the tests after their cases. GoogleTest needs these names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Failures, HttpFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ServerDownIsAnError) {
  // The address is taken while the server still runs.
  const std::string url = server.Url("/text");
  server.Stop();
  const auto request = client.Get(url, Quick());
  ASSERT_TRUE(RunUntilDone(engine, *request));
  EXPECT_FALSE(request->result().ok);
  EXPECT_FALSE(request->result().error.empty());
  // No HTTP answer came, so there is no status to report.
  EXPECT_EQ(request->result().status, 0);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
  // Other schemes, an empty address and a relative one still yield a request that finishes through
  // the frame loop, so callers need no separate path for a refused address.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "", "/relative"}) {
    const auto request = client.Get(url);
    ASSERT_TRUE(RunUntilDone(engine, *request)) << url;
    EXPECT_FALSE(request->result().ok) << url;
    EXPECT_NE(request->result().error.find("only http and https"), std::string::npos) << request->result().error;
  }
}

TEST_F(HttpClientTest, FramesRunOnWhileATransferIsPending) {
  zx::HttpLimits patient = Quick();
  // Longer than the 5 s the server holds its answer, so the request cannot time out while the
  // frames are counted.
  patient.totalTimeoutSeconds = 10;
  const auto request = client.Get(server.Url("/slow"), patient);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 30; ++i) engine.Frame();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(request->IsDone());
  // The server holds the answer for 5 s; thirty frames took far less.
  EXPECT_LT(seconds, 2.5);
  server.Stop();  // ends the slow answer
  EXPECT_TRUE(RunUntilDone(engine, *request));
}

// A routine waits for a request the way game code does.
class Fetcher : public zx::Component {
public:
  std::string url;
  std::string got;
  int resumedInFrame = -1;
  int* frame = nullptr;
  zx::Routine Fetch() {
    // The handle is a local of the coroutine and lives in its frame, which keeps the request alive
    // while the routine is suspended and WaitFor refers to it.
    const auto request = zx::HttpClient::Current()->Get(url);
    co_await zx::WaitFor{*request};
    got = request->result().ok ? request->result().body : request->result().error;
    resumedInFrame = *frame;
  }
};

TEST_F(HttpClientTest, WaitingRoutineResumesWithTheResult) {
  int frame = 0;
  auto& fetcher = engine.world().CreateObject("Fetcher").AddComponent<Fetcher>();
  fetcher.url = server.Url("/text");
  fetcher.frame = &frame;
  fetcher.StartCoroutine(fetcher.Fetch());
  // Ends once the routine has stored a body or an error text. The limit of 400 rounds with at most
  // 0.02 s of waiting keeps the waits to about 8 s.
  for (; frame < 400 && fetcher.got.empty(); ++frame) {
    client.WaitForTransfers(0.02);
    engine.Frame();
  }
  EXPECT_EQ(fetcher.got, "hello");
}

TEST(HttpClientShutdownTest, TransfersInFlightEndWithTheEngine) {
  zx::testsupport::FaultyHttpServer server;
  // Held by pointer so that its destruction can be timed. The server is declared earlier and
  // outlives it, so the transfer has to be ended by the engine and not by the server going away.
  auto engine = std::make_unique<zx::Engine>(zx::testsupport::QuietOptions());
  zx::HttpLimits patient;
  patient.totalTimeoutSeconds = 10;
  zx::HttpClient::Current()->Get(server.Url("/slow"), patient);
  const auto start = std::chrono::steady_clock::now();
  engine.reset();
  // Well below both the 5 s the answer is held and the 10 s the request may take, so shutdown
  // cannot have waited for either.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
}

TEST(EncodeFormTest, EscapesReservedCharacters) {
  // Keys are escaped like values: the '=' inside "k=" becomes %3D and cannot be taken for the
  // separator.
  EXPECT_EQ(zx::EncodeForm({{"a", "b c"}, {"k=", "v&w/"}}), "a=b+c&k%3D=v%26w%2F");
  EXPECT_EQ(zx::EncodeForm({}), "");
}

}  // namespace

namespace {

// libcurl is loaded by the worker; a library of that name that is missing,
// or that lacks curl's functions, leaves the client without it.
TEST(CurlApiTest, ALibraryWithoutCurlIsRefusedByName) {
  struct Case {
    const char* library;
    const char* errorNames;
  };
  // The first library does not exist, so the error names the library. The second is the C library,
  // which loads but has no curl_global_init, so the error names that function.
  for (const Case c : {Case{"libzx-absent.so.4", "libzx-absent.so.4"}, Case{"libc.so.6", "curl_global_init"}}) {
    zx::CurlApi api;
    std::string error;
    EXPECT_FALSE(zx::CurlApi::Load(c.library, api, error)) << c.library;
    EXPECT_EQ(error.rfind("libcurl could not be loaded: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.errorNames), std::string::npos) << error;
  }
}

const zx::CurlApi* AbsentCurl(std::string& error) {
  // Static because the client receives a pointer to it, which must stay valid after the return. A
  // failed load gives null and leaves the reason in error.
  static zx::CurlApi api;
  return zx::CurlApi::Load("libzx-absent.so.4", api, error) ? &api : nullptr;
}

TEST(HttpClientWithoutCurlTest, EveryRequestEndsAtOnceWithTheReason) {
  zx::Engine engine{zx::testsupport::QuietOptions()};
  // The engine already has a client of its own; the one added here takes its place as Current.
  zx::HttpClient& client = engine.AddSystem(std::make_unique<zx::HttpClient>(&AbsentCurl));
  ASSERT_EQ(zx::HttpClient::Current(), &client);
  const auto text = client.PostForm("http://127.0.0.1:9/data", {{"appid", "1"}});
  const auto picture = client.GetPicture("http://127.0.0.1:9/promo.png");
  // Waiting must come to an end without libcurl too, and the results are still published by the
  // frame that follows.
  ASSERT_TRUE(client.WaitForTransfers(5));
  engine.Frame();
  for (const auto& request : {text, picture}) {
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->result().ok);
    EXPECT_EQ(request->result().error.rfind("Web requests are unavailable: libcurl could not be loaded: ", 0), 0u)
        << request->result().error;
  }
  EXPECT_EQ(client.InFlight(), 0u);
  // A request after the first ones is answered the same way.
  const auto later = client.Get("http://127.0.0.1:9/later");
  ASSERT_TRUE(client.WaitForTransfers(5));
  engine.Frame();
  ASSERT_TRUE(later->IsDone());
  EXPECT_FALSE(later->result().ok);
}

}  // namespace
