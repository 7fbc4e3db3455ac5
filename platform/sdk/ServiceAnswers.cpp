/*
 * Queues answers in the running engine's service and, on its update, takes the whole queue out
 * before running it in posting order; a standard exception from one is logged and the rest still
 * run.
 */
#include "platform/sdk/ServiceAnswers.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdk/EngineService.h"

namespace zx {

void ServiceAnswers::Post(std::function<void()> answer) {
  if (ServiceAnswers* answers = EngineService<ServiceAnswers>()) answers->queued_.push_back(std::move(answer));
}

void ServiceAnswers::OnUpdate() {
  // Answers posted by these answers wait for the next frame.
  std::vector<std::function<void()>> due = std::move(queued_);
  queued_.clear();
  for (auto& answer : due) {
    try {
      answer();
    } catch (const std::exception& e) {
      Log::Write(std::string("A service answer failed: ") + e.what());
    }
  }
}

}  // namespace zx
