/*
 * Brings up sound at most once: opens the device on the mixer, then prepares the sounds on a
 * second thread while the player is attached.
 */
#include "app/WindowSound.h"

#include <string>

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Log.h"

namespace zx {

void WindowSound::Start(Engine& engine) {
  if (started_) return;
  // Set before the open, so a failed open is not retried.
  started_ = true;
  std::string error;
  device_ = SdlAudioDevice::Open(mixer_, error);
  if (!device_) {
    Log::Write("No sound output (" + error + "); the game plays silent");
    return;
  }
  makeSounds_ = std::jthread([] { SoundBank::PrepareAll(); });
  AudioPlayer::Attach(engine, mixer_);
  Log::Write("Sound plays through " + device_->driver());
}

}  // namespace zx
