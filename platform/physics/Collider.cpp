/*
 * Keeps a collider's world shape and bounds cached, and ties the collider to the PhysicsSystem and
 * to its rigidbody. CurrentShape asks CacheHolds whether the collider's fields and its whole
 * transform chain still match the remembered ones, and calls Remember when they don't. Enabling
 * registers the collider, disabling unregisters it, and destruction drops its contacts.
 */
#include "platform/physics/Collider.h"

#include <atomic>
#include <cstring>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace zx {
namespace {
std::atomic<std::uint64_t> gNextColliderSerial{1};

// Bit for bit, so that even a sign of zero or a NaN counts as a change.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

Collider::Collider() : serial_(gNextColliderSerial++) {}

const Collider::PlacedShape& Collider::CurrentShape() const {
  if (!cache_ || !CacheHolds(*cache_)) Remember();
  return cache_->placed;
}

namespace {
template <class Link>
bool LinkHolds(const Link& link, const Transform* t) {
  // The remembered pointer is only compared, never followed; the values read come from the live
  // transform.
  return t == link.transform && Same(t->localPosition, link.localPosition) &&
         Same(t->localRotation, link.localRotation) && Same(t->localScale, link.localScale);
}

template <class Link>
Link LinkOf(const Transform* t) {
  return {t, t->localPosition, t->localScale, t->localRotation};
}
}  // namespace

bool Collider::CacheHolds(const ShapeCache& cache) const {
  const Dimensions now = OwnDimensions();
  if (!Same(center, cache.center) || !Same(now.extent, cache.dimensions.extent) ||
      now.direction != cache.dimensions.direction)
    return false;
  const Transform* t = &transform();
  if (!LinkHolds(cache.own, t)) return false;
  t = t->parent();
  for (const Link& link : cache.above) {
    // Running out of parents early means the chain has become shorter than the remembered one.
    if (!t || !LinkHolds(link, t)) return false;
    t = t->parent();
  }
  // A parent left over here means the old root was itself given a parent, so the cached shape no
  // longer applies.
  return t == nullptr;
}

void Collider::Remember() const {
  if (!cache_) cache_ = std::make_unique<ShapeCache>();
  ShapeCache& cache = *cache_;
  cache.placed.shape = WorldShape();
  cache.placed.bounds = ShapeBounds::Of(cache.placed.shape);
  cache.center = center;
  cache.dimensions = OwnDimensions();
  const Transform* t = &transform();
  cache.own = LinkOf<Link>(t);
  // Clearing keeps the vector's capacity, so refilling a chain of the same depth allocates
  // nothing.
  cache.above.clear();
  for (t = t->parent(); t; t = t->parent()) cache.above.push_back(LinkOf<Link>(t));
}

int Collider::layer() const { return gameObject().layer; }

Rigidbody* Collider::attachedRigidbody() const {
  // A disabled body doesn't end the search: the walk goes on, so an enabled body higher up is
  // returned.
  for (GameObject* o = &gameObject(); o; o = o->parent())
    if (Rigidbody* body = o->GetComponent<Rigidbody>(); body && body->enabled()) return body;
  return nullptr;
}

void Collider::OnEnable() {
  if (PhysicsSystem* physics = PhysicsSystem::Get()) physics->Register(*this);
}

void Collider::OnDisable() {
  if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->Unregister(*this);
}

void Collider::OnDestroy() {
  if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->ForgetContacts(*this);
}

ZX_REGISTER(Collider) {
  ZX_FIELD(Collider, center);
  ZX_FIELD(Collider, isTrigger);
}

}  // namespace zx
