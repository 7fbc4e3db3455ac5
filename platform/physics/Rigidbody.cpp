#include "platform/physics/Rigidbody.h"

#include <atomic>

#include "platform/core/ClassDB.h"
#include "platform/physics/PhysicsSystem.h"

namespace zx {
namespace {
std::atomic<std::uint64_t> gNextBodySerial{1};
}

Rigidbody::Rigidbody() : serial_(gNextBodySerial++) {}

void Rigidbody::OnEnable() {
  if (PhysicsSystem* physics = PhysicsSystem::Get()) physics->Register(*this);
}

void Rigidbody::OnDisable() {
  onGround_ = false;
  if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->Unregister(*this);
}

ZX_REGISTER(Rigidbody) {
  c.field("velocity", &Rigidbody::velocity);
  c.field("useGravity", &Rigidbody::useGravity);
  c.field("isKinematic", &Rigidbody::isKinematic);
  c.field("mass", &Rigidbody::mass);
  c.property("isOnGround", [](Rigidbody& r) { return r.IsOnGround(); });
}

}  // namespace zx
