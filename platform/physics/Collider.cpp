#include "platform/physics/Collider.h"

#include <atomic>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace zx {
namespace {
std::atomic<std::uint64_t> gNextColliderSerial{1};
}

Collider::Collider() : serial_(gNextColliderSerial++) {}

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
  ZX_FIELD(Collider, center);
  ZX_FIELD(Collider, isTrigger);
}

}  // namespace zx
