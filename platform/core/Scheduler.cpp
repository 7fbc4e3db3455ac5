/*
 * Drives waiting routines and delayed method calls for components. Start runs a routine to its
 * first wait, where BeginWait notes on the task what it waits for; a later RunFrameWaits or
 * RunPhysicsStepWaits finds that due and resumes the leaf. StopAll only marks tasks, leaving Sweep
 * to destroy their coroutines. Named callbacks wait in a list of their own, from which RunInvokes
 * takes whatever is due as one batch.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/ClassDB.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace zx {
namespace {
Scheduler* gScheduler = nullptr;
constexpr double kEpsilon = 1e-9;
}  // namespace

Scheduler::Scheduler(World& world) : world_(world) {
  gScheduler = this;
  tasks_.reserve(64);
}

Scheduler::~Scheduler() {
  for (auto& t : tasks_)
    if (t->root) t->root.destroy();
  if (gScheduler == this) gScheduler = nullptr;
}

Scheduler* Scheduler::Current() { return gScheduler; }

void Scheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return;
  auto task = std::make_unique<RoutineTask>();
  task->owner = owner.id();
  task->root = routine.Release();
  task->leaf = task->root;
  task->root.promise().task = task.get();
  RoutineTask& t = *task;
  tasks_.push_back(std::move(task));
  Resume(t);  // runs up to its first wait
}

void Scheduler::Resume(RoutineTask& task) {
  // Cleared before resuming, since the routine may register its next wait while it runs and
  // clearing afterwards would lose it.
  task.wait = WaitKind::None;
  ++resuming_;
  task.leaf.resume();
  --resuming_;
}

void Scheduler::BeginWait(Routine::Handle h, WaitKind kind, double seconds, const AsyncOperation* op) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  task->leaf = h;
  task->wait = kind;
  task->operation = op;
  // Physics waits are stamped with the step count and the others with the frame count, so each
  // must be compared with its own counter.
  task->frame = kind == WaitKind::PhysicsStep ? Time::physicsStepCount() : Time::frameCount();
  if (kind == WaitKind::ScaledSeconds) task->until = Time::timeExact() + seconds;
  if (kind == WaitKind::UnscaledSeconds) task->until = Time::unscaledTimeExact() + seconds;
}

bool Scheduler::Due(const RoutineTask& t) const {
  if (t.finished || t.cancelled) return false;
  // A wait begun in frame 10 is due in frame 11 at the earliest, even for zero seconds. Async
  // waits have no such limit.
  const bool laterFrame = Time::frameCount() > t.frame;
  switch (t.wait) {
    case WaitKind::NextFrame: return laterFrame;
    case WaitKind::ScaledSeconds: return laterFrame && Time::timeExact() + kEpsilon >= t.until;
    case WaitKind::UnscaledSeconds: return laterFrame && Time::unscaledTimeExact() + kEpsilon >= t.until;
    case WaitKind::Async: return t.operation && t.operation->IsDone();
    default: return false;
  }
}

void Scheduler::RunPhysicsStepWaits() {
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Tasks are held by pointer, so this reference survives the vector growing when the resumed
    // routine starts another.
    RoutineTask& t = *tasks_[i];
    if (t.wait == WaitKind::PhysicsStep && !t.finished && !t.cancelled && Time::physicsStepCount() > t.frame &&
        world_.Resolve(t.owner))
      Resume(t);
  }
  Sweep();
}

void Scheduler::RunFrameWaits() {
  const std::size_t count = tasks_.size();  // routines started now already ran to their first wait
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask& t = *tasks_[i];
    // A task whose owner is gone is marked here, so Due refuses it and Sweep drops it.
    if (!world_.Resolve(t.owner)) t.cancelled = true;
    if (Due(t)) Resume(t);
  }
  Sweep();
}

void Scheduler::Sweep() {
  // By index: a routine's locals, destroyed here, may start another routine.
  for (std::size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i]->finished || tasks_[i]->cancelled) Release(*tasks_[i]);
  std::erase_if(tasks_, [](const auto& t) { return !t->root; });
}

void Scheduler::Release(RoutineTask& task) {
  // The handle is taken out before destroying, because the coroutine's locals may lead back here
  // and must not find it a second time. Destroying the root also destroys the nested routines held
  // in its frame.
  const Routine::Handle root = std::exchange(task.root, {});
  if (root) root.destroy();
}

void Scheduler::StopAll(ComponentId owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) t->cancelled = true;
}

void Scheduler::OnComponentDestroyed(ComponentId id) {
  StopAll(id);
  CancelInvoke(id, nullptr);
  // The owner still exists here but not after: let its routines go now, as
  // their locals may reach it while they are destroyed. Not while a routine
  // runs, which may be one of them; Sweep lets those go.
  if (resuming_ > 0) return;
  for (std::size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i]->owner == id) Release(*tasks_[i]);
}

void Scheduler::Invoke(ComponentId target, const std::string& method, double delay) {
  // A negative delay counts as zero. The serial keeps calls with equal due times in the order they
  // were made.
  invokes_.push_back({target, method, Time::timeExact() + std::max(0.0, delay), invokeSerial_++});
}

void Scheduler::CancelInvoke(ComponentId target, const std::string* method) {
  // The running batch was already copied out of the list, so erasing below cannot reach it;
  // RunInvokes checks this note before each call. A null method cancels every callback of the
  // target.
  if (running_) cancelledDuringRun_.push_back({target, method ? *method : std::string(), !method});
  std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.target == target && (!method || p.method == *method); });
}

bool Scheduler::IsInvoking(ComponentId target, const std::string& method) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const PendingInvoke& p) { return p.target == target && p.method == method; });
}

void Scheduler::RunInvokes() {
  // Collect what is due first: a callback may schedule or cancel others.
  std::vector<PendingInvoke> due;
  // Fixed once, so that collecting and erasing pick exactly the same entries even though the slack
  // is added.
  const double now = Time::timeExact() + kEpsilon;
  for (const PendingInvoke& p : invokes_)
    if (p.due <= now) due.push_back(p);
  if (due.empty()) return;
  std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.due <= now; });
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a.due != b.due ? a.due < b.due : a.serial < b.serial;
  });
  running_ = true;
  cancelledDuringRun_.clear();
  for (const PendingInvoke& p : due) {
    const bool cancelled = std::any_of(cancelledDuringRun_.begin(), cancelledDuringRun_.end(), [&](const auto& x) {
      return x.target == p.target && (x.all || x.method == p.method);
    });
    if (cancelled) continue;
    Component* c = world_.Resolve(p.target);
    if (!c || c->gameObject().IsDestroyed()) continue;  // a missing receiver is not an error
    ClassDB::Get().Call(*c, p.method, {}, nullptr, nullptr);
  }
  running_ = false;
}

}  // namespace zx
