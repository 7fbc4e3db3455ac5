// The sound output through SDL's disk driver, which writes what the device
// plays to a file instead of a sound card.
#include "platform/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/Mixer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace zx {
namespace {

// Runs the mixer through a real SDL device whose output lands in a file, then reads the file back
// and checks its peak level. The environment picks the driver and must be set before Open, and the
// device must be closed before the file is read. A second test asks for a driver that does not
// exist and expects no device but a reason.
std::shared_ptr<const AudioClip> Hum() {
  AudioClip clip;
  clip.samples.resize(AudioClip::kRate / 10);
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = 0.5f * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / AudioClip::kRate);
  return std::make_shared<const AudioClip>(std::move(clip));
}

// Reads the file as raw floats in the machine's own byte order. Bytes short of a whole float at
// the end are dropped, so 10 bytes give 2 samples; a file that cannot be opened gives none.
std::vector<float> Samples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
  return samples;
}

TEST(SdlAudioDevice, PlaysTheMixThroughTheDevice) {
  testsupport::TempDir dir;
  const std::string file = dir.File("out.raw");
  testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  testsupport::ScopedEnv output("SDL_DISKAUDIOFILE", file);
  testsupport::ScopedEnv delay("SDL_DISKAUDIODELAY", "1");
  Mixer mixer;
  {
    // The device lives only in this block, so it is gone before the file is read and before the
    // mixer it plays from.
    std::string error;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(mixer, error);
    if (!device) GTEST_SKIP() << "SDL's disk audio driver is not available: " << error;
    EXPECT_EQ(device->driver(), "disk");
    // Looped, because the clip lasts just 0.1 s and the device runs for about 0.2 s.
    mixer.Play(Hum(), 1, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  const std::vector<float> samples = Samples(file);
  // Stops here if little or nothing was written, before the peak is judged.
  ASSERT_GT(samples.size(), 2000u);
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.3f);
  EXPECT_LE(loudest, 1.0f);
}

TEST(SdlAudioDevice, WithoutAnOutputItSaysWhy) {
  testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  Mixer mixer;
  std::string error;
  EXPECT_EQ(SdlAudioDevice::Open(mixer, error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zx
