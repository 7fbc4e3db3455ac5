#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/Mixer.h"

namespace zx {

// The machine's sound output, fed by a Mixer from SDL's audio thread
// (44.1 kHz stereo floats, about 12 ms per pull). Only a played window opens
// one. The mixer must outlive the device.
class SdlAudioDevice {
public:
  // The default output device, playing; null (with `error` set) when SDL
  // has no audio output here.
  static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer, std::string& error);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // The name of SDL's audio driver in use ("pulseaudio", "alsa", "disk", ...).
  const std::string& driver() const { return driver_; }

private:
  SdlAudioDevice(std::uint32_t device, std::string driver) : device_(device), driver_(std::move(driver)) {}
  std::uint32_t device_;
  std::string driver_;
};

}  // namespace zx
