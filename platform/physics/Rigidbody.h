#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zx {

// A body that the physics step moves: after the components' FixedUpdate,
// gravity is added to its velocity and the velocity moves its object. A body
// falling onto a ground collider (on the game's ground layers by default, see
// Physics::SetGroundMask) stops on top of it. Kinematic bodies are moved
// only by code. Only the velocity and the resting contact are simulated:
// bodies pass through one another and through walls.
class Rigidbody : public Component {
  friend class PhysicsSystem;
  // First, with the flags and the velocity: they fill the base's last bytes,
  // so what the physics step reads and writes shares as few cache lines as it can.
  bool onGround_ = false;

public:
  Rigidbody();

  bool useGravity = true;
  bool isKinematic = false;
  Vec3 velocity{};
  float mass = 1;  // kept for the scene; the simulation does not use it

  // True when the last physics step left the body resting on a ground collider.
  bool IsOnGround() const { return onGround_; }
  std::uint64_t serial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;

private:
  std::uint64_t serial_;
};

}  // namespace zx
