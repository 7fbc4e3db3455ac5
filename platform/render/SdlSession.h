#pragma once
#include <string>

namespace zx {

// Holds SDL's video and picture subsystems for as long as it lives. SDL
// counts these, so several sessions may overlap. Fonts start apart from it,
// with the first text drawn (TtfApi).
class SdlSession {
public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  bool ok() const { return video_; }
  // Why the session could not start.
  const std::string& error() const { return error_; }

private:
  bool video_ = false;
  std::string error_;
};

}  // namespace zx
