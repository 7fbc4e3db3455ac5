/*
 * Builds sounds by adding voices into one float buffer. Tones, noise bursts and notes turn their
 * times into sample positions, grow the buffer to fit, then add oscillator or noise values shaped
 * by an envelope; the drum voices are layered from tones and noise. The last three functions work
 * on the finished buffer in place. Normalize sets a peak that holds only until something else is
 * added, and folding a loop tail adds samples too.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zx::synth {
namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Negative times count as 0 and fractions are cut off: 0.012 s is 529.2 samples, giving 529.
std::size_t SampleAt(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate); }

// Only ever grows, so a short sound added after a long one cuts nothing off.
void Reserve(Samples& out, std::size_t end) {
  if (out.size() < end) out.resize(end, 0.0f);
}

float Oscillator(Wave wave, float phase) {  // phase in 0..1
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    // Starts at its top: phase 0 gives 1, 0.25 gives 0, 0.5 gives -1.
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw: return 2 * phase - 1;
  }
  return 0;
}

// A small xorshift generator: noise that is the same on every run.
struct NoiseSource {
  std::uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state onto about -1 to 1: half the range, 2147483648, becomes 0.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// The share of the gap to the input that a one-pole filter closes per sample: about 0.68 at 8000
// Hz but 0.014 at 100 Hz, so a low cutoff follows slowly.
float OnePoleCoefficient(float hz) { return 1 - std::exp(-kTwoPi * hz / kRate); }

// With an attack of 0 the first branch is never taken for t from 0 up, so nothing is divided by
// zero. A decay of 10 leaves about 0.37 of the level 0.1 s after the attack.
float AttackDecay(float t, float attack, float decay) {
  if (t < attack) return t / attack;
  return std::exp(-decay * (t - attack));
}
}  // namespace

float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

void AddTone(Samples& out, float at, const Tone& tone) {
  const std::size_t start = SampleAt(at), count = SampleAt(tone.seconds);
  Reserve(out, start + count);
  // The floor of 1 Hz keeps a start frequency of 0 from dividing by zero.
  const float ratio = tone.endHz / std::max(1.0f, tone.startHz);
  float phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Equal times give equal pitch ratios: a glide from 150 to 45 Hz passes about 82 Hz halfway,
    // not 97.5.
    const float hz = tone.startHz * std::pow(ratio, t / tone.seconds);
    // Phase is summed step by step because the frequency changes; working it out from t and the
    // current frequency alone would bend the glide.
    phase += hz / kRate;
    phase -= std::floor(phase);
    // The last 3 ms fade to zero, so a cut never clicks.
    const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.003f * kRate));
    out[start + i] += tone.amp * AttackDecay(t, tone.attack, tone.decay) * tail * Oscillator(tone.wave, phase);
  }
}

void AddNoise(Samples& out, float at, const NoiseBurst& noise) {
  const std::size_t start = SampleAt(at), count = SampleAt(noise.seconds);
  Reserve(out, start + count);
  // Xorshift never leaves state 0, which would give a constant instead of noise, so seed 0 becomes
  // 1.
  NoiseSource source{noise.seed ? noise.seed : 1};
  const float low = OnePoleCoefficient(noise.lowpassHz), high = OnePoleCoefficient(noise.highpassHz);
  float lowState = 0, highState = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    lowState += low * (source.Next() - lowState);
    // The second filter tracks the slow part of the low-passed signal; subtracting it below leaves
    // the band between the two cutoffs.
    highState += high * (lowState - highState);
    const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.003f * kRate));
    out[start + i] += noise.amp * AttackDecay(t, noise.attack, noise.decay) * tail * (lowState - highState);
  }
}

void AddNote(Samples& out, float at, const Note& note) {
  // The release comes on top of the held time, so a note of 0.25 s with a release of 0.08 s fills
  // 0.33 s.
  const std::size_t start = SampleAt(at), count = SampleAt(note.seconds + note.release);
  Reserve(out, start + count);
  const float detune = std::pow(2.0f, note.detuneCents / 1200.0f);
  // A coefficient of 1 makes the filter follow its input at once, which is how a note goes
  // unfiltered.
  const float low = note.lowpassHz > 0 ? OnePoleCoefficient(note.lowpassHz) : 1.0f;
  // The second oscillator starts a quarter cycle on, so the pair does not begin in step.
  float phase = 0, phase2 = 0.25f, filtered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    float level;
    // With decay 0.1 and sustain 0.6, the level halfway through the decay is 1 - 0.4 * 0.5 = 0.8.
    if (t < note.attack) level = t / note.attack;
    else if (t < note.attack + note.decay) level = 1 - (1 - note.sustain) * (t - note.attack) / note.decay;
    else level = note.sustain;
    // Scales whatever level the envelope has reached: a sustain of 0.6 is down to 0.3 halfway
    // through the release.
    if (t > note.seconds) level *= std::max(0.0f, 1 - (t - note.seconds) / note.release);
    phase += note.hz / kRate;
    phase -= std::floor(phase);
    float value = Oscillator(note.wave, phase);
    if (note.detuneCents != 0) {
      phase2 += note.hz * detune / kRate;
      phase2 -= std::floor(phase2);
      // Averaged, so two oscillators stay within the range of one.
      value = 0.5f * (value + Oscillator(note.wave, phase2));
    }
    filtered += low * (value - filtered);
    out[start + i] += note.amp * level * filtered;
  }
}

void AddKick(Samples& out, float at, float amp) {
  AddTone(out, at, {.startHz = 150, .endHz = 45, .seconds = 0.32f, .amp = amp, .attack = 0.001f, .decay = 9});
  AddNoise(out, at, {.seconds = 0.012f, .amp = amp * 0.4f, .decay = 200, .lowpassHz = 3000, .highpassHz = 500, .seed = 3});
}

void AddSnare(Samples& out, float at, float amp, std::uint32_t seed) {
  AddTone(out, at, {.startHz = 240, .endHz = 170, .seconds = 0.12f, .amp = amp * 0.6f, .decay = 30, .wave = Wave::Triangle});
  AddNoise(out, at, {.seconds = 0.22f, .amp = amp, .decay = 18, .lowpassHz = 7000, .highpassHz = 900, .seed = seed});
}

void AddHat(Samples& out, float at, float amp, bool open, std::uint32_t seed) {
  AddNoise(out, at,
           {.seconds = open ? 0.25f : 0.05f, .amp = amp, .decay = open ? 12.0f : 70.0f, .lowpassHz = 14000,
            .highpassHz = 6000, .seed = seed});
}

void Lowpass(Samples& samples, float hz) {
  const float k = OnePoleCoefficient(hz);
  float state = 0;
  // The assignment's value is the updated state, so each sample is replaced by the filter's
  // output.
  for (float& s : samples) s = state += k * (s - state);
}

void Normalize(Samples& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence has no gain that reaches the peak, and dividing by 0 would spoil the buffer.
  if (loudest <= 0) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

void FoldLoopTail(Samples& samples, float loopSeconds) {
  const std::size_t length = SampleAt(loopSeconds);
  if (samples.size() < length) samples.resize(length, 0.0f);
  // The modulo wraps tails longer than the loop: with a length of 3, samples 3 and 6 both land on
  // 0. Reads stay at or past length and writes before it, so no folded value is read again.
  for (std::size_t i = length; i < samples.size(); ++i) samples[(i - length) % length] += samples[i];
  samples.resize(length);
}

}  // namespace zx::synth
