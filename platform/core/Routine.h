#pragma once
#include <coroutine>
#include <utility>

#include "platform/core/Ids.h"

namespace zx {

struct RoutineTask;

// A waiting routine: a C++20 coroutine started on a component with
// Component::StartCoroutine. It runs until its first wait at once, then the
// frame loop resumes it when the wait is over; it ends early when its
// component is destroyed or stops its routines. A routine may co_await
// another Routine, which runs inside it.
class Routine {
public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as part of the awaiting one.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
  };
  Awaiter operator co_await() & noexcept { return {handle_}; }
  Awaiter operator co_await() && noexcept { return {handle_}; }

private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

enum class WaitKind { None, ScaledSeconds, UnscaledSeconds, NextFrame, PhysicsStep, Async };

// Something finishing later (a web request): the frame loop polls it.
class AsyncOperation {
public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
};

// The scheduler's record of one started routine.
struct RoutineTask {
  ComponentId owner{};
  Routine::Handle root{};
  std::coroutine_handle<> leaf{};  // the innermost routine, resumed when the wait ends
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::uint64_t frame = 0;  // frame in which the wait began
  const AsyncOperation* operation = nullptr;
  bool finished = false;
  bool cancelled = false;
};

namespace detail {
// Registers the wait of the routine that is suspending.
void BeginWait(Routine::Handle h, WaitKind kind, double seconds, const AsyncOperation* op);
}

// Awaitables.
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::ScaledSeconds, seconds, nullptr); }
  void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::UnscaledSeconds, seconds, nullptr); }
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::NextFrame, 0, nullptr); }
  void await_resume() const noexcept {}
};
struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::PhysicsStep, 0, nullptr); }
  void await_resume() const noexcept {}
};
struct WaitFor {
  const AsyncOperation& operation;
  bool await_ready() const noexcept { return operation.IsDone(); }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::Async, 0, &operation); }
  void await_resume() const noexcept {}
};

}  // namespace zx
