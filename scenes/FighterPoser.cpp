/*
 * Turns an animator's state and time into the angles, hip position, weapon and fade of a figure.
 * Each call reads the state, rounds its time down to a frame, gets the key pose through KeyFor and
 * writes it with Apply. Apply resets the angles and hides both weapons, so the held weapon is
 * shown only after it. Flash and fade are set last and stay out of the frame key.
 */
#include "scenes/FighterPoser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "combat/PlayerCombat.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldSprite.h"
#include "scenes/FighterPoses.h"
#include "scenes/FighterRig.h"
#include "scenes/HitFlash.h"

namespace {
constexpr float kPelvisShare = 0.09f;  // the hip's height above the floor when lying, of the height

std::uint32_t Bit(int limb) { return 1u << static_cast<unsigned>(limb); }

// The weapon limb for what the hero holds, and its hand model hidden: the figure draws it in the hand.
int HeldWeapon(PlayerCombat* combat) {
  // No combat component or no weapon gives -1, which the caller takes as nothing to show.
  const Weapon* weapon = combat ? combat->GetCurrentWeapon() : nullptr;
  if (!weapon) return -1;
  // This runs at each posing of a living hero, so a sprite enabled again in between is hidden at
  // the next one.
  if (zx::GameObject* hand = weapon->handModel.get())
    for (zx::WorldSprite* sprite : hand->GetComponentsInChildren<zx::WorldSprite>(true))
      if (sprite->enabled()) sprite->SetEnabled(false);
  // A weapon with any name other than "Bat" is drawn as the pipe.
  return weapon->weaponName == "Bat" ? FighterRig::Bat : FighterRig::Pipe;
}
}  // namespace

FighterPoser::FighterPoser(const FighterLook& look)
    : height(look.height), hipHeight(FighterRig::HipHeight(look)), lyingHip(kPelvisShare * look.height * look.bulk) {}

FighterKey FighterPoser::KeyFor(const std::string& state, double seconds, float duration, bool loop) {
  const FighterPoses::Keys& keys = FighterPoses::For(state);
  // The floor of a millisecond keeps a clip of zero length from dividing by zero.
  const double length = std::max(1e-3f, duration);
  double share = seconds / length;
  // A loop keeps only the fraction, so 2.25 rounds give 0.25; a single run stays on its last pose.
  share = loop ? share - std::floor(share) : std::min(1.0, share);
  return FighterPoses::At(keys, static_cast<float>(share));
}

void FighterPoser::Apply(const FighterKey& k, zx::FigurePose& pose) const {
  // Limbs not set below, such as hands and feet, stay at 0.
  pose.angles.assign(FighterRig::kLimbCount, 0);
  auto set = [&](int limb, float angle) { pose.angles[static_cast<std::size_t>(limb)] = angle; };
  set(FighterRig::Torso, k.lean);
  set(FighterRig::Neck, k.head);
  set(FighterRig::NearUpperArm, k.nearUpper);
  set(FighterRig::NearForearm, k.nearFore);
  set(FighterRig::FarUpperArm, k.farUpper);
  set(FighterRig::FarForearm, k.farFore);
  set(FighterRig::NearThigh, k.nearThigh);
  set(FighterRig::NearShin, k.nearShin);
  set(FighterRig::FarThigh, k.farThigh);
  set(FighterRig::FarShin, k.farShin);
  set(FighterRig::Pipe, k.weapon);
  set(FighterRig::Bat, k.weapon);
  const float standing = hipHeight - k.drop * height;
  // The hip slides from its standing height at ground 0 to its lying height at ground 1.
  pose.rootY = standing + (lyingHip - standing) * std::clamp(k.ground, 0.0f, 1.0f);
  pose.rootX = k.shift * height;
  pose.rootAngle = k.body;
  pose.hidden = Bit(FighterRig::Pipe) | Bit(FighterRig::Bat);
}

void FighterPoser::operator()(zx::FigurePose& pose) const {
  const zx::Animator* anim = animator.get();
  std::string state = "Idle";
  double seconds = 0;
  float duration = 1;
  bool loop = true;
  if (anim && anim->controller) {
    state = anim->CurrentStateName();
    if (const zx::AnimatorState* s = anim->controller->FindState(state)) {
      duration = s->duration;
      loop = s->loop;
    }
    // Whole loops count for the death, which falls once and then lies.
    seconds = static_cast<double>(anim->NormalizedTime()) * duration;
    // Without this a looping clip would raise the body again.
    if (state == "Death") loop = false;
  }
  const bool dead = state == "Death";
  double posed = dead ? std::min(seconds, static_cast<double>(duration)) : seconds;
  if (loop && duration > 0) posed = std::fmod(posed, static_cast<double>(duration));
  // Poses step at the animation's frame rate, so that each frame's picture can be kept and reused.
  const auto frame = static_cast<std::int64_t>(std::floor(posed * kFramesPerSecond));
  Apply(KeyFor(state, static_cast<double>(frame) / kFramesPerSecond, duration, loop), pose);
  const int weapon = dead ? -1 : HeldWeapon(combat.get());
  if (weapon >= 0) pose.hidden &= ~Bit(weapon);
  // The frame times 64 leaves room for the weapon: none adds 1, the pipe 22, the bat 23, so frames
  // and weapons don't run into each other.
  const std::uint64_t key = std::hash<std::string>{}(state) * 1000003u ^ static_cast<std::uint64_t>(frame * 64 + weapon + 2);
  pose.frameKey = key == 0 ? 1 : key;
  if (const HitFlash* f = flash.get()) pose.flash = f->Strength();
  // The fade uses the unclamped time, so it runs on after the clip ends: at 2.05 seconds (2.05 -
  // 1.6) / 0.9 gives an alpha of 0.5.
  if (dead && fadesOnDeath)
    pose.alpha = 1 - std::clamp(static_cast<float>(seconds - kDeathFadeStart) / kDeathFadeSeconds, 0.0f, 1.0f);
}
