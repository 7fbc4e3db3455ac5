#pragma once
#include <cstddef>
#include <ostream>
#include <string>

#include "platform/core/FrameSystem.h"

namespace zx {

// Prints what a headless run does, in order, with the game time:
//   [   4.017] scene SignInPage
//   [   4.017] a log line
// Log lines written before a scene load are printed before it, those of the
// new scene's start after it.
class RunReporter : public FrameSystem {
public:
  explicit RunReporter(std::ostream& out) : out_(out) {}

  void OnSceneUnloading() override { PrintLogs(); }
  // Prints what happened since the last call; the run calls it after every frame.
  void Flush();

private:
  void PrintScenes();
  void PrintLogs();
  void PrintLine(double time, const std::string& text);

  std::ostream& out_;
  std::size_t logsPrinted_ = 0;
  std::size_t scenesPrinted_ = 0;
};

}  // namespace zx
