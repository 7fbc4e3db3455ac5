#pragma once
#include <functional>
#include <vector>

#include "platform/core/FrameSystem.h"

namespace zx {

// Answers of the SDK stand-ins, delivered on the main thread in a later
// frame, as the real services answer asynchronously: an answer posted now
// runs after the components' Update of the next frame.
class ServiceAnswers : public FrameSystem {
public:
  // Without an engine the answer is dropped.
  static void Post(std::function<void()> answer);

  void OnUpdate() override;

private:
  std::vector<std::function<void()>> queued_;
};

}  // namespace zx
