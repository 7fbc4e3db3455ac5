/*
 * Carries a broken-off piece from throw to disappearance, one step per Update. Landing flips
 * landed_ once and for good, which trades the falling branch for the sliding and fading one. When
 * its time is up the piece destroys itself through Vanish, which also decides whether its holder
 * goes too.
 */
#include "scenes/levels/FlyingPiece.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/WorldSprite.h"

namespace {
constexpr float kSlideStop = 6;  // how fast the street stops a landed piece (per second)
}

void FlyingPiece::Update() {
  const float dt = zx::Time::deltaTime();
  if (dt <= 0) return;
  zx::Transform& t = transform();
  zx::Vec3 p = t.position();
  auto* sprite = gameObject().GetComponent<zx::WorldSprite>();
  if (!landed_) {
    velocity.y -= gravity * dt;
    p += velocity * dt;
    if (sprite) sprite->tilt += spin * dt;
    if (p.y <= 0) {
      p.y = 0;
      landed_ = true;
      velocity.y = 0;
      // It comes to lie flat, the nearest way round.
      if (sprite) sprite->tilt = std::round(sprite->tilt / 180) * 180;
    }
  } else {
    // At dt = 0.02 the piece keeps 0.88 of its speed; the clamp stops a frame longer than 1/6 s
    // from turning the slide backwards.
    velocity = velocity * std::max(0.0f, 1 - kSlideStop * dt);
    p += velocity * dt;
    lying_ += dt;
    // A fade of 0 skips the division and goes straight to alpha 0.
    if (sprite && lying_ > rest) sprite->color.a = fade > 0 ? std::max(0.0f, 1 - (lying_ - rest) / fade) : 0;
    if (lying_ >= rest + fade) {
      t.SetPosition(p);
      Vanish();
      return;
    }
  }
  t.SetPosition(p);
}

void FlyingPiece::Vanish() {
  zx::World& world = gameObject().world();
  zx::GameObject* holder = gameObject().parent();
  world.Destroy(gameObject());
  // A bare holder of pieces goes with its last one.
  if (!holder || holder->components().size() != 1) return;
  const auto& pieces = holder->children();
  // Siblings already marked destroyed count as gone even while the list still holds them.
  if (std::all_of(pieces.begin(), pieces.end(), [](const zx::GameObject* o) { return o->IsDestroyed(); }))
    world.Destroy(*holder);
}

ZX_REGISTER(FlyingPiece) {
  ZX_FIELD(FlyingPiece, velocity);
  ZX_FIELD(FlyingPiece, spin);
  ZX_FIELD(FlyingPiece, gravity);
  ZX_FIELD(FlyingPiece, rest);
  ZX_FIELD(FlyingPiece, fade);
}
