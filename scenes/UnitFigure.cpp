/*
 * Gives a fighter its physical body and its visible figure, and draws the same figure as a
 * portrait on the interface. Units and portraits both take their rig from one cache keyed by the
 * look, so equal looks share a rig. A unit's figure is posed from its animator, while a portrait
 * is posed once when it is made. The unit's Animator must be added before AddLooks, which looks it
 * up only once.
 */
#include "scenes/UnitFigure.h"

#include <map>
#include <memory>
#include <tuple>

#include "combat/PlayerCombat.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/WorldFigure.h"
#include "scenes/DamageNumbers.h"
#include "scenes/FighterPoser.h"
#include "scenes/FighterPoses.h"
#include "scenes/FighterRig.h"
#include "scenes/HitFlash.h"

namespace {
// The box the figure is drawn within, as a share of its height.
constexpr float kWidthShare = 0.6f;

// A portrait's pose never changes: one picture of it is kept per size.
constexpr std::uint64_t kPortraitFrame = 0x6A4D;
// A bust shows the figure from the belt up.
constexpr float kBustCrop = 0.5f;
// Damage numbers start just over the head, under the health bar.
constexpr float kNumberAboveHead = 0.05f;
}  // namespace

std::shared_ptr<const zx::FigureRig> UnitFigure::RigFor(const FighterLook& look) {
  static std::map<std::vector<float>, std::shared_ptr<const zx::FigureRig>> rigs;
  auto c = [](zx::Color k) { return std::vector<float>{k.r, k.g, k.b, k.a}; };
  // The key lists the look's build, hair and headband, then four channels for each of eight
  // colours, 38 numbers in all. A look field that changes the rig must be added here, or two
  // different looks would share one rig.
  std::vector<float> key{look.height, look.bulk, look.shoulders, look.legLength, static_cast<float>(look.hair),
                         look.headband ? 1.0f : 0.0f};
  for (zx::Color colour : {look.skin, look.hairColour, look.top, look.sleeves, look.trousers, look.shoes, look.gloves,
                           look.accent}) {
    const std::vector<float> channels = c(colour);
    key.insert(key.end(), channels.begin(), channels.end());
  }
  // A new key inserts an empty pointer, and the reference lets the built rig be stored straight
  // into the map. The map keeps its share, so a rig outlives the units that wear it.
  auto& rig = rigs[key];
  if (!rig) rig = FighterRig::Build(look);
  return rig;
}

zx::FigureImage& UnitFigure::AddPortrait(zx::World& world, zx::GameObject& parent, const std::string& name,
                                         const FighterLook& look, float x, float y, float width, float height, bool bust) {
  zx::GameObject& object = world.CreateObject(name, &parent);
  object.transform().localPosition = {x, y, 0};
  auto& image = object.AddComponent<zx::FigureImage>();
  image.width = width;
  image.height = height;
  image.rig = RigFor(look);
  // The look's own height is in world units, while the image's height above is in canvas units.
  image.figureHeight = look.height;
  image.cropBottom = bust ? kBustCrop : 0;
  FighterPoser(look).Apply(FighterPoses::Guard(), image.pose);
  image.pose.frameKey = kPortraitFrame;
  return image;
}

void UnitFigure::AddBody(zx::GameObject& unit, float height) {
  unit.AddComponent<zx::Rigidbody>();
  auto& capsule = unit.AddComponent<zx::CapsuleCollider>();
  capsule.radius = kRadius;
  capsule.height = height;
  // Raises the centre by half the height so that the capsule stands on the origin: a height of 1.7
  // is centred at 0.85 and spans 0 to 1.7.
  capsule.center = {0, height / 2, 0};
}

// Whether `combat` is null separates enemies from the hero: it decides the fading on death and
// whose damage numbers are shown.
void UnitFigure::AddLooks(zx::GameObject& unit, const FighterLook& look, PlayerCombat* combat) {
  auto& figure = unit.AddComponent<zx::WorldFigure>();
  figure.rig = RigFor(look);
  figure.width = look.height * kWidthShare;
  figure.height = look.height;
  figure.shadowWidth = look.height * 0.45f * look.bulk;
  FighterPoser poser(look);
  poser.animator = unit.GetComponent<zx::Animator>();
  poser.flash = &unit.AddComponent<HitFlash>();
  poser.combat = combat;
  poser.fadesOnDeath = combat == nullptr;
  // Handed over once all the poser's fields are set.
  figure.poser = poser;
  auto& numbers = unit.AddComponent<DamageNumbers>();
  numbers.startHeight = look.height + kNumberAboveHead;
  numbers.isHero = combat != nullptr;
}
