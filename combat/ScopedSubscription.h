#pragma once
#include <functional>
#include <utility>

#include "platform/core/Event.h"

// A handler on a static event that is removed when the holder goes away or
// resets it. Components keep one per event they listen to: the world's
// teardown destroys components without OnDisable, and a handler left behind
// would call into a freed component at the next raise.
template <class... Args>
class ScopedSubscription {
public:
  ScopedSubscription() = default;
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ~ScopedSubscription() { Reset(); }

  void Set(zx::Event<Args...>& event, std::function<void(Args...)> handler) {
    Reset();
    event_ = &event;
    token_ = event.Add(std::move(handler));
  }
  void Reset() {
    if (event_) event_->Remove(token_);
    event_ = nullptr;
  }
  bool Active() const { return event_ != nullptr; }

private:
  zx::Event<Args...>* event_ = nullptr;
  typename zx::Event<Args...>::Token token_ = 0;
};
