/*
 * Holds waiting threads back through one mutex-guarded flag; Wait returns at once unless Expect
 * was called after the latest Open.
 */
#include "platform/core/FirstFrameGate.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zx {
namespace {
struct GateState {
  std::mutex mutex;
  std::condition_variable opened;
  bool expecting = false;
};
GateState& State() {
  static GateState state;
  return state;
}
}  // namespace

void FirstFrameGate::Expect() {
  std::lock_guard lock(State().mutex);
  State().expecting = true;
}

void FirstFrameGate::Open() {
  {
    std::lock_guard lock(State().mutex);
    State().expecting = false;
  }
  State().opened.notify_all();
}

void FirstFrameGate::Wait() {
  GateState& s = State();
  std::unique_lock lock(s.mutex);
  // The predicate is tested before sleeping, so an earlier Open is not missed; after
  // kMaxWaitSeconds the wait ends anyway.
  s.opened.wait_for(lock, std::chrono::duration<double>(kMaxWaitSeconds), [&s] { return !s.expecting; });
}

}  // namespace zx
