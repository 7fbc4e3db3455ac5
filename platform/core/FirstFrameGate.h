#pragma once

namespace zx {

// Holds back background work that can wait until a window has shown its
// first frame. The frames up to it are the start the player waits through,
// and loading a library beside them (libcurl brings forty more) takes the
// loader, the address space and a core from under them. Without a window
// (headless runs, the driver) nothing is expected and nothing waits.
class FirstFrameGate {
public:
  // The longest a waiter waits for a frame that is slow to come.
  static constexpr double kMaxWaitSeconds = 2.0;

  // A window is about to show its first frame: Wait holds until Open.
  static void Expect();
  // The first frame is up, or it will never be (the window went away).
  static void Open();
  // Returns once no first frame is expected, or at most kMaxWaitSeconds later.
  static void Wait();
};

}  // namespace zx
