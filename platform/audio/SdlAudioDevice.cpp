/*
 * Opens SDL's default output and lets its audio thread pull frames straight from the mixer. Each
 * successful subsystem start is paired with one quit, on the failure path here or in the
 * destructor.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

namespace zx {
namespace {
void Pull(void* mixer, Uint8* stream, int bytes) {
  // A stereo frame is two floats, 8 bytes, so a 4096-byte request is 512 frames.
  static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                     static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = Mixer::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = Pull;
  want.userdata = &mixer;
  SDL_AudioSpec got{};
  // No changes allowed: SDL converts whatever the hardware wants from this.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // SDL opens devices paused; pulling begins here.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device, driver ? driver : "unknown"));
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing ends the callbacks, so it comes before the subsystem shuts down.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace zx
