// The game's music, sequenced by code: the menu theme and the fight loop
// (chords, bass, drums and a lead over a steady beat, built to loop without
// a seam), and the level-complete and level-failed jingles.
#include <string>
#include <vector>

#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace {
using zx::AudioClip;
using namespace zx::synth;

// A grid of sixteenth steps at a tempo.
struct Grid {
  float bpm;
  float Step() const { return 15.0f / bpm; }
  float Bar() const { return 16 * Step(); }
  float At(int bar, int step) const { return bar * Bar() + step * Step(); }
};

// Drums from one pattern per voice, a character per sixteenth: 'x' hits,
// 'o' (hats) hits open, '.' rests.
void Drums(Samples& s, const Grid& grid, int bars, const std::string& kick, const std::string& snare,
           const std::string& hat, float level) {
  for (int bar = 0; bar < bars; ++bar) {
    for (int step = 0; step < 16; ++step) {
      const float at = grid.At(bar, step);
      const auto seed = static_cast<std::uint32_t>(bar * 16 + step + 1);
      if (kick[step] == 'x') AddKick(s, at, 0.9f * level);
      if (snare[step] == 'x') AddSnare(s, at, 0.45f * level, seed);
      if (hat[step] != '.') AddHat(s, at, (step % 4 == 0 ? 0.14f : 0.09f) * level, hat[step] == 'o', seed * 7);
    }
  }
}

struct Chord {
  int root;                // MIDI note of the bass
  std::vector<int> tones;  // MIDI notes of the pad
};

void Pads(Samples& s, const Grid& grid, const std::vector<Chord>& chords, float amp, float lowpass) {
  for (std::size_t bar = 0; bar < chords.size(); ++bar)
    for (int tone : chords[bar].tones)
      AddNote(s, grid.At(static_cast<int>(bar), 0),
              {.hz = Midi(tone), .seconds = grid.Bar() - 0.05f, .amp = amp, .attack = 0.15f, .decay = 0.4f,
               .sustain = 0.7f, .release = 0.3f, .wave = Wave::Saw, .detuneCents = 9, .lowpassHz = lowpass});
}

// Bass on the given sixteenths of every bar ('x' root, 'o' octave up).
void Bass(Samples& s, const Grid& grid, const std::vector<Chord>& chords, const std::string& rhythm, float amp) {
  for (std::size_t bar = 0; bar < chords.size(); ++bar)
    for (int step = 0; step < 16; ++step) {
      if (rhythm[step] == '.') continue;
      const int note = chords[bar].root + (rhythm[step] == 'o' ? 12 : 0);
      AddNote(s, grid.At(static_cast<int>(bar), step),
              {.hz = Midi(note), .seconds = grid.Step() * 1.6f, .amp = amp, .attack = 0.004f, .decay = 0.08f,
               .sustain = 0.6f, .release = 0.05f, .wave = Wave::Square, .lowpassHz = 700});
    }
}

// A lead running up and down the chord's tones, an octave over the pad.
void Arpeggio(Samples& s, const Grid& grid, const std::vector<Chord>& chords, int everySteps, float amp) {
  static const int kOrder[] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (std::size_t bar = 0; bar < chords.size(); ++bar)
    for (int step = 0, i = 0; step < 16; step += everySteps, ++i) {
      const std::vector<int>& tones = chords[bar].tones;
      const int note = tones[kOrder[i % 8] % tones.size()] + 12;
      AddNote(s, grid.At(static_cast<int>(bar), step),
              {.hz = Midi(note), .seconds = grid.Step() * everySteps * 0.7f, .amp = amp, .attack = 0.005f,
               .decay = 0.1f, .sustain = 0.35f, .release = 0.06f, .wave = Wave::Triangle});
    }
}

AudioClip Loop(Samples s, float seconds) {
  FoldLoopTail(s, seconds);
  Normalize(s, 0.55f);
  return AudioClip{std::move(s)};
}

// An easy-going theme for the menus: A minor, F, C, G at 100 beats a minute.
AudioClip MenuTheme() {
  const Grid grid{100};
  const std::vector<Chord> chords = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
                                     {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
  Samples s;
  Pads(s, grid, chords, 0.07f, 1400);
  Bass(s, grid, chords, "x.....x...x.....", 0.22f);
  Arpeggio(s, grid, chords, 2, 0.07f);
  const int bars = static_cast<int>(chords.size());
  Drums(s, grid, bars, "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", 0.7f);
  return Loop(std::move(s), grid.Bar() * bars);
}

// A driving loop for the fight: E minor, C, D, B minor at 132 beats a minute.
AudioClip FightLoop() {
  const Grid grid{132};
  const std::vector<Chord> chords = {{40, {52, 55, 59}}, {36, {52, 55, 60}}, {38, {54, 57, 62}}, {35, {54, 59, 62}},
                                     {40, {52, 55, 59}}, {36, {52, 55, 60}}, {38, {54, 57, 62}}, {35, {54, 59, 62}}};
  Samples s;
  Pads(s, grid, chords, 0.06f, 2200);
  Bass(s, grid, chords, "x.xox.xox.xox.xo", 0.2f);
  Arpeggio(s, grid, chords, 4, 0.06f);
  const int bars = static_cast<int>(chords.size());
  Drums(s, grid, bars, "x...x...x...x...", "....x.......x..x", "xxxoxxxxxxxoxxxx", 1.0f);
  return Loop(std::move(s), grid.Bar() * bars);
}

void Melody(Samples& s, const Grid& grid, const std::vector<std::pair<int, int>>& notes, Wave wave, float amp) {
  int step = 0;
  for (const auto& [note, length] : notes) {
    if (note > 0)
      AddNote(s, step * grid.Step(),
              {.hz = Midi(note), .seconds = length * grid.Step() * 0.9f, .amp = amp, .attack = 0.005f, .decay = 0.08f,
               .sustain = 0.7f, .release = 0.12f, .wave = wave, .detuneCents = 6, .lowpassHz = 5000});
    step += length;
  }
}

// A rising fanfare in C that lands on a held major chord.
AudioClip LevelComplete() {
  const Grid grid{140};
  Samples s;
  Melody(s, grid, {{72, 2}, {76, 2}, {79, 2}, {84, 4}, {79, 2}, {84, 12}}, Wave::Square, 0.2f);
  Melody(s, grid, {{60, 2}, {64, 2}, {67, 2}, {72, 4}, {67, 2}, {72, 12}}, Wave::Triangle, 0.2f);
  for (int tone : {60, 64, 67, 72})
    AddNote(s, 12 * grid.Step(), {.hz = Midi(tone), .seconds = 1.2f, .amp = 0.1f, .attack = 0.02f, .decay = 0.3f,
                                  .sustain = 0.6f, .release = 0.5f, .wave = Wave::Saw, .detuneCents = 8, .lowpassHz = 3000});
  AddKick(s, 0, 0.6f);
  AddSnare(s, 10 * grid.Step(), 0.3f);
  AddKick(s, 12 * grid.Step(), 0.8f);
  AddHat(s, 12 * grid.Step(), 0.15f, true);
  Normalize(s, 0.7f);
  return AudioClip{std::move(s)};
}

// A slow fall of semitones that settles on a dark minor chord.
AudioClip LevelFailed() {
  const Grid grid{90};
  Samples s;
  Melody(s, grid, {{67, 3}, {66, 3}, {65, 3}, {64, 8}}, Wave::Square, 0.18f);
  for (int tone : {40, 52, 55, 58})
    AddNote(s, 9 * grid.Step(), {.hz = Midi(tone), .seconds = 1.3f, .amp = 0.12f, .attack = 0.05f, .decay = 0.5f,
                                 .sustain = 0.5f, .release = 0.6f, .wave = Wave::Saw, .detuneCents = 12, .lowpassHz = 1200});
  AddKick(s, 9 * grid.Step(), 0.7f);
  Normalize(s, 0.65f);
  return AudioClip{std::move(s)};
}
}  // namespace

ZX_SOUND("MenuMusic", MenuTheme);
ZX_SOUND("FightMusic", FightLoop);
ZX_SOUND("LevelComplete", LevelComplete);
ZX_SOUND("LevelFailed", LevelFailed);
