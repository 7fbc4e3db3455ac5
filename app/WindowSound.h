#pragma once
#include <memory>
#include <thread>

#include "platform/audio/Mixer.h"
#include "platform/audio/SdlAudioDevice.h"

namespace zx {

class Engine;

// The window's sound: the mixer the engine's player feeds and the device
// that pulls from it. The device opens once the first frame is up, not
// before: finding a sound server (and, failing one, trying every fallback
// SDL knows) took longer than all the rest of the window's start. The first
// scene plays nothing in that frame, and a looping source it did start is
// picked up when the player is attached, so nothing is heard differently.
// Declare it before the engine: the player uses the mixer until the engine goes.
class WindowSound {
public:
  WindowSound() = default;
  WindowSound(const WindowSound&) = delete;
  WindowSound& operator=(const WindowSound&) = delete;

  // Opens the device and attaches the player to `engine`, once; without a
  // sound output the game plays silent. Either way it says so in the log.
  void Start(Engine& engine);
  bool started() const { return started_; }

private:
  Mixer mixer_;
  std::unique_ptr<SdlAudioDevice> device_;
  // The sounds are made ahead, beside the first scene; joined before the device closes.
  std::jthread makeSounds_;
  bool started_ = false;
};

}  // namespace zx
