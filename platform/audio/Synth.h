#pragma once
#include <cstdint>
#include <vector>

namespace zx::synth {

// Building blocks for sounds made by code: tones with pitch glides, filtered
// noise bursts, drum voices and notes with an attack-decay-sustain-release
// shape. Every function adds into a buffer of mono samples at 44.1 kHz, so a
// sound is built by layering calls; times are in seconds from its start and
// the buffer grows as needed.
using Samples = std::vector<float>;
constexpr int kRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

// Frequency of a MIDI note number (69 is A 440 Hz).
float Midi(int note);

// A tone whose pitch glides exponentially from `startHz` to `endHz` over
// `seconds`, shaped by a short linear attack and an exponential decay
// (`decay` per second: larger dies faster).
struct Tone {
  float startHz = 440, endHz = 440;
  float seconds = 0.2f;
  float amp = 0.5f;
  float attack = 0.002f;
  float decay = 10;
  Wave wave = Wave::Sine;
};
void AddTone(Samples& out, float at, const Tone& tone);

// White noise through a one-pole low-pass and high-pass pair, with the same
// attack/decay shape as a tone. `seed` makes each burst repeatable.
struct NoiseBurst {
  float seconds = 0.1f;
  float amp = 0.5f;
  float attack = 0.001f;
  float decay = 30;
  float lowpassHz = 8000;
  float highpassHz = 100;
  std::uint32_t seed = 1;
};
void AddNoise(Samples& out, float at, const NoiseBurst& noise);

// A held note for music: linear attack and decay to `sustain`, held until
// `seconds`, then a linear release; `detune` adds a second oscillator that
// many cents up, for width.
struct Note {
  float hz = 440;
  float seconds = 0.25f;
  float amp = 0.2f;
  float attack = 0.01f, decay = 0.1f, sustain = 0.6f, release = 0.08f;
  Wave wave = Wave::Saw;
  float detuneCents = 0;
  float lowpassHz = 0;  // 0: unfiltered
};
void AddNote(Samples& out, float at, const Note& note);

// Drum voices for the sequencer: a sine kick that drops in pitch, a snare of
// noise over a short tone, and a closed or open hat of bright noise.
void AddKick(Samples& out, float at, float amp = 0.8f);
void AddSnare(Samples& out, float at, float amp = 0.5f, std::uint32_t seed = 7);
void AddHat(Samples& out, float at, float amp = 0.15f, bool open = false, std::uint32_t seed = 11);

// One-pole low-pass over the whole buffer.
void Lowpass(Samples& samples, float hz);
// Scales so the loudest sample is `peak`; silence stays silent.
void Normalize(Samples& samples, float peak);
// Makes a buffer loop without a click: the tail past `loopSeconds` is folded
// back onto the start (so ringing notes carry over the loop point) and the
// buffer is cut to exactly `loopSeconds`.
void FoldLoopTail(Samples& samples, float loopSeconds);

}  // namespace zx::synth
