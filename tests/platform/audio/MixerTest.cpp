// The mixer's own output: voices, the listener volume, fades and the voice limit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace zx {
namespace {

// Renders the mixer straight into buffers, with no sound device, and judges the result by
// loudness, sample steps and voice ids. Tone supplies sine clips and Loudness measures a stretch
// of the mix. Measuring also moves the mix forward, so a call whose result is dropped just lets
// time pass, and the order of the calls is the timeline of the test. A full-volume tone of
// amplitude 0.5 measures about 0.35, which is where the bounds come from.
std::shared_ptr<const AudioClip> Tone(float seconds, float amp = 0.5f) {
  AudioClip clip;
  clip.samples.resize(static_cast<std::size_t>(seconds * AudioClip::kRate));
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = amp * std::sin(2 * 3.14159265f * 220 * static_cast<float>(i) / AudioClip::kRate);
  return std::make_shared<const AudioClip>(std::move(clip));
}

// Root mean square of the next `seconds` of the mix.
float Loudness(Mixer& mixer, float seconds) {
  // The mix is stereo with interleaved samples, while Render counts frames, hence the factor 2
  // here and the half below. The stretch must cover at least one frame, or the mean divides zero
  // by zero.
  std::vector<float> out(2 * static_cast<std::size_t>(seconds * Mixer::kRate));
  mixer.Render(out.data(), out.size() / 2);
  double sum = 0;
  for (float s : out) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
}

TEST(Mixer, PlaysAClipOnceAndThenFallsSilent) {
  Mixer mixer;
  const Mixer::VoiceId voice = mixer.Play(Tone(0.1f), 1, false);
  EXPECT_GT(Loudness(mixer, 0.05f), 0.2f);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  // Together with the 0.05 s above this passes the end of the 0.1 s clip.
  Loudness(mixer, 0.1f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(Loudness(mixer, 0.05f), 0);
}

TEST(Mixer, NullOrEmptyClipsStartNoVoice) {
  Mixer mixer;
  // Id 0 means that no voice was started, even when a loop was asked for.
  EXPECT_EQ(mixer.Play(nullptr, 1, true), 0u);
  EXPECT_EQ(mixer.Play(std::make_shared<const AudioClip>(), 1, true), 0u);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(Mixer, LoopsUntilReleasedThenFadesOut) {
  Mixer mixer;
  // 0.05 s holds 11 whole cycles of 220 Hz, so the loop joins without a click.
  const Mixer::VoiceId voice = mixer.Play(Tone(0.05f), 1, true);
  Loudness(mixer, 0.5f);  // ten times the clip's length
  EXPECT_GT(Loudness(mixer, 0.05f), 0.2f);
  mixer.Release(voice, 0.2f);
  // Covers the first half of the 0.2 s fade: still audible, but below the 0.354 of the full tone.
  // The 0.15 s after it runs past the end of the fade.
  const float fading = Loudness(mixer, 0.1f);
  EXPECT_GT(fading, 0.02f);
  EXPECT_LT(fading, 0.35f);
  Loudness(mixer, 0.15f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(Loudness(mixer, 0.05f), 0);
}

TEST(Mixer, ListenerVolumeScalesEveryVoiceSmoothly) {
  struct Case {
    float volume;
    float low, high;  // bounds of the loudness once the volume settled
  };
  // Negative and NaN volumes count as silence and 7 is held to 1. The 0 bounds demand exact
  // silence, not just a very quiet mix.
  const Case cases[] = {{1, 0.3f, 0.4f}, {0.5f, 0.15f, 0.2f}, {0, 0, 0}, {-3, 0, 0}, {NAN, 0, 0}, {7, 0.3f, 0.4f}};
  for (const Case& c : cases) {
    Mixer mixer;
    mixer.Play(Tone(1), 1, true);
    mixer.SetListenerVolume(c.volume);
    Loudness(mixer, 0.05f);  // the volume glides for about 10 ms
    const float settled = Loudness(mixer, 0.1f);
    EXPECT_GE(settled, c.low) << c.volume;
    EXPECT_LE(settled, c.high) << c.volume;
  }
}

TEST(Mixer, ASwitchedOffListenerNeverJumps) {
  Mixer mixer;
  mixer.Play(Tone(1, 0.9f), 1, true);
  Loudness(mixer, 0.01f);
  mixer.SetListenerVolume(0);
  std::vector<float> out(2 * 2000);
  mixer.Render(out.data(), 2000);
  float largestStep = 0;
  // Stepping by 2 compares each left sample with the left sample of the frame before.
  for (std::size_t i = 2; i < out.size(); i += 2) largestStep = std::max(largestStep, std::abs(out[i] - out[i - 2]));
  // A 220 Hz tone moves at most 0.03 per sample at this level; a cut would jump by up to 0.9.
  EXPECT_LT(largestStep, 0.05f);
}

TEST(Mixer, FullMixMakesWayForNewSoundsButKeepsLoops) {
  Mixer mixer;
  const Mixer::VoiceId music = mixer.Play(Tone(1), 0.2f, true);
  const Mixer::VoiceId first = mixer.Play(Tone(1), 0.1f, false);
  // Starts at 2 because music and first already hold two voices, so the loop fills the mixer
  // exactly and the next Play needs a place. The oldest one-shot gives way, although the looping
  // music is older still.
  for (std::size_t i = 2; i < Mixer::kMaxVoices; ++i) mixer.Play(Tone(1), 0.1f, false);
  const Mixer::VoiceId last = mixer.Play(Tone(1), 0.1f, false);
  EXPECT_EQ(mixer.VoiceCount(), Mixer::kMaxVoices);
  EXPECT_TRUE(mixer.IsPlaying(music));
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_TRUE(mixer.IsPlaying(last));
}

TEST(Mixer, ManyLoudVoicesStayWithinFullScale) {
  Mixer mixer;
  // The tones start together and in phase, so their plain sum would go far beyond 1.
  for (int i = 0; i < 20; ++i) mixer.Play(Tone(0.2f, 1), 1, false);
  std::vector<float> out(2 * 4000);
  mixer.Render(out.data(), 4000);
  for (float s : out) ASSERT_LE(std::abs(s), 1.0f);
}

}  // namespace
}  // namespace zx
