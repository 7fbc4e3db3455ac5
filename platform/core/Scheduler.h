#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace zx {

class World;
class Component;

// Runs waiting routines and named callbacks (a method called by name after a
// delay in scaled seconds). Both belong to a component and end with it.
class Scheduler {
public:
  explicit Scheduler(World& world);
  ~Scheduler();

  void Start(Component& owner, Routine routine);
  void StopAll(ComponentId owner);
  void Invoke(ComponentId target, const std::string& method, double delay);
  void CancelInvoke(ComponentId target, const std::string* method);
  bool IsInvoking(ComponentId target, const std::string& method) const;

  // Called by the frame loop.
  void RunPhysicsStepWaits();
  void RunFrameWaits();
  void RunInvokes();
  void OnComponentDestroyed(ComponentId id);

  std::size_t RoutineCount() const { return tasks_.size(); }
  std::size_t PendingInvokeCount() const { return invokes_.size(); }

  // The scheduler of the running engine (for awaitables).
  static Scheduler* Current();
  void BeginWait(Routine::Handle h, WaitKind kind, double seconds, const AsyncOperation* op);

private:
  struct PendingInvoke {
    ComponentId target;
    std::string method;
    double due;
    std::uint64_t serial;
  };
  bool Due(const RoutineTask& task) const;
  void Resume(RoutineTask& task);
  void Sweep();
  // Destroys the routine's coroutine frames; Sweep drops the task.
  void Release(RoutineTask& task);

  World& world_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::vector<PendingInvoke> invokes_;
  std::uint64_t invokeSerial_ = 0;
  struct Cancellation {
    ComponentId target;
    std::string method;
    bool all;
  };
  std::vector<Cancellation> cancelledDuringRun_;  // cancels made by callbacks of the same batch
  bool running_ = false;
  int resuming_ = 0;  // routines being resumed, nested when one starts another
};

}  // namespace zx
