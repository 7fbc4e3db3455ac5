/*
 * Assembles a level's props and street furniture from flat coloured sprites, then attaches the
 * components that make them work. Small helpers create and place one object each, look functions
 * draw a prop from such pieces, and the public builders join look, colliders and behaviour.
 * RegisterTemplates stores builders under names, and pickups and crates refer to effects, sounds
 * and remains by such strings, so the spelling has to agree on both sides. A sprite's position is
 * its bottom centre, and a larger sort offset draws it further to the front.
 */
#include "scenes/levels/PropFactory.h"

#include <initializer_list>
#include <memory>

#include "combat/BreakableObject.h"
#include "combat/HealthPickup.h"
#include "combat/HealthSystem.h"
#include "combat/ObjectTemplates.h"
#include "combat/Projectile.h"
#include "combat/WeaponPickup.h"
#include "level/HoriDoorManager.h"
#include "level/JRandomAnimator.h"
#include "level/MyLightOff.h"
#include "level/VertDoorManager.h"
#include "level/ZoomTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/doors/SlidingDoor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Light.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldView.h"
#include "scenes/levels/FlyingPiece.h"
#include "scenes/levels/PickupGlow.h"
#include "scenes/levels/PropSwing.h"
#include "scenes/levels/SpritePiece.h"
#include "scenes/levels/WeaponCatalog.h"

namespace {
// Used for the sprite, the rim and the collider alike, so the crate's drawn size and its solid
// size change together.
constexpr float kCrateSize = 0.8f;

// Puts the sprite on the object itself, where Piece and Part make a child for it. The reference
// returned lets callers set the sort offset or shape afterwards.
zx::WorldSprite& Look(zx::GameObject& object, zx::Color colour, float width, float height) {
  auto& sprite = object.AddComponent<zx::WorldSprite>();
  sprite.color = colour;
  sprite.width = width;
  sprite.height = height;
  return sprite;
}

// The position is a world position even under a parent, unlike the local positions taken by Piece
// and Part.
zx::GameObject& Placed(zx::World& world, const std::string& name, zx::GameObject* parent, zx::Vec3 position) {
  zx::GameObject& object = world.CreateObject(name, parent);
  object.transform().SetPosition(position);
  return object;
}

// Any kind other than exactly "Bat" gets the steel grey, so pass the bare kind and not a template
// name such as "BatBroken".
zx::Color WeaponColour(const std::string& kind) {
  return kind == "Bat" ? zx::Color{0.75f, 0.55f, 0.3f, 1} : zx::Color{0.6f, 0.65f, 0.7f, 1};
}

zx::WorldSprite& Piece(zx::World& world, zx::GameObject& parent, const std::string& name, zx::Vec3 local,
                       zx::Color colour, float width, float height, float sortOffset,
                       zx::WorldSprite::Shape shape = zx::WorldSprite::Shape::Box) {
  zx::WorldSprite& sprite = SpritePiece::AddLocal(world, parent, name, local, colour, width, height, sortOffset);
  sprite.shape = shape;
  return sprite;
}

// ---- Things that lie on the ground and wait to be picked up ----------------------

// The breathing glow on the floor under an item, and the child its look
// hangs from, which PickupGlow floats up and down.
zx::GameObject& Inviting(zx::World& world, zx::GameObject& item, zx::Color glowColour, float glowWidth) {
  // Flat on the floor: half a unit deep, drawn under whatever stands on it.
  zx::WorldSprite& glow = Piece(world, item, "Glow", {0, 0, 0.25f}, glowColour, glowWidth,
                                0.5f * zx::WorldView::kDefaultDepthFactor, -0.51f, zx::WorldSprite::Shape::Ellipse);
  glow.emissive = true;
  // The look is a separate child so that it can float while the item, with its pickup component,
  // and the glow stay on the floor.
  zx::GameObject& look = world.CreateObject("Look", &item);
  auto& invite = item.AddComponent<PickupGlow>();
  invite.bobber = &look;
  invite.glow = &glow;
  // This is the height PickupGlow gives at the bottom of its wave, so the look starts within its
  // normal range.
  look.transform().localPosition = {0, invite.lift, 0};
  return look;
}

// A length of steel pipe: a rounded bar shading from its lit top, a shine
// along it and a flange at each end.
void PipeLook(zx::World& world, zx::GameObject& look) {
  // The sort offsets stack the parts: body 0.02, shine 0.021, flanges 0.022. Each flange spans y
  // from -0.03 to 0.19 against the body's 0 to 0.16, so it stands out by 0.03 above and below.
  const zx::Color dark{0.34f, 0.36f, 0.41f, 1};
  SpritePiece::Gradient(Piece(world, look, "PipeBody", {}, {0.82f, 0.85f, 0.9f, 1}, 1.05f, 0.16f, 0.02f,
                              zx::WorldSprite::Shape::Rounded),
                        dark);
  Piece(world, look, "PipeShine", {0, 0.105f, 0}, {1, 1, 1, 0.6f}, 0.86f, 0.03f, 0.021f);
  for (float side : {-1.0f, 1.0f})
    Piece(world, look, "PipeFlange", {side * 0.51f, -0.03f, 0}, {0.28f, 0.3f, 0.34f, 1}, 0.09f, 0.22f, 0.022f,
          zx::WorldSprite::Shape::Rounded);
}

// A wooden bat: the barrel, the thinner handle with its grip tape, the knob.
void BatLook(zx::World& world, zx::GameObject& look) {
  // The parts share one centre line at y = 0.085: the barrel is 0.17 / 2, the handle 0.045 + 0.08
  // / 2. Keep this when changing a height, since y is the lower edge.
  SpritePiece::Gradient(Piece(world, look, "BatBarrel", {-0.15f, 0, 0}, {0.9f, 0.7f, 0.44f, 1}, 0.62f, 0.17f, 0.02f,
                              zx::WorldSprite::Shape::Rounded),
                        {0.58f, 0.38f, 0.2f, 1});
  // The handle runs from x = 0.09 to 0.51 and the barrel ends at 0.16, so they overlap by 0.07;
  // the lower sort offset hides that end behind the barrel.
  Piece(world, look, "BatHandle", {0.3f, 0.045f, 0}, {0.62f, 0.42f, 0.22f, 1}, 0.42f, 0.08f, 0.019f,
        zx::WorldSprite::Shape::Rounded);
  Piece(world, look, "BatGrip", {0.38f, 0.04f, 0}, {0.16f, 0.13f, 0.13f, 1}, 0.22f, 0.09f, 0.021f);
  Piece(world, look, "BatKnob", {0.54f, 0.02f, 0}, {0.5f, 0.32f, 0.16f, 1}, 0.08f, 0.13f, 0.022f,
        zx::WorldSprite::Shape::Ellipse);
}

// A first-aid box: white with a red cross and a handle on top.
void HealthPackLook(zx::World& world, zx::GameObject& look) {
  SpritePiece::Gradient(Piece(world, look, "PackBox", {}, {0.98f, 0.98f, 0.98f, 1}, 0.5f, 0.38f, 0.02f,
                              zx::WorldSprite::Shape::Rounded),
                        {0.78f, 0.8f, 0.84f, 1});
  const zx::Color red{0.86f, 0.12f, 0.12f, 1};
  // Both bars are centred on the box at y = 0.19, half its height of 0.38: 0.06 + 0.26 / 2 and
  // 0.14 + 0.1 / 2.
  Piece(world, look, "CrossUp", {0, 0.06f, 0}, red, 0.1f, 0.26f, 0.021f);
  Piece(world, look, "CrossAcross", {0, 0.14f, 0}, red, 0.26f, 0.1f, 0.021f);
  // Starts 0.01 below the top of the box and sorts behind it, so no gap shows between the two.
  Piece(world, look, "PackHandle", {0, 0.37f, 0}, {0.45f, 0.47f, 0.5f, 1}, 0.2f, 0.06f, 0.019f,
        zx::WorldSprite::Shape::Rounded);
}

// ---- Things that break ------------------------------------------------------------

struct Throw {
  zx::Vec3 from;  // where the piece starts, from the thing's foot
  zx::Vec3 velocity;
  float spin;
  float width, height;
  // The piece's angle at the start, in degrees, before any spin.
  float tilt;
};

// A holder of pieces flying apart; it goes when they have all faded.
zx::GameObject& Burst(zx::World& world, zx::GameObject* parent, const std::string& name, zx::Color colour,
                      std::initializer_list<Throw> pieces, float rest) {
  zx::World::Batch batch(world);
  zx::GameObject& holder = world.CreateObject(name, parent);
  int n = 0;
  for (const Throw& t : pieces) {
    // Brightness cycles through 1, 0.92 and 0.84, so neighbouring pieces of one colour can be told
    // apart; the fourth piece starts again at 1.
    const float shade = 1 - 0.08f * static_cast<float>(n++ % 3);
    zx::WorldSprite& sprite = Piece(world, holder, "Piece", t.from, {colour.r * shade, colour.g * shade, colour.b * shade, 1},
                                    t.width, t.height, 0.01f);
    sprite.tilt = t.tilt;
    auto& flying = sprite.gameObject().AddComponent<FlyingPiece>();
    flying.velocity = t.velocity;
    flying.spin = t.spin;
    // One value for the whole burst: 1.5 for crate boards, 3 for weapon halves.
    flying.rest = rest;
  }
  return holder;
}

// Boards and a splinter of the brace, thrown up and out the same way each time.
zx::GameObject& CrateRemains(zx::World& world, zx::GameObject* parent) {
  // Each row fills a Throw in field order. The first is a board 0.8 by 0.1 that starts 0.45 above
  // the foot, tilted 80 degrees, so it begins almost upright.
  return Burst(world, parent, "CrateBroken", {0.62f, 0.43f, 0.22f, 1},
               {{{-0.3f, 0.45f, 0}, {2.2f, 3.4f, 0.5f}, 320, 0.8f, 0.1f, 80},
                {{0.3f, 0.45f, 0}, {-2.0f, 3.0f, -0.4f}, -280, 0.8f, 0.1f, 95},
                {{0, 0.75f, 0}, {0.4f, 4.2f, 0.3f}, 200, 0.8f, 0.1f, 0},
                {{0.2f, 0.15f, 0}, {-1.2f, 2.0f, 0.7f}, -150, 0.45f, 0.12f, 10},
                {{-0.2f, 0.15f, 0}, {1.4f, 1.8f, -0.6f}, 170, 0.45f, 0.12f, -10},
                {{0, 0.35f, 0}, {0.2f, 2.6f, 0}, 420, 0.5f, 0.08f, 45}},
               1.5f);
}

// A broken weapon: its two halves drop from the hand and lie a while.
zx::GameObject& Remains(zx::World& world, zx::GameObject* parent, const std::string& name, zx::Color colour) {
  // The name is the full template name, while the colour has been chosen by the caller from the
  // bare kind. Two halves of 0.42 roughly make up the 0.8 length of the hand model.
  return Burst(world, parent, name, colour,
               {{{0.15f, 0.6f, 0}, {1.1f, 1.5f, 0.2f}, 240, 0.42f, 0.12f, 30},
                {{-0.15f, 0.6f, 0}, {-0.9f, 1.8f, -0.2f}, -200, 0.42f, 0.12f, -20}},
               3);
}

// Both kinds share one plain upright bar and differ only in colour. The sort offset draws it in
// front of a sprite with no offset at the same depth.
zx::GameObject& HandModel(zx::World& world, zx::GameObject* parent, const std::string& kind) {
  zx::GameObject& object = world.CreateObject(kind + "Hand", parent);
  Look(object, WeaponColour(kind), 0.15f, 0.8f).sortOffset = 0.02f;
  return object;
}

// Sets only the look and the speed; placing the bottle is left to whoever creates it from the
// template.
zx::GameObject& Bottle(zx::World& world, zx::GameObject* parent) {
  zx::World::Batch batch(world);
  zx::GameObject& object = world.CreateObject("Bottle", parent);
  Look(object, {0.3f, 0.6f, 0.35f, 1}, 0.15f, 0.3f);
  object.AddComponent<Projectile>().speed = 7;
  return object;
}
}  // namespace

// Stores builders and makes no objects itself; a builder runs when its template is asked for.
// Pickups are built at the world origin, so the code that spawns one has to move it. A health pack
// made this way restores the default of 8.
void PropFactory::RegisterTemplates() {
  ObjectTemplates::Register("HealthPack", [](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
    return HealthPack(w, p, {});
  });
  for (const char* kind : {"Pipe", "Bat"}) {
    // Copied into a string that the lambdas capture by value, because this local is gone after
    // each pass of the loop while the lambdas live on. "Bat" thus yields "Bat", "BatHand" and
    // "BatBroken".
    const std::string name = kind;
    ObjectTemplates::Register(name, [name](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
      return WeaponPickup(w, p, name, {});
    });
    ObjectTemplates::Register(name + "Hand", [name](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
      return HandModel(w, p, name);
    });
    ObjectTemplates::Register(name + "Broken", [name](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
      // The colour is looked up by the bare kind, since WeaponColour would not recognise the name
      // with its suffix.
      return Remains(w, p, name + "Broken", WeaponColour(name));
    });
  }
  ObjectTemplates::Register("CrateBroken", [](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
    return CrateRemains(w, p);
  });
  ObjectTemplates::Register("Bottle", [](zx::World& w, zx::GameObject* p) -> zx::GameObject& { return Bottle(w, p); });
}

namespace {
// Planks with a darker frame round them and a brace across, as a shipping crate.
void CrateLook(zx::World& world, zx::GameObject& crate) {
  // The planks are the crate's own sprite; the rim, seam and brace are children drawn over it.
  SpritePiece::Gradient(Look(crate, {0.76f, 0.56f, 0.3f, 1}, kCrateSize, kCrateSize), {0.56f, 0.38f, 0.18f, 1});
  const zx::Color frame{0.42f, 0.27f, 0.12f, 1};
  // Boards lie inside the outline. The top one starts at 0.8 - 0.11 = 0.69 and ends at 0.8, and
  // the side ones are centred at 0.4 - 0.055 = 0.345, so their outer edges meet x = 0.4.
  const float board = 0.11f, half = kCrateSize / 2;
  Piece(world, crate, "Rim", {}, frame, kCrateSize, board, 0.01f);
  Piece(world, crate, "Rim", {0, kCrateSize - board, 0}, frame, kCrateSize, board, 0.01f);
  for (float side : {-1.0f, 1.0f}) Piece(world, crate, "Rim", {side * (half - board / 2), 0, 0}, frame, board, kCrateSize, 0.011f);
  // The seam sorts below the rim and is 0.8 - 0.22 = 0.58 long, just the gap between the side
  // boards.
  Piece(world, crate, "Seam", {0, half - 0.01f, 0}, {0.5f, 0.33f, 0.15f, 1}, kCrateSize - 2 * board, 0.02f, 0.009f);
  // The brace from corner to corner, inside the rim.
  Piece(world, crate, "Brace", {0, half - board / 2, 0}, frame, (kCrateSize - board) * 1.3f, board, 0.012f).tilt = 45;
}
}  // namespace

zx::GameObject& PropFactory::HealthPack(zx::World& world, zx::GameObject* parent, zx::Vec3 position, int restore) {
  zx::World::Batch batch(world);
  zx::GameObject& pack = Placed(world, "HealthPack", parent, position);
  auto& pickup = pack.AddComponent<HealthPickup>();
  // Taken as given, with no range check here.
  pickup.RestoreHP = restore;
  pickup.pickupSFX = "HealthPickup";
  pickup.pickupEffect = "PickupEffect";
  // Inviting returns the floating child, so the box is drawn on that and not on the pack itself.
  HealthPackLook(world, Inviting(world, pack, {0.35f, 1, 0.5f, 0.4f}, 0.9f));
  return pack;
}

// An empty kind is a supported case: the object is named "EmptyPickup", its weapon keeps the
// component's default, and it gets a small grey plate without glow or floating.
zx::GameObject& PropFactory::WeaponPickup(zx::World& world, zx::GameObject* parent, const std::string& kind,
                                          zx::Vec3 position) {
  zx::World::Batch batch(world);
  zx::GameObject& item = Placed(world, (kind.empty() ? std::string("Empty") : kind) + "Pickup", parent, position);
  // The leading :: is needed because inside this class the plain name means the builder function,
  // not the component.
  auto& pickup = item.AddComponent<::WeaponPickup>();
  // The catalogue is asked only for a real kind.
  if (!kind.empty()) pickup.weapon = WeaponCatalog::Get(kind);
  pickup.SFX = "WeaponPickup";
  pickup.pickupEffect = "PickupEffect";
  if (kind.empty()) {
    Look(item, {0.5f, 0.5f, 0.52f, 1}, 0.4f, 0.12f).shape = zx::WorldSprite::Shape::Rounded;
    return item;
  }
  zx::GameObject& look = Inviting(world, item, {1, 0.9f, 0.45f, 0.4f}, 1.4f);
  // Any non-empty kind other than "Bat" is drawn as a pipe, in line with WeaponColour.
  if (kind == "Bat")
    BatLook(world, look);
  else
    PipeLook(world, look);
  return item;
}

zx::GameObject& PropFactory::Crate(zx::World& world, zx::GameObject* parent, zx::Vec3 position,
                                   const std::string& item, int chance, int hp) {
  zx::World::Batch batch(world);
  zx::GameObject& crate = Placed(world, "Crate", parent, position);
  crate.layer = zx::Layers::NameToLayer("DestroyableObject");
  auto& box = crate.AddComponent<zx::BoxCollider>();
  box.size = {kCrateSize, kCrateSize, kCrateSize};
  // The collider is centred on its object by default terms of size, so it is raised by half: 0.4
  // up, it spans y from 0 to 0.8 and matches the sprite, which stands on its foot.
  box.center = {0, kCrateSize / 2, 0};
  auto& breakable = crate.AddComponent<BreakableObject>();
  breakable.hitSFX = "CrateHit";
  // Has to match the name under which RegisterTemplates stores CrateRemains.
  breakable.destroyedPrefab = "CrateBroken";
  breakable.spawnItem = item;
  breakable.spawnChance = chance;
  // The two ways to break exclude each other. With hp 0 or less the first hit destroys the crate
  // and no HealthSystem is added; with hp 3 the flag is false and both health values start at 3.
  breakable.destroyOnHit = hp <= 0;
  if (hp > 0) {
    auto& health = crate.AddComponent<HealthSystem>();
    health.MaxHp = health.CurrentHp = hp;
  }
  CrateLook(world, crate);
  return crate;
}

// ---- Street dressing -----------------------------------------------------------

namespace {
constexpr float kDoorwayWidth = 1.6f;
constexpr float kDoorwayHeight = 2;
// Wider than the doorway by 0.4 on each side, so the trigger is reached before the opening itself.
constexpr float kTriggerWidth = 2.4f;
// Less than the doorway's height of 2, so 0.25 of the raised shutter still hangs below the lintel.
constexpr float kShutterRise = 1.75f;
// Depth order within a doorway, from the back: inside, leaves, frame and wall.
constexpr float kInside = 0.01f, kLeaf = 0.03f, kLeafGlass = 0.035f, kFrame = 0.05f;

// Does the same work as Piece for a plain box, but returns the object, so that callers can hang
// children and components on it.
zx::GameObject& Part(zx::World& world, zx::GameObject& parent, const std::string& name, zx::Vec3 local,
                     zx::Color colour, float width, float height, float sortOffset) {
  zx::GameObject& object = world.CreateObject(name, &parent);
  object.transform().localPosition = local;
  Look(object, colour, width, height).sortOffset = sortOffset;
  return object;
}

zx::GameObject& Doorway(zx::World& world, zx::GameObject* parent, const std::string& name, zx::Vec3 position) {
  zx::GameObject& door = Placed(world, name, parent, position);
  // The lit shop behind the door, with a counter.
  Part(world, door, "Inside", {}, {0.55f, 0.45f, 0.3f, 1}, kDoorwayWidth, kDoorwayHeight, kInside);
  // Sorts between the room at 0.01 and the leaves at 0.03, so closed doors cover it.
  Part(world, door, "Counter", {0.3f, 0, 0}, {0.35f, 0.25f, 0.18f, 1}, 0.8f, 0.8f, kInside + 0.005f);
  // The frame: two posts and a lintel.
  const zx::Color frame{0.18f, 0.17f, 0.2f, 1};
  // Posts stand just outside the opening: centred at 0.8 + 0.06 and 0.12 wide, each runs from 0.8
  // to 0.92. The lintel's 1.6 + 0.24 = 1.84 reaches both outer edges.
  Part(world, door, "PostLeft", {kDoorwayWidth / 2 + 0.06f, 0, 0}, frame, 0.12f, kDoorwayHeight + 0.1f, kFrame);
  Part(world, door, "PostRight", {-kDoorwayWidth / 2 - 0.06f, 0, 0}, frame, 0.12f, kDoorwayHeight + 0.1f, kFrame);
  Part(world, door, "Lintel", {0, kDoorwayHeight, 0}, frame, kDoorwayWidth + 0.24f, 0.12f, kFrame);
  return door;
}

// A volume across the street. It is a root of its own: the physics looks at
// every trigger each step, and a shallow one is quicker to place.
zx::BoxCollider& TriggerAcross(zx::World& world, const std::string& name, float x, float width, float streetDepth) {
  // Only x is chosen by the caller. The zone stands at y = 0 and z = 0, so the depth extends
  // equally to both sides of z = 0.
  zx::GameObject& zone = Placed(world, name, nullptr, {x, 0, 0});
  auto& box = zone.AddComponent<zx::BoxCollider>();
  box.isTrigger = true;
  box.size = {width, 2, streetDepth};
  // Half the height of 2, so the volume reaches from the ground up to 2.
  box.center = {0, 1, 0};
  return box;
}

// `side` is 1 or -1 and mirrors both the leaf's place and the way it slides. A leaf is 0.8 wide,
// so side 1 puts its centre at 0.4 and it covers x from 0 to 0.8.
zx::SlidingDoor& Leaf(zx::World& world, zx::GameObject& door, const std::string& name, float side) {
  const float width = kDoorwayWidth / 2;
  zx::GameObject& leaf = Part(world, door, name, {side * width / 2, 0, 0}, {0.3f, 0.32f, 0.36f, 1}, width,
                              kDoorwayHeight, kLeaf);
  // A child of the leaf, so it slides along. The margins leave a border of 0.06 at the sides and
  // 0.12 at top and bottom.
  Part(world, leaf, "Glass", {0, 0.12f, 0}, {0.55f, 0.75f, 0.85f, 1}, width - 0.12f, kDoorwayHeight - 0.24f,
       kLeafGlass);
  auto& sliding = leaf.AddComponent<zx::SlidingDoor>();
  // Moves by 0.8 * 0.9 = 0.72, which leaves a strip of 0.08 of each open leaf showing in the
  // doorway.
  sliding.openOffset = {side * width * 0.9f, 0, 0};
  sliding.openTime = 0.45f;
  sliding.closeTime = 0.7f;
  sliding.waitTime = 2.5f;
  sliding.openEase = zx::Ease::OutSine;
  sliding.closeEase = zx::Ease::InOutSine;
  sliding.openSound = "SlidingDoorOpen";
  sliding.closeSound = "SlidingDoorClose";
  return sliding;
}

// Builds the clip that drives PropSwing: for a half period of 0.9 it lasts 1.8, with SwingOut at 0
// and SwingBack at 0.9. The event strings have to match the methods registered by PropSwing.
std::shared_ptr<const zx::AnimatorController> SwayController(float halfPeriod) {
  auto c = std::make_shared<zx::AnimatorController>();
  c->AddState("Sway", halfPeriod * 2, true).Event(0, "SwingOut").Event(halfPeriod, "SwingBack");
  return c;
}
}  // namespace

zx::GameObject& PropFactory::SlidingDoors(zx::World& world, zx::GameObject* parent, zx::Vec3 position,
                                          float streetDepth) {
  zx::World::Batch batch(world);
  zx::GameObject& door = Doorway(world, parent, "SlidingDoors", position);
  // World x runs to the left of the screen: +x is the left leaf.
  zx::SlidingDoor& left = Leaf(world, door, "LeafLeft", 1);
  zx::SlidingDoor& right = Leaf(world, door, "LeafRight", -1);
  // The trigger is a root object that takes the door's world x once. Moving or removing the
  // returned doorway later does not take the trigger along.
  auto& manager =
      TriggerAcross(world, "DoorTrigger", position.x, kTriggerWidth, streetDepth).gameObject().AddComponent<HoriDoorManager>();
  // One manager holds both leaves, so a single trigger serves the pair.
  manager.door1 = &left;
  manager.door2 = &right;
  return door;
}

zx::GameObject& PropFactory::Shutter(zx::World& world, zx::GameObject* parent, zx::Vec3 position, float streetDepth,
                                     zx::Color wallColour) {
  zx::World::Batch batch(world);
  zx::GameObject& door = Doorway(world, parent, "Shutter", position);
  zx::GameObject& shutter =
      Part(world, door, "ShutterLeaf", {}, {0.62f, 0.64f, 0.66f, 1}, kDoorwayWidth, kDoorwayHeight, kLeaf);
  // Five slats divide the height into six equal parts, at 2/6, 4/6 and so on up to 10/6. The
  // height is a float, so the division is not cut to whole numbers. As children of the shutter
  // they rise with it.
  for (int slat = 1; slat < 6; ++slat)
    Part(world, shutter, "Slat", {0, slat * kDoorwayHeight / 6, 0}, {0.48f, 0.5f, 0.53f, 1}, kDoorwayWidth, 0.05f,
         kLeafGlass);
  Part(world, shutter, "Handle", {0, 0.15f, 0}, {0.25f, 0.25f, 0.28f, 1}, 0.3f, 0.06f, kLeafGlass);
  // The wall above the doorway hides the shutter as it rolls up.
  Part(world, door, "WallAbove", {0, kDoorwayHeight + 0.12f, 0}, wallColour, kDoorwayWidth + 0.4f, kShutterRise + 0.1f,
       kFrame + 0.01f);
  auto& sliding = shutter.AddComponent<zx::SlidingDoor>();
  // Raised, the shutter's top is at 2 + 1.75 = 3.75. The wall piece runs from 2.12 to 3.97 and
  // sorts in front of the leaf and slats, while the lintel covers the gap below it.
  sliding.openOffset = {0, kShutterRise, 0};
  sliding.openTime = 0.9f;
  sliding.closeTime = 1.1f;
  sliding.waitTime = 3;
  sliding.openEase = zx::Ease::InOutSine;
  sliding.closeEase = zx::Ease::OutQuad;
  sliding.openSound = "ShutterOpen";
  sliding.closeSound = "ShutterClose";
  auto& manager =
      TriggerAcross(world, "DoorTrigger", position.x, kTriggerWidth, streetDepth).gameObject().AddComponent<VertDoorManager>();
  // A shutter is a single leaf, so only door1 is set here.
  manager.door1 = &sliding;
  return door;
}

zx::GameObject& PropFactory::StreetLamp(zx::World& world, zx::GameObject* parent, zx::Vec3 position, bool lit,
                                        bool keyToggled) {
  zx::World::Batch batch(world);
  constexpr float kPoleHeight = 3.4f;
  constexpr float kOverStreet = 1.2f;
  const zx::Color iron{0.16f, 0.17f, 0.19f, 1};
  zx::GameObject& lamp = Placed(world, "StreetLamp", parent, position);
  Look(lamp, iron, 0.12f, kPoleHeight);
  Part(world, lamp, "Base", {}, iron, 0.3f, 0.25f, 0.001f);
  // The arm reaches from x = 0.05 to -0.55 and the head hangs at -0.5. Negative x is to the right
  // on the screen.
  Part(world, lamp, "Arm", {-0.25f, kPoleHeight - 0.1f, 0}, iron, 0.6f, 0.08f, 0.001f);
  Part(world, lamp, "Head", {-0.5f, kPoleHeight - 0.22f, 0}, lit ? zx::Color{1, 0.92f, 0.7f, 1} : zx::Color{0.7f, 0.72f, 0.7f, 1},
       0.32f, 0.14f, 0.002f);
  zx::GameObject& bulb = world.CreateObject("Light", &lamp);
  // The light sits out over the street, so its pool lies on the road; raised
  // by as much as that depth lowers it in the side view, it still shows at the head.
  bulb.transform().localPosition = {-0.5f, kPoleHeight - 0.2f + kOverStreet * zx::WorldView::kDefaultDepthFactor,
                                    kOverStreet};
  auto& light = bulb.AddComponent<zx::Light>();
  light.color = {1, 0.82f, 0.5f, 1};
  light.intensity = 0.9f;
  light.range = 3.2f;
  light.haloSize = 0.55f;
  // The light component is created even for an unlit lamp and merely switched off, so MyLightOff
  // has something to refer to.
  light.SetEnabled(lit);
  if (keyToggled) lamp.AddComponent<MyLightOff>().myLight = &light;
  return lamp;
}

zx::GameObject& PropFactory::HangingSign(zx::World& world, zx::GameObject* parent, zx::Vec3 position,
                                         zx::Color colour) {
  zx::World::Batch batch(world);
  zx::GameObject& bracket = Placed(world, "SignBracket", parent, position);
  Look(bracket, {0.16f, 0.17f, 0.19f, 1}, 0.7f, 0.06f);
  // The board hangs from y = -0.62 up to -0.06, leaving a small gap under the bracket. Its local
  // position is set before PropSwing is added, because that component takes it as the resting
  // place.
  zx::GameObject& sign = Part(world, bracket, "HangingSign", {0, -0.62f, 0}, {0.2f, 0.18f, 0.16f, 1}, 0.62f, 0.56f, 0.01f);
  Part(world, sign, "Face", {0, 0.04f, 0}, colour, 0.54f, 0.48f, 0.02f);
  auto& swing = sign.AddComponent<PropSwing>();
  auto& animator = sign.AddComponent<zx::Animator>();
  // Takes the half period from the component itself, so the clip's events stay in step with the
  // length of the tweens.
  animator.controller = SwayController(swing.halfPeriod);
  // Still unless the coin toss says otherwise.
  animator.SetEnabled(false);
  sign.AddComponent<JRandomAnimator>();
  return bracket;
}

// Only position.x is used; the slab is 1 wide and stands on the ground, centred on z = 0 like the
// door triggers.
zx::GameObject& PropFactory::ZoomZone(zx::World& world, zx::Vec3 position, float value, float streetDepth) {
  zx::World::Batch batch(world);
  zx::BoxCollider& box = TriggerAcross(world, "ZoomZone", position.x, 1, streetDepth);
  box.gameObject().AddComponent<ZoomTrigger>().zoomValue = value;
  return box.gameObject();
}
