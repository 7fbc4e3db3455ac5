#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace zx {

// Decides which toast the window shows: the newest one, for a while after it
// was recorded. The window tells it how many toasts exist each frame; a
// larger count than before means a new one appeared.
class ToastTimer {
public:
  static constexpr double kShowSeconds = 2.5;
  static constexpr double kFadeSeconds = 0.3;

  // `count` toasts recorded so far, the newest being `newest`, at time `now` (seconds).
  void Observe(std::size_t count, const std::string& newest, double now);
  // The toast to show at `now`, if any.
  std::optional<std::string> Current(double now) const;
  // 1 while shown, falling to 0 over the last moments.
  float Opacity(double now) const;

private:
  std::size_t seen_ = 0;
  std::string text_;
  std::optional<double> shownAt_;
};

}  // namespace zx
