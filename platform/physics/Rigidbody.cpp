/*
 * Registers a body with the physics system while it is enabled, and numbers bodies from 1 as they
 * are constructed.
 */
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
  // Cleared here because IsOnGround() would otherwise keep reporting the last contact after the
  // body is unregistered.
  onGround_ = false;
  if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->Unregister(*this);
}

ZX_REGISTER(Rigidbody) {
  ZX_FIELD(Rigidbody, velocity);
  ZX_FIELD(Rigidbody, useGravity);
  ZX_FIELD(Rigidbody, isKinematic);
  ZX_FIELD(Rigidbody, mass);
  c.property("isOnGround", [](Rigidbody& r) { return r.IsOnGround(); });
}

}  // namespace zx
