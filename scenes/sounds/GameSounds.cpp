// The game's sound effects, made by code from tones and filtered noise:
// blows, blocks, swings, pickups, breaking props, steps, voices, doors and
// the menu's click and coin. Each is built once, the first time it plays.
#include <cmath>

#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace {
using zx::AudioClip;
using namespace zx::synth;

// Recipes end here once their last layer is in, so the amp values inside one only balance its
// layers, while peak sets how loud it is beside other sounds. Callers move their buffer in and
// must not use it afterwards.
AudioClip Finish(Samples samples, float peak) {
  Normalize(samples, peak);
  return AudioClip{std::move(samples)};
}

// A blow landing: a bright crack of noise on top of a pitched thump. The
// weight sets how low and long the thump rings and how dark the crack is.
AudioClip Blow(float thumpHz, float weight, std::uint32_t seed, float peak) {
  Samples s;
  AddNoise(s, 0, {.seconds = 0.02f, .amp = 0.9f, .decay = 160, .lowpassHz = 9000, .highpassHz = 2500, .seed = seed});
  AddNoise(s, 0.002f,
           {.seconds = 0.09f + 0.08f * weight, .amp = 0.8f, .decay = 45 - 15 * weight, .lowpassHz = 3500 - 1500 * weight,
            .highpassHz = 150, .seed = seed + 1});
  // The pitch drops to a third of its start while it sounds, 190 Hz to about 63 Hz for PunchHit.
  // Weight stretches it, from 0.172 s at 0.2 to 0.268 s at 0.8.
  AddTone(s, 0, {.startHz = thumpHz, .endHz = thumpHz * 0.33f, .seconds = 0.14f + 0.16f * weight, .amp = 1.0f,
                 .attack = 0.001f, .decay = 22 - 8 * weight});
  // Only heavy blows get this deep layer: the hard punches pass 0.8 and 0.9, the light ones 0.2
  // and 0.35. It outlasts the thump, so it forms the tail.
  if (weight > 0.5f) AddTone(s, 0, {.startHz = 70, .endHz = 38, .seconds = 0.35f, .amp = 0.7f, .decay = 9});
  return Finish(std::move(s), peak);
}

// A kick lands with more slap: a sharper, higher crack and a rounder body.
AudioClip KickBlow(float weight, std::uint32_t seed) {
  Samples s;
  AddNoise(s, 0, {.seconds = 0.035f, .amp = 1.0f, .decay = 90, .lowpassHz = 12000, .highpassHz = 1800, .seed = seed});
  AddTone(s, 0.003f, {.startHz = 140 - 30 * weight, .endHz = 48, .seconds = 0.2f + 0.15f * weight, .amp = 1.0f,
                      .decay = 16 - 5 * weight});
  AddNoise(s, 0.004f, {.seconds = 0.15f, .amp = 0.5f, .decay = 30, .lowpassHz = 2500, .highpassHz = 120, .seed = seed + 2});
  return Finish(std::move(s), 0.8f + 0.15f * weight);
}

AudioClip GroundHit() {
  Samples s;
  AddTone(s, 0, {.startHz = 95, .endHz = 32, .seconds = 0.4f, .amp = 1.0f, .decay = 10});
  AddNoise(s, 0, {.seconds = 0.25f, .amp = 0.7f, .decay = 20, .lowpassHz = 1100, .highpassHz = 60, .seed = 41});
  return Finish(std::move(s), 0.9f);
}

// A blow stopped by a guard: a short metallic ring over a dull knock.
AudioClip Block() {
  Samples s;
  AddTone(s, 0, {.startHz = 920, .endHz = 880, .seconds = 0.18f, .amp = 0.35f, .decay = 28, .wave = Wave::Square});
  AddTone(s, 0, {.startHz = 1390, .endHz = 1370, .seconds = 0.15f, .amp = 0.25f, .decay = 34});
  AddTone(s, 0, {.startHz = 160, .endHz = 90, .seconds = 0.1f, .amp = 0.7f, .decay = 35});
  AddNoise(s, 0, {.seconds = 0.04f, .amp = 0.6f, .decay = 90, .lowpassHz = 10000, .highpassHz = 3000, .seed = 17});
  // Filtering comes after all four layers, so it softens the square wave's upper harmonics and the
  // noise alike, and before Finish, so that the peak is set on the filtered sound.
  Lowpass(s, 6000);
  return Finish(std::move(s), 0.7f);
}

// Air cut by a swing: grains of noise whose brightness rises and falls.
AudioClip Whoosh(float seconds, float brightest) {
  Samples s;
  const int grains = 24;
  for (int i = 0; i < grains; ++i) {
    // Dividing by grains - 1 starts the last grain right at `seconds`, so the sound runs one grain
    // longer than that; grains must stay above 1. For 0.18 s, grains start 7.8 ms apart and last
    // 18.75 ms, so they overlap into one sweep.
    const float x = static_cast<float>(i) / (grains - 1);  // 0..1 across the swing
    // Half a sine, near 0 at both ends and near 1 in the middle. With brightest at 2500 the
    // low-pass climbs from 400 to almost 2900 Hz and back. The 0.02 added to the amp keeps the
    // outer grains from vanishing.
    const float bell = std::sin(3.14159f * x);
    AddNoise(s, x * seconds,
             {.seconds = 2.5f * seconds / grains, .amp = 0.5f * bell * bell + 0.02f, .attack = 0.004f, .decay = 25,
              .lowpassHz = 400 + brightest * bell, .highpassHz = 200, .seed = 101u + static_cast<std::uint32_t>(i)});
  }
  return Finish(std::move(s), 0.55f);
}

AudioClip Arpeggio(const std::vector<int>& notes, float step, Wave wave, float peak) {
  Samples s;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // The last note is held for three steps with a longer release, so the phrase rings out. Four
    // notes with a step of 0.06 start at 0, 0.06, 0.12 and 0.18 s, and the last is given 0.18 s.
    const bool last = i + 1 == notes.size();
    AddNote(s, i * step,
            {.hz = Midi(notes[i]), .seconds = last ? step * 3 : step, .amp = 0.5f, .attack = 0.003f, .decay = 0.05f,
             .sustain = 0.5f, .release = last ? 0.2f : 0.04f, .wave = wave, .lowpassHz = 7000});
  }
  return Finish(std::move(s), peak);
}

// Something breaking: a cluster of crackles and knocks pitched by material.
AudioClip Break(float knockHz, float crackle, std::uint32_t seed, float ringHz) {
  Samples s;
  AddTone(s, 0, {.startHz = 120, .endHz = 60, .seconds = 0.2f, .amp = 0.8f, .decay = 20});
  std::uint32_t r = seed;
  for (int i = 0; i < 9; ++i) {
    // A linear congruential step. Unsigned 32-bit arithmetic wraps by rule, so the same seed gives
    // the same scatter of knocks each time.
    r = r * 1664525u + 1013904223u;
    // Knocks are spaced 6 ms apart plus a delay below 25 ms, so they may swap order or pile up;
    // the last starts by about 0.073 s.
    const float at = 0.006f * i + 0.025f * static_cast<float>(r % 1000) / 1000.0f;
    AddTone(s, at, {.startHz = knockHz * (0.7f + 0.6f * static_cast<float>(r % 97) / 97), .endHz = knockHz * 0.6f,
                    .seconds = 0.06f, .amp = 0.4f, .decay = 60, .wave = Wave::Triangle});
    AddNoise(s, at, {.seconds = 0.05f, .amp = crackle, .decay = 70, .lowpassHz = 9000, .highpassHz = 900, .seed = r});
  }
  // Zero means a material that does not ring, as for the crate and the bat. The upper partial is
  // no whole multiple of the lower, 1260 Hz over 523 Hz for the pipe, which sounds like struck
  // metal or glass rather than a musical note.
  if (ringHz > 0) {
    AddTone(s, 0.01f, {.startHz = ringHz, .endHz = ringHz, .seconds = 0.5f, .amp = 0.25f, .decay = 9});
    AddTone(s, 0.01f, {.startHz = ringHz * 2.41f, .endHz = ringHz * 2.4f, .seconds = 0.4f, .amp = 0.15f, .decay = 12});
  }
  return Finish(std::move(s), 0.85f);
}

AudioClip Step(float weight, std::uint32_t seed) {
  Samples s;
  // One recipe spans a footstep and a heavy drop. At weight 0.1 the noise lasts 0.08 s under 1350
  // Hz and the peak is 0.355; at 1.0 it lasts 0.17 s under 900 Hz and the peak is 0.85.
  AddNoise(s, 0, {.seconds = 0.07f + 0.1f * weight, .amp = 0.8f, .attack = 0.003f, .decay = 50 - 25 * weight,
                  .lowpassHz = 900 + 500 * (1 - weight), .highpassHz = 60, .seed = seed});
  AddTone(s, 0, {.startHz = 110 - 30 * weight, .endHz = 55, .seconds = 0.08f + 0.15f * weight, .amp = 0.6f + 0.4f * weight,
                 .decay = 35 - 15 * weight});
  return Finish(std::move(s), 0.3f + 0.55f * weight);
}

// A grunt: a buzzing voice through a mouth-like low-pass, gliding in pitch,
// with breath noise.
AudioClip Voice(float fromHz, float toHz, float seconds, float peak) {
  Samples s;
  // Decay is divided by the length so that their product stays at 2.5: a 0.18 s grunt and a 0.7 s
  // cry fade by the same share over their whole length. This is also why seconds must not be zero.
  AddTone(s, 0, {.startHz = fromHz, .endHz = toHz, .seconds = seconds, .amp = 0.7f, .attack = 0.02f,
                 .decay = 2.5f / seconds, .wave = Wave::Saw});
  AddTone(s, 0, {.startHz = fromHz * 2, .endHz = toHz * 2, .seconds = seconds, .amp = 0.25f, .attack = 0.02f,
                 .decay = 3.0f / seconds, .wave = Wave::Triangle});
  // Two passes cut the upper harmonics more steeply than one would. The breath noise goes in
  // afterwards, so these filters do not dull its hiss.
  Lowpass(s, 1100);
  Lowpass(s, 1600);
  AddNoise(s, 0, {.seconds = seconds, .amp = 0.12f, .attack = 0.01f, .decay = 4 / seconds, .lowpassHz = 3000,
                  .highpassHz = 500, .seed = 77});
  return Finish(std::move(s), peak);
}

// A door on rails: a long rumble of rolling noise that ends in a clunk.
AudioClip Door(float seconds, bool rattles, bool clunkAtEnd) {
  Samples s;
  AddNoise(s, 0, {.seconds = seconds, .amp = 0.5f, .attack = 0.08f, .decay = 1.5f, .lowpassHz = 700, .highpassHz = 50,
                  .seed = 5});
  if (rattles) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i)
      AddNoise(s, i / 30.0f, {.seconds = 0.02f, .amp = 0.25f, .decay = 150, .lowpassHz = 5000, .highpassHz = 1500,
                              .seed = 300u + static_cast<std::uint32_t>(i)});
  }
  // A closing clunk starts 50 ms before the rolling stops and rings on past it: for 0.7 s it
  // starts at 0.65 s and its tone ends at 0.85 s. Such a door must last at least 0.05 s, or the
  // start would be negative. Without clunkAtEnd the clunk opens the sound.
  const float clunk = clunkAtEnd ? seconds - 0.05f : 0;
  AddTone(s, clunk, {.startHz = 130, .endHz = 70, .seconds = 0.2f, .amp = 0.8f, .decay = 25});
  AddNoise(s, clunk, {.seconds = 0.08f, .amp = 0.6f, .decay = 60, .lowpassHz = 2500, .highpassHz = 200, .seed = 9});
  return Finish(std::move(s), 0.6f);
}

AudioClip Click() {
  Samples s;
  AddTone(s, 0, {.startHz = 1500, .endHz = 1100, .seconds = 0.035f, .amp = 0.5f, .decay = 90, .wave = Wave::Square});
  AddNoise(s, 0, {.seconds = 0.01f, .amp = 0.5f, .decay = 300, .lowpassHz = 12000, .highpassHz = 4000, .seed = 3});
  Lowpass(s, 7000);
  return Finish(std::move(s), 0.45f);
}

AudioClip Coin() {
  Samples s;
  AddNote(s, 0, {.hz = Midi(83), .seconds = 0.07f, .amp = 0.5f, .attack = 0.002f, .decay = 0.02f, .sustain = 0.8f,
                 .release = 0.01f, .wave = Wave::Square, .lowpassHz = 6000});
  AddNote(s, 0.075f, {.hz = Midi(88), .seconds = 0.22f, .amp = 0.5f, .attack = 0.002f, .decay = 0.2f, .sustain = 0.3f,
                      .release = 0.12f, .wave = Wave::Square, .lowpassHz = 6000});
  return Finish(std::move(s), 0.4f);
}
}  // namespace

ZX_SOUND("PunchHit", [] { return Blow(190, 0.2f, 11, 0.8f); });
ZX_SOUND("PunchHitHard", [] { return Blow(150, 0.8f, 21, 0.95f); });
ZX_SOUND("KickHit", [] { return KickBlow(0.2f, 31); });
ZX_SOUND("KickHitHard", [] { return KickBlow(0.9f, 35); });
ZX_SOUND("GroundHit", GroundHit);
ZX_SOUND("EnemyPunchHit", [] { return Blow(170, 0.35f, 51, 0.8f); });
ZX_SOUND("EnemyPunchHitHard", [] { return Blow(130, 0.9f, 55, 0.95f); });
ZX_SOUND("EnemyKickHit", [] { return KickBlow(0.5f, 61); });
// Same recipe and seed as GroundHit, so both names sound alike.
ZX_SOUND("EnemyGroundPunchHit", GroundHit);
ZX_SOUND("DefendHit", Block);
ZX_SOUND("Whoosh", [] { return Whoosh(0.18f, 2500); });
ZX_SOUND("WeaponSwing", [] { return Whoosh(0.26f, 1800); });
ZX_SOUND("HealthPickup", [] { return Arpeggio({72, 76, 79, 84}, 0.06f, Wave::Triangle, 0.5f); });
ZX_SOUND("WeaponPickup", [] { return Arpeggio({64, 71}, 0.07f, Wave::Square, 0.4f); });
ZX_SOUND("CrateHit", [] { return Break(420, 0.5f, 7, 0); });
ZX_SOUND("BatBreak", [] { return Break(520, 0.6f, 13, 0); });
ZX_SOUND("PipeBreak", [] { return Break(700, 0.3f, 19, 523); });
ZX_SOUND("BottleBreak", [] { return Break(2600, 0.8f, 23, 2100); });
ZX_SOUND("FootStep", [] { return Step(0.1f, 91); });
ZX_SOUND("Drop", [] { return Step(1.0f, 93); });
ZX_SOUND("HitVoice", [] { return Voice(190, 140, 0.18f, 0.5f); });
ZX_SOUND("KnockDownVoice", [] { return Voice(210, 120, 0.35f, 0.55f); });
ZX_SOUND("DeathVoice", [] { return Voice(230, 80, 0.7f, 0.6f); });
ZX_SOUND("JumpVoice", [] { return Voice(160, 230, 0.13f, 0.4f); });
ZX_SOUND("EnemyDeath", [] { return Voice(140, 55, 0.7f, 0.6f); });
ZX_SOUND("SlidingDoorOpen", [] { return Door(0.7f, false, true); });
ZX_SOUND("SlidingDoorClose", [] { return Door(0.6f, false, true); });
ZX_SOUND("ShutterOpen", [] { return Door(0.9f, true, false); });
ZX_SOUND("ShutterClose", [] { return Door(0.8f, true, true); });
ZX_SOUND("ButtonClick", Click);
ZX_SOUND("Coin", Coin);
