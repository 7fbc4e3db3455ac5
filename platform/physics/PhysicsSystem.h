#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Ids.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/Layers.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

namespace zx {

class Collider;
class GameObject;
class Rigidbody;

// The engine's physics: the enabled colliders and bodies, each physics step's
// motion, and the trigger contacts. Game code uses the static helpers of
// Physics; colliders and bodies register themselves here.
//
// Each physics step, after the components' FixedUpdate: every enabled
// non-kinematic body is moved (in creation order), then the trigger contacts
// are recomputed from the overlaps of trigger colliders with the other
// colliders, then the contacts that began (OnTriggerEnter) or ended
// (OnTriggerExit) in this step are reported, ordered by the trigger's
// creation order and then the other collider's. A contact needs an enabled
// Rigidbody on at least one side (on the collider's object or an ancestor),
// and the two colliders must not share that body: level volumes do not
// report one another. Each side's live components are told, the trigger's
// object first, each with the other collider; objects waiting for
// destruction are not told.
//
// A collider that is disabled or whose object is deactivated while inside
// ends its contacts at the next step (only live components are told, so a
// deactivated object hears nothing). An object marked for destruction is
// left out from then on, so its contacts end at the next step; a collider
// destroyed before that (destroyed on its own, or between frames) ends them
// when it goes, while it can still be read. A scene unload ends the contacts
// of the unloaded objects silently.
//
// Queries look only at the colliders of the layers they ask for: the
// colliders are kept in one list per layer (see docs/physics.md). Results are
// the same, in the same order, as a scan over every collider, which
// `bruteForce` switches to for comparison.
class PhysicsSystem : public FrameSystem {
public:
  // The running engine's physics, added (with the animator system) on first
  // use; null without an engine.
  static PhysicsSystem* Get();
  // The same without adding it.
  static PhysicsSystem* Find();

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  // Ends the contacts of a collider that goes away now.
  void ForgetContacts(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

  // Enabled colliders of the mask overlapping `query`, in creation order;
  // colliders of objects waiting for destruction are left out.
  std::vector<Collider*> Overlap(const CollisionShape& query, LayerMask mask, QueryTriggers triggers) const;
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                    QueryTriggers triggers, const GameObject* ignore = nullptr) const;

  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};
  Vec3 gravity = kDefaultGravity;
  LayerMask groundMask;
  // Every query and step scans all colliders, as the reference that the
  // per-layer lists must agree with (tests and benchmarks compare the two).
  bool bruteForce = false;

  std::size_t ContactCount() const { return contacts_.size(); }

  PhysicsSystem();
  ~PhysicsSystem() override;
  void OnPhysicsStep() override;
  void OnUpdate() override { unloading_ = false; }
  void OnSceneUnloading() override { unloading_ = true; }

private:
  struct Entry {
    std::uint64_t serial;
    ComponentId id;
    // Valid while registered: a collider unregisters when it stops being
    // live, before the world frees it.
    Collider* collider;
    const GameObject* object;  // the collider's, for the step to read without the collider
    int layer;  // the list it is kept in; kNoLayer for a number outside 0..31
  };
  static constexpr int kNoLayer = -1;
  struct Contact {
    std::uint64_t triggerSerial, otherSerial;
    ComponentId trigger, other;
    bool operator<(const Contact& o) const {
      return triggerSerial != o.triggerSerial ? triggerSerial < o.triggerSerial : otherSerial < o.otherSerial;
    }
  };
  struct ContactChange {
    Contact contact;
    bool entered;
  };

  std::vector<Collider*> LiveColliders() const;
  // The usable colliders of the mask, in creation order.
  std::vector<Collider*> LiveColliders(LayerMask mask) const;
  // Moves the colliders whose object changed layer to their new list.
  void SyncLayers() const;
  static void InsertEntry(std::vector<Entry>& list, const Entry& entry);
  static void EraseEntry(std::vector<Entry>& list, std::uint64_t serial);
  std::vector<Collider*> OverlapScan(const CollisionShape& query, LayerMask mask, QueryTriggers triggers) const;
  std::vector<Collider*> OverlapByLayer(const CollisionShape& query, LayerMask mask, QueryTriggers triggers) const;
  // The nearest hit among `candidates` (in creation order), with the filters of Raycast.
  static std::optional<RaycastHit> RaycastAmong(const std::vector<Collider*>& candidates, Vec3 origin, Vec3 direction,
                                                float maxDistance, LayerMask mask, QueryTriggers triggers,
                                                const GameObject* ignore);
  std::optional<RaycastHit> RaycastByLayer(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers, const GameObject* ignore) const;
  struct BodyEntry;
  void MoveBodies();
  // What moving the bodies of one step reads, gathered once for all of them.
  struct MoveContext;
  void ScanBodies(float dt, MoveContext& context);
  void MoveBody(const BodyEntry& entry, float dt, const MoveContext& context);
  void ScanMoveBody(Rigidbody& body, float dt, const MoveContext& context);
  // Where `body`, at `from` with its feet at `footBefore`, ends this step:
  // moved by its velocity and set down on a floor it reaches (its speed and
  // ground flag follow).
  static Vec3 Landed(Rigidbody& body, Vec3 from, float footBefore, float dt, const GameObject* self,
                     const MoveContext& context);
  float FootHeight(const BodyEntry& entry, const Transform::Pose& pose);
  float ScanFootHeight(const Rigidbody& body) const;
  // True when some registered body of the world being run sits on `object`,
  // which is not waiting for destruction.
  bool HasLiveBody(const GameObject* object, std::uint32_t world) const;
  // Brings the feet lists and the body objects up to date with the registrations.
  void RefreshFeet();
  std::vector<Contact> CurrentContacts() const;
  std::vector<Contact> ScanContacts() const;
  std::vector<Contact> PairedContacts() const;
  void UpdateContacts();
  static void Report(const ContactChange& change);

  mutable std::vector<Entry> colliders_;  // by creation order
  // The same entries by layer, each list by creation order. Kept in step
  // with the objects' layers lazily, when a query finds that a layer changed.
  mutable std::array<std::vector<Entry>, Layers::kCount> byLayer_;
  mutable std::uint64_t layerChanges_ = 0;
  // A registered body with what the step reads of it, so that it goes to
  // the body's records only: the pointers are valid while it is registered
  // (a body unregisters when it stops being live, before the world frees it).
  struct BodyEntry {
    std::uint64_t serial;
    ComponentId id;
    Rigidbody* body;
    GameObject* object;
    Transform* transform;  // the object's, which it keeps for life
    // Its object's colliders: footIndex_[firstFoot, firstFoot + footCount)
    // are their places in colliders_, in creation order.
    std::uint32_t firstFoot = 0, footCount = 0;
  };
  std::vector<BodyEntry> bodies_;  // by creation order
  // The feet lists, and the registered bodies' objects (sorted, with the
  // body's place in bodies_), rebuilt only after a collider or a body was
  // registered or unregistered: those are the only changes that alter them.
  std::vector<std::uint32_t> footIndex_;
  std::vector<std::pair<const GameObject*, std::uint32_t>> bodyObjects_;
  bool feetStale_ = true;
  // What this step found out about each entry of colliders_ while moving
  // the bodies (see Seen), so that the contacts need not read it again.
  enum class Seen : std::uint8_t { Unknown, Solid, Trigger };
  std::vector<Seen> seen_;
  std::vector<Contact> contacts_;  // sorted
  std::unique_ptr<MoveContext> move_;  // kept between steps for its buffers
  bool unloading_ = false;
};

}  // namespace zx
