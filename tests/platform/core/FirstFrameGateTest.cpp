// Work held back for a window's first frame goes on when the frame is up.
#include "platform/core/FirstFrameGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "tests/support/FaultyHttpServer.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

using namespace std::chrono_literals;

// Opens the gate however the test ends, so that no later test waits on it.
struct ExpectedFrame {
  ExpectedFrame() { FirstFrameGate::Expect(); }
  ~ExpectedFrame() { FirstFrameGate::Open(); }
};

TEST(FirstFrameGate, HoldsWaitersFromExpectUntilOpenAndNobodyOtherwise) {
  const auto start = std::chrono::steady_clock::now();
  // Nothing has called Expect yet in this test, so this must return at once.
  FirstFrameGate::Wait();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "no frame expected: no wait";

  ExpectedFrame frame;
  std::atomic<bool> through{false};
  std::thread waiter([&] {
    FirstFrameGate::Wait();
    through = true;
  });
  // Gives the thread time to reach Wait. If it is slow to start, the check below still holds, so a
  // busy machine cannot fail it.
  std::this_thread::sleep_for(100ms);  // far below the longest wait
  EXPECT_FALSE(through) << "held while the frame is expected";
  // The destructor of frame opens the gate a second time, so opening an open gate has to be
  // harmless.
  FirstFrameGate::Open();
  waiter.join();
  EXPECT_TRUE(through);
}

TEST(FirstFrameGate, AWebRequestMadeBeforeTheFirstFrameGoesOutOnceItIsUp) {
  testsupport::FaultyHttpServer server;
  Engine engine(testsupport::QuietOptions());
  // The gate must be closed before the request is made, or the request could go out at once.
  ExpectedFrame frame;
  HttpClient& client = *HttpClient::Current();
  const auto request = client.Get(server.Url("/text"));
  EXPECT_FALSE(client.WaitForTransfers(0.2)) << "queued behind the first frame";
  FirstFrameGate::Open();
  ASSERT_TRUE(client.WaitForTransfers(5));
  // The request is read only after a frame has run, not as soon as the transfer is over.
  engine.Frame();
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->result().body, "hello");
}

TEST(FirstFrameGate, AnEngineEndingBeforeTheFirstFrameDoesNotWaitForIt) {
  // Declared before the engine, so the gate is still closed while the engine is torn down. A
  // teardown that waited for it would use up the whole longest wait and fail the time check.
  ExpectedFrame frame;
  auto engine = std::make_unique<Engine>(testsupport::QuietOptions());
  HttpClient::Current();
  const auto start = std::chrono::steady_clock::now();
  engine.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::duration<double>(FirstFrameGate::kMaxWaitSeconds));
}

}  // namespace
}  // namespace zx
