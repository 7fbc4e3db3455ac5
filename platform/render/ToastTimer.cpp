#include "platform/render/ToastTimer.h"

#include <algorithm>

namespace zx {

void ToastTimer::Observe(std::size_t count, const std::string& newest, double now) {
  if (count < seen_) shownAt_.reset();  // the records were cleared: a new run
  if (count > seen_) {
    text_ = newest;
    shownAt_ = now;
  }
  seen_ = count;
}

std::optional<std::string> ToastTimer::Current(double now) const {
  if (!shownAt_) return std::nullopt;
  const double elapsed = now - *shownAt_;
  // A clock that went back belongs to a new engine; the old toast is stale.
  if (elapsed < 0 || elapsed >= kShowSeconds) return std::nullopt;
  return text_;
}

float ToastTimer::Opacity(double now) const {
  if (!Current(now)) return 0;
  const double left = kShowSeconds - (now - *shownAt_);
  return static_cast<float>(std::clamp(left / kFadeSeconds, 0.0, 1.0));
}

}  // namespace zx
