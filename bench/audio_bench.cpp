// What sound costs: mixing a full set of voices for one device pull (512
// frames, 11.6 ms of sound), and making each of the game's sounds the first
// time it plays (the music loops are the long ones).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"

namespace {

constexpr std::size_t kPullFrames = 512;

void BM_MixFullVoices(benchmark::State& state) {
  zx::Mixer mixer;
  const auto music = zx::SoundBank::Get("FightMusic");
  const auto punch = zx::SoundBank::Get("PunchHit");
  mixer.Play(music, 0.8f, true);
  std::vector<float> out(2 * kPullFrames);
  for (auto _ : state) {
    state.PauseTiming();
    while (mixer.VoiceCount() < zx::Mixer::kMaxVoices) mixer.Play(punch, 1, false);
    state.ResumeTiming();
    mixer.Render(out.data(), kPullFrames);
    benchmark::DoNotOptimize(out.data());
  }
  // Seconds of sound mixed per second of work: how many times faster than real time.
  state.counters["x_real_time"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kPullFrames / zx::Mixer::kRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixFullVoices)->Unit(benchmark::kMicrosecond);

void BM_MakeSound(benchmark::State& state, const std::string& name) {
  for (auto _ : state) benchmark::DoNotOptimize(zx::SoundBank::Make(name));
}
BENCHMARK_CAPTURE(BM_MakeSound, PunchHit, std::string("PunchHit"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeSound, LevelComplete, std::string("LevelComplete"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeSound, MenuMusic, std::string("MenuMusic"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeSound, FightMusic, std::string("FightMusic"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
