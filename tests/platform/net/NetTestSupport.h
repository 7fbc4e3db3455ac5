#pragma once
#include <chrono>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"

namespace zx::testsupport {

// Runs frames until the request is published (at most `seconds` of real
// time), letting the worker finish between frames.
inline bool RunUntilDone(Engine& engine, const HttpRequest& request, double seconds = 10) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!request.IsDone() && std::chrono::steady_clock::now() < until) {
    HttpClient::Current()->WaitForTransfers(0.05);
    engine.Frame();
  }
  return request.IsDone();
}

// Runs frames until `done()` holds, waiting for transfers between frames.
template <class F>
bool RunFramesUntil(Engine& engine, F done, double seconds = 15) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < until) {
    if (HttpClient* client = HttpClient::Current()) client->WaitForTransfers(0.02);
    engine.Frame();
  }
  return done();
}

}  // namespace zx::testsupport
