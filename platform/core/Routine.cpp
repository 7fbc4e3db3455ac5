/*
 * Passes control between nested routines and their task. Awaiting a child makes it the task's leaf
 * and runs it; when it ends, the leaf returns to the parent, which continues at once. A routine
 * without a continuation is the outermost, so its end marks the task finished.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace zx {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    if (p.task) p.task->leaf = p.continuation;
    return p.continuation;
  }
  if (p.task) p.task->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Operations never throw to their callers: a routine that throws just ends.
  Log::Write("A waiting routine ended with an exception");
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  // The child needs the task too, or BeginWait would ignore its waits.
  child.promise().task = task;
  child.promise().continuation = parent;
  if (task) task->leaf = child;
  return child;
}

namespace detail {
void BeginWait(Routine::Handle h, WaitKind kind, double seconds, const AsyncOperation* op) {
  if (Scheduler* s = Scheduler::Current()) s->BeginWait(h, kind, seconds, op);
}
}  // namespace detail

}  // namespace zx
