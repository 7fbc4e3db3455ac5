#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace zx::bench {

// Starts one routine that waits far longer than any benchmark runs.
class IdleWaiter : public Component {
public:
  bool woke = false;
  void Start() override { StartCoroutine(WaitForever()); }

private:
  Routine WaitForever() {
    co_await WaitForSeconds{1e9};
    woke = true;
  }
};

}  // namespace zx::bench
