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
  if (!cached_ || !CacheHolds()) Remember();
  return placed_;
}

bool Collider::CacheHolds() const {
  const Dimensions now = OwnDimensions();
  if (!Same(center, cachedCenter_) || !Same(now.extent, cachedDimensions_.extent) ||
      now.direction != cachedDimensions_.direction)
    return false;
  const Transform* t = &transform();
  for (const Link& link : chain_) {
    if (t != link.transform || !Same(t->localPosition, link.localPosition) ||
        !Same(t->localRotation, link.localRotation) || !Same(t->localScale, link.localScale))
      return false;
    t = t->parent();
  }
  return t == nullptr;
}

void Collider::Remember() const {
  placed_.shape = WorldShape();
  placed_.bounds = ShapeBounds::Of(placed_.shape);
  cachedCenter_ = center;
  cachedDimensions_ = OwnDimensions();
  chain_.clear();
  for (const Transform* t = &transform(); t; t = t->parent())
    chain_.push_back({t, t->localPosition, t->localScale, t->localRotation});
  cached_ = true;
}

int Collider::layer() const { return gameObject().layer; }

Rigidbody* Collider::attachedRigidbody() const {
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
  c.field("center", &Collider::center);
  c.field("isTrigger", &Collider::isTrigger);
}

}  // namespace zx
