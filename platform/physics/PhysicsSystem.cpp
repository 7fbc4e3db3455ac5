#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectLayer.h"
#include "platform/core/Prefetch.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBounds.h"

namespace zx {
namespace {
// How far above its foot a falling body looks for the ground, so that a body
// resting exactly on top finds it again the next step.
constexpr float kGroundSkin = 0.05f;

template <class T>
void InsertBySerial(std::vector<T>& list, T entry) {
  auto at = std::lower_bound(list.begin(), list.end(), entry,
                             [](const T& a, const T& b) { return a.serial < b.serial; });
  if (at != list.end() && at->serial == entry.serial) return;
  list.insert(at, entry);
}

template <class T>
void EraseById(std::vector<T>& list, ComponentId id) {
  std::erase_if(list, [&](const T& e) { return e.id == id; });
}

// The list a layer number is kept in, or none for a number that no mask holds.
int ListOf(int layer) { return Layers::Bit(layer) != 0 ? layer : -1; }

using Bounds = ShapeBounds;

Bounds BoundsOf(const CollisionShape& s) { return ShapeBounds::Of(s); }

// True when the bounds are further apart than the contact slop allows, so
// the shapes cannot touch: the exact test would say no as well (the bounds
// are never further apart than the shapes), only slower.
bool Apart(const Bounds& p, const Bounds& q) {
  constexpr float margin = 2 * CollisionShape::kContactSlop;
  return p.min.x > q.max.x + margin || q.min.x > p.max.x + margin || p.min.y > q.max.y + margin ||
         q.min.y > p.max.y + margin || p.min.z > q.max.z + margin || q.min.z > p.max.z + margin;
}

// False only when a ray from `o` along the unit vector `d` cannot come within
// the bounds before `maxDistance`. The bounds are widened well beyond the
// rounding of the exact tests, so a hit that they would find is never lost.
bool RayMayReach(const Bounds& b, Vec3 o, Vec3 d, float maxDistance) {
  const Vec3 c = (b.min + b.max) * 0.5f;
  const float reach = std::max({std::fabs(o.x - c.x), std::fabs(o.y - c.y), std::fabs(o.z - c.z)});
  const float margin = 1e-3f * (1 + reach);
  float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  const float los[3] = {b.min.x, b.min.y, b.min.z}, his[3] = {b.max.x, b.max.y, b.max.z};
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = los[axis] - margin, hi = his[axis] + margin;
    if (std::fabs(ds[axis]) < 1e-12f) {
      if (os[axis] < lo || os[axis] > hi) return false;
      continue;
    }
    float t0 = (lo - os[axis]) / ds[axis], t1 = (hi - os[axis]) / ds[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  return enter <= exit && exit >= 0 && enter <= maxDistance + margin;
}

// The exact ray test, after the bounds for capsules (a box's own test is as
// cheap as its bounds').
std::optional<CollisionShape::RayHit> RayAgainst(const CollisionShape& shape, const Bounds& bounds, Vec3 origin,
                                                 Vec3 dir, float maxDistance) {
  if (shape.kind == CollisionShape::Kind::Capsule && !RayMayReach(bounds, origin, dir, maxDistance))
    return std::nullopt;
  return shape.Raycast(origin, dir, maxDistance);
}

bool Usable(const Collider* c) {
  return c && c->isActiveAndEnabled() && !c->gameObject().IsDestroyed();
}

// Ids first: a receiver may add components to the object it is told about.
void Tell(GameObject& object, Collider& other, bool entered) {
  std::vector<ComponentId> ids;
  for (const auto& c : object.components()) ids.push_back(c->id());
  for (ComponentId id : ids) {
    Component* c = detail::ResolveComponent(id);
    if (!c || !c->isActiveAndEnabled() || c->gameObject().IsDestroyed()) continue;
    if (entered)
      c->OnTriggerEnter(other);
    else
      c->OnTriggerExit(other);
  }
}
}  // namespace

// Moving a body changes only its own object's transform, and no collider's
// layer, switch or life, so the lists below hold for the whole step; only the
// shapes of colliders that a moving body carries must be read again per ray.
struct PhysicsSystem::MoveContext {
  struct Piece {
    Collider* collider;
    bool carried;  // on a body's object or below one: shape read per ray
    CollisionShape shape{};
    Bounds bounds{};
  };
  bool scan = false;  // shapes worked out afresh as a scan does
  std::vector<Piece> ground;  // the solid colliders of the ground mask, by creation order

  // True when a vertical line through `p` passes beside the bounds. For a box
  // that is the exact test's own first check, on the same numbers.
  static bool Beside(const Bounds& b, Vec3 p) {
    return p.x < b.min.x || p.x > b.max.x || p.z < b.min.z || p.z > b.max.z;
  }

  // As RaycastAmong straight down over the ground colliders.
  std::optional<RaycastHit> Down(Vec3 origin, float maxDistance, const GameObject* ignore) const {
    const Vec3 down = -Vec3::Up();
    if (maxDistance < 0) return std::nullopt;
    std::optional<RaycastHit> best;
    for (const Piece& p : ground) {
      Collider* c = p.collider;
      if (&c->gameObject() == ignore) continue;
      std::optional<CollisionShape::RayHit> hit;
      if (scan) {
        hit = c->WorldShape().Raycast(origin, down, maxDistance);
      } else if (p.carried) {
        const Collider::PlacedShape& placed = c->CurrentShape();
        hit = RayAgainst(placed.shape, placed.bounds, origin, down, maxDistance);
      } else if (p.shape.kind != CollisionShape::Kind::Box || !Beside(p.bounds, origin)) {
        hit = RayAgainst(p.shape, p.bounds, origin, down, maxDistance);
      }
      if (hit && (!best || hit->distance < best->distance)) best = RaycastHit{c, hit->point, hit->normal, hit->distance};
    }
    return best;
  }
};

PhysicsSystem::PhysicsSystem() : groundMask(Layers::GroundLayers()), layerChanges_(ObjectLayer::Changes()) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Find() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<PhysicsSystem>() : nullptr;
}

PhysicsSystem* PhysicsSystem::Get() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  if (auto* s = e->GetSystem<PhysicsSystem>()) return s;
  PhysicsSystem& added = e->AddSystem(std::make_unique<PhysicsSystem>());
  // Both systems call game code from inside the engine's walk over its
  // systems, where adding a system would break the walk; so they are added
  // together, at the first collider, body or animator, outside such a walk.
  AnimatorSystem::Get();
  return &added;
}

void PhysicsSystem::InsertEntry(std::vector<Entry>& list, const Entry& entry) {
  auto at = std::lower_bound(list.begin(), list.end(), entry.serial,
                             [](const Entry& e, std::uint64_t serial) { return e.serial < serial; });
  if (at != list.end() && at->serial == entry.serial) return;
  list.insert(at, entry);
}

void PhysicsSystem::EraseEntry(std::vector<Entry>& list, std::uint64_t serial) {
  auto at = std::lower_bound(list.begin(), list.end(), serial,
                             [](const Entry& e, std::uint64_t s) { return e.serial < s; });
  if (at != list.end() && at->serial == serial) list.erase(at);
}

void PhysicsSystem::Register(Collider& c) {
  const Entry entry{c.serial(), c.id(), &c, &c.gameObject(), ListOf(c.layer())};
  feetStale_ = true;
  InsertEntry(colliders_, entry);
  if (entry.layer != kNoLayer) InsertEntry(byLayer_[entry.layer], entry);
}

void PhysicsSystem::Unregister(Collider& c) {
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), c.serial(),
                             [](const Entry& e, std::uint64_t serial) { return e.serial < serial; });
  if (at == colliders_.end() || at->serial != c.serial()) return;
  if (at->layer != kNoLayer) EraseEntry(byLayer_[at->layer], at->serial);
  colliders_.erase(at);
  feetStale_ = true;
}

void PhysicsSystem::Register(Rigidbody& b) {
  InsertBySerial(bodies_, BodyEntry{b.serial(), b.id(), &b, &b.gameObject(), &b.transform()});
  feetStale_ = true;
}

void PhysicsSystem::Unregister(Rigidbody& b) {
  EraseById(bodies_, b.id());
  feetStale_ = true;
}

void PhysicsSystem::SyncLayers() const {
  const std::uint64_t changes = ObjectLayer::Changes();
  if (changes == layerChanges_) return;
  layerChanges_ = changes;
  for (Entry& e : colliders_) {
    const int now = ListOf(e.collider->layer());
    if (now == e.layer) continue;
    if (e.layer != kNoLayer) EraseEntry(byLayer_[e.layer], e.serial);
    e.layer = now;
    if (now != kNoLayer) InsertEntry(byLayer_[now], e);
  }
}

void PhysicsSystem::ForgetContacts(Collider& collider) {
  std::vector<ContactChange> ended;
  for (const Contact& c : contacts_)
    if (c.trigger == collider.id() || c.other == collider.id()) ended.push_back({c, false});
  if (ended.empty()) return;
  std::erase_if(contacts_, [&](const Contact& c) { return c.trigger == collider.id() || c.other == collider.id(); });
  if (unloading_) return;
  for (const ContactChange& change : ended) Report(change);
}

std::vector<Collider*> PhysicsSystem::LiveColliders() const {
  std::vector<Collider*> out;
  out.reserve(colliders_.size());
  for (const Entry& e : colliders_) {
    auto* c = static_cast<Collider*>(detail::ResolveComponent(e.id));
    if (Usable(c)) out.push_back(c);
  }
  return out;
}

std::vector<Collider*> PhysicsSystem::LiveColliders(LayerMask mask) const {
  SyncLayers();
  std::vector<const Entry*> found;
  int lists = 0;
  Layers::ForEachIn(mask, [&](int layer) {
    if (byLayer_[layer].empty()) return;
    ++lists;
    for (const Entry& e : byLayer_[layer])
      if (Usable(e.collider)) found.push_back(&e);
  });
  if (lists > 1)
    std::sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) { return a->serial < b->serial; });
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (const Entry* e : found) out.push_back(e->collider);
  return out;
}

std::vector<Collider*> PhysicsSystem::Overlap(const CollisionShape& query, LayerMask mask,
                                              QueryTriggers triggers) const {
  return bruteForce ? OverlapScan(query, mask, triggers) : OverlapByLayer(query, mask, triggers);
}

std::vector<Collider*> PhysicsSystem::OverlapScan(const CollisionShape& query, LayerMask mask,
                                                  QueryTriggers triggers) const {
  std::vector<Collider*> out;
  const Bounds bounds = BoundsOf(query);
  for (Collider* c : LiveColliders()) {
    if (!Layers::Contains(mask, c->layer())) continue;
    if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
    const CollisionShape shape = c->WorldShape();
    if (!Apart(BoundsOf(shape), bounds) && shape.Overlaps(query)) out.push_back(c);
  }
  return out;
}

std::vector<Collider*> PhysicsSystem::OverlapByLayer(const CollisionShape& query, LayerMask mask,
                                                     QueryTriggers triggers) const {
  SyncLayers();
  const Bounds bounds = BoundsOf(query);
  std::vector<const Entry*> found;
  int lists = 0;
  Layers::ForEachIn(mask, [&](int layer) {
    const std::size_t before = found.size();
    for (const Entry& e : byLayer_[layer]) {
      const Collider* c = e.collider;
      if (!Usable(c) || (c->isTrigger && triggers == QueryTriggers::Ignore)) continue;
      const Collider::PlacedShape& placed = c->CurrentShape();
      if (!Apart(placed.bounds, bounds) && placed.shape.Overlaps(query)) found.push_back(&e);
    }
    if (found.size() > before) ++lists;
  });
  if (lists > 1)
    std::sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) { return a->serial < b->serial; });
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (const Entry* e : found) out.push_back(e->collider);
  return out;
}

std::optional<RaycastHit> PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers, const GameObject* ignore) const {
  if (bruteForce) return RaycastAmong(LiveColliders(), origin, direction, maxDistance, mask, triggers, ignore);
  return RaycastByLayer(origin, direction, maxDistance, mask, triggers, ignore);
}

std::optional<RaycastHit> PhysicsSystem::RaycastAmong(const std::vector<Collider*>& candidates, Vec3 origin,
                                                      Vec3 direction, float maxDistance, LayerMask mask,
                                                      QueryTriggers triggers, const GameObject* ignore) {
  const Vec3 dir = direction.Normalized();
  if (dir == Vec3::Zero() || maxDistance < 0) return std::nullopt;
  std::optional<RaycastHit> best;
  for (Collider* c : candidates) {
    if (!Layers::Contains(mask, c->layer()) || &c->gameObject() == ignore) continue;
    if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
    const auto hit = c->WorldShape().Raycast(origin, dir, maxDistance);
    if (hit && (!best || hit->distance < best->distance)) best = RaycastHit{c, hit->point, hit->normal, hit->distance};
  }
  return best;
}

std::optional<RaycastHit> PhysicsSystem::RaycastByLayer(Vec3 origin, Vec3 direction, float maxDistance,
                                                        LayerMask mask, QueryTriggers triggers,
                                                        const GameObject* ignore) const {
  const Vec3 dir = direction.Normalized();
  if (dir == Vec3::Zero() || maxDistance < 0) return std::nullopt;
  SyncLayers();
  std::optional<RaycastHit> best;
  std::uint64_t bestSerial = 0;
  Layers::ForEachIn(mask, [&](int layer) {
    for (const Entry& e : byLayer_[layer]) {
      Collider* c = e.collider;
      if (!Usable(c) || &c->gameObject() == ignore || (c->isTrigger && triggers == QueryTriggers::Ignore)) continue;
      const Collider::PlacedShape& placed = c->CurrentShape();
      const auto hit = RayAgainst(placed.shape, placed.bounds, origin, dir, maxDistance);
      // Ties go to the older collider, as in a scan in creation order.
      if (hit && (!best || hit->distance < best->distance || (hit->distance == best->distance && e.serial < bestSerial))) {
        best = RaycastHit{c, hit->point, hit->normal, hit->distance};
        bestSerial = e.serial;
      }
    }
  });
  return best;
}

void PhysicsSystem::OnPhysicsStep() {
  unloading_ = false;
  seen_.assign(colliders_.size(), Seen::Unknown);
  MoveBodies();
  UpdateContacts();
}

void PhysicsSystem::RefreshFeet() {
  if (!feetStale_) return;
  feetStale_ = false;
  // By object, and by creation order within one (the indices grow with it).
  std::vector<std::pair<const GameObject*, std::uint32_t>> byObject;
  byObject.reserve(colliders_.size());
  for (std::uint32_t k = 0; k < colliders_.size(); ++k) byObject.emplace_back(colliders_[k].object, k);
  std::sort(byObject.begin(), byObject.end());
  footIndex_.clear();
  bodyObjects_.clear();
  for (std::uint32_t b = 0; b < bodies_.size(); ++b) {
    BodyEntry& e = bodies_[b];
    bodyObjects_.emplace_back(e.object, b);
    auto at = std::lower_bound(byObject.begin(), byObject.end(), std::pair<const GameObject*, std::uint32_t>{e.object, 0});
    e.firstFoot = static_cast<std::uint32_t>(footIndex_.size());
    for (; at != byObject.end() && at->first == e.object; ++at) footIndex_.push_back(at->second);
    e.footCount = static_cast<std::uint32_t>(footIndex_.size()) - e.firstFoot;
  }
  std::sort(bodyObjects_.begin(), bodyObjects_.end());
}

// As a body that the scan would move: registered means live, and the world
// check is the one detail::ResolveComponent makes.
bool PhysicsSystem::HasLiveBody(const GameObject* object, std::uint32_t world) const {
  auto at = std::lower_bound(bodyObjects_.begin(), bodyObjects_.end(), std::pair<const GameObject*, std::uint32_t>{object, 0});
  for (; at != bodyObjects_.end() && at->first == object; ++at)
    if (bodies_[at->second].id.world == world && !object->IsDestroyed()) return true;
  return false;
}

namespace {
std::uint32_t CurrentWorldId() {
  const World* world = World::Current();
  return world ? world->id() : 0;
}
}  // namespace

void PhysicsSystem::MoveBodies() {
  if (bodies_.empty()) return;
  const float dt = Time::fixedDeltaTime();
  if (!move_) move_ = std::make_unique<MoveContext>();
  MoveContext& context = *move_;
  context.scan = bruteForce;
  context.ground.clear();
  if (bruteForce) {
    ScanBodies(dt, context);
    return;
  }
  // Each body's records are read once, in one visit: whether it moves, its
  // velocity, its transform and its own colliders. Whether a ground collider
  // rides on a body comes from the registrations, so no pass over the
  // bodies goes before.
  RefreshFeet();
  const std::uint32_t world = CurrentWorldId();
  for (Collider* c : LiveColliders(groundMask)) {
    if (c->isTrigger) continue;
    bool carried = false;
    for (const GameObject* o = &c->gameObject(); o && !carried; o = o->parent()) carried = HasLiveBody(o, world);
    MoveContext::Piece& piece = context.ground.emplace_back(MoveContext::Piece{c, carried});
    if (carried) continue;
    const Collider::PlacedShape& placed = c->CurrentShape();
    piece.shape = placed.shape;
    piece.bounds = placed.bounds;
  }
  constexpr std::size_t kAhead = 3;  // bodies whose records are asked for ahead of their move
  for (std::size_t k = 0; k < bodies_.size(); ++k) {
    const BodyEntry& e = bodies_[k];
    if (k + kAhead < bodies_.size()) {
      const BodyEntry& soon = bodies_[k + kAhead];
      PrefetchLines(soon.body, 2);
      PrefetchLines(soon.object, 1);
      PrefetchLines(soon.transform, 2);
    }
    if (e.id.world != world || e.object->IsDestroyed()) continue;
    if (e.body->isKinematic) {
      e.body->onGround_ = false;
      continue;
    }
    MoveBody(e, dt, context);
  }
}

// The reference for MoveBodies: every body and collider looked up and
// checked afresh, shapes worked out from the transforms.
void PhysicsSystem::ScanBodies(float dt, MoveContext& context) {
  std::vector<Rigidbody*> moving;
  for (const BodyEntry& e : bodies_) {
    auto* body = static_cast<Rigidbody*>(detail::ResolveComponent(e.id));
    if (!body || !body->isActiveAndEnabled() || body->gameObject().IsDestroyed()) continue;
    moving.push_back(body);
  }
  for (Collider* c : LiveColliders())
    if (!c->isTrigger && Layers::Contains(groundMask, c->layer())) context.ground.push_back({c, true});
  for (Rigidbody* body : moving) {
    if (body->isKinematic) {
      body->onGround_ = false;
      continue;
    }
    ScanMoveBody(*body, dt, context);
  }
}

float PhysicsSystem::FootHeight(const BodyEntry& entry, const Transform::Pose& pose) {
  std::optional<float> lowest;
  // The body's colliders are on its object, so its pose places them all;
  // each is live (registered) and its object is not being destroyed (the
  // body moves), which is what the contacts would check.
  for (std::uint32_t i = entry.firstFoot; i < entry.firstFoot + entry.footCount; ++i) {
    const std::uint32_t k = footIndex_[i];
    const Collider& c = *colliders_[k].collider;
    if (c.isTrigger) {
      seen_[k] = Seen::Trigger;
      continue;
    }
    seen_[k] = Seen::Solid;
    const float bottom = c.ShapeAt(pose).Bottom();
    if (!lowest || bottom < *lowest) lowest = bottom;
  }
  return lowest ? *lowest : pose.position.y;
}

float PhysicsSystem::ScanFootHeight(const Rigidbody& body) const {
  std::optional<float> lowest;
  for (const auto& c : body.gameObject().components()) {
    const auto* collider = dynamic_cast<const Collider*>(c.get());
    if (!Usable(collider) || collider->isTrigger) continue;
    const float bottom = collider->WorldShape().Bottom();
    if (!lowest || bottom < *lowest) lowest = bottom;
  }
  return lowest ? *lowest : body.transform().position().y;
}

void PhysicsSystem::MoveBody(const BodyEntry& entry, float dt, const MoveContext& context) {
  Rigidbody& body = *entry.body;
  if (body.useGravity) body.velocity += gravity * dt;
  Transform& t = *entry.transform;
  // The world pose's position is position() to the bit: the same walk and arithmetic.
  const Transform::Pose pose = t.WorldPose();
  t.SetPosition(Landed(body, pose.position, FootHeight(entry, pose), dt, entry.object, context));
}

void PhysicsSystem::ScanMoveBody(Rigidbody& body, float dt, const MoveContext& context) {
  if (body.useGravity) body.velocity += gravity * dt;
  Transform& t = body.transform();
  const float footBefore = ScanFootHeight(body);
  t.SetPosition(Landed(body, t.position(), footBefore, dt, &body.gameObject(), context));
}

Vec3 PhysicsSystem::Landed(Rigidbody& body, Vec3 from, float footBefore, float dt, const GameObject* self,
                           const MoveContext& context) {
  const Vec3 move = body.velocity * dt;
  Vec3 position = from + move;
  body.onGround_ = false;
  if (body.velocity.y <= 0) {
    // Looks down over the whole fall of this step, so no floor is skipped.
    const Vec3 probe{position.x, footBefore + kGroundSkin, position.z};
    const auto floor = context.Down(probe, kGroundSkin - move.y, self);
    if (floor) {
      position.y += floor->point.y - (footBefore + move.y);
      body.velocity.y = 0;
      body.onGround_ = true;
    }
  }
  return position;
}

std::vector<PhysicsSystem::Contact> PhysicsSystem::CurrentContacts() const {
  return bruteForce ? ScanContacts() : PairedContacts();
}

std::vector<PhysicsSystem::Contact> PhysicsSystem::ScanContacts() const {
  const std::vector<Collider*> live = LiveColliders();
  std::vector<std::size_t> triggers;
  for (std::size_t i = 0; i < live.size(); ++i)
    if (live[i]->isTrigger) triggers.push_back(i);
  if (triggers.empty()) return {};
  std::vector<CollisionShape> shapes;
  std::vector<Bounds> bounds;
  shapes.reserve(live.size());
  bounds.reserve(live.size());
  for (Collider* c : live) {
    shapes.push_back(c->WorldShape());
    bounds.push_back(BoundsOf(shapes.back()));
  }
  std::vector<Contact> out;
  for (std::size_t i : triggers) {
    for (std::size_t j = 0; j < live.size(); ++j) {
      if (j == i || (live[j]->isTrigger && j < i)) continue;  // two triggers pair once, led by the older
      if (Apart(bounds[i], bounds[j]) || &live[j]->gameObject() == &live[i]->gameObject()) continue;
      Rigidbody* a = live[i]->attachedRigidbody();
      Rigidbody* b = live[j]->attachedRigidbody();
      if ((!a && !b) || a == b) continue;
      if (shapes[i].Overlaps(shapes[j])) out.push_back({live[i]->serial(), live[j]->serial(), live[i]->id(), live[j]->id()});
    }
  }
  return out;  // sorted: the loops run in creation order
}

// The scan's answer with less work. A pair needs a body on one side, so a
// trigger without one (a level volume) is tried only against the colliders
// that have one, and shapes are read only for colliders that some pair
// reaches. Attached bodies come from the registered bodies' objects: outside
// a world batch an enabled rigidbody on an active object is live, so
// registered, and the colliders here are all on active objects. Each such
// object's first rigidbody is the one Collider::attachedRigidbody would look at.
// A registered collider is live, so it is usable unless its object waits for
// destruction; the colliders on the moved bodies were seen this step already.
std::vector<PhysicsSystem::Contact> PhysicsSystem::PairedContacts() const {
  struct Live {
    const Entry* entry;
    bool trigger;
  };
  std::vector<Live> live;
  live.reserve(colliders_.size());
  bool anyTrigger = false;
  for (std::size_t k = 0; k < colliders_.size(); ++k) {
    const Entry& e = colliders_[k];
    const Seen seen = k < seen_.size() ? seen_[k] : Seen::Unknown;
    bool trigger = seen == Seen::Trigger;
    if (seen == Seen::Unknown) {
      if (e.object->IsDestroyed()) continue;
      trigger = e.collider->isTrigger;
    }
    live.push_back({&e, trigger});
    anyTrigger = anyTrigger || trigger;
  }
  if (!anyTrigger) return {};
  const std::uint32_t world = CurrentWorldId();
  std::vector<std::pair<const GameObject*, Rigidbody*>> firstBody;  // sorted by object
  for (const BodyEntry& e : bodies_)
    if (e.id.world == world) firstBody.emplace_back(e.object, e.object->GetComponent<Rigidbody>());
  std::sort(firstBody.begin(), firstBody.end());
  const auto attached = [&](const GameObject* object) -> Rigidbody* {
    if (firstBody.empty()) return nullptr;
    for (const GameObject* o = object; o; o = o->parent()) {
      auto it = std::lower_bound(firstBody.begin(), firstBody.end(), o,
                                 [](const auto& entry, const GameObject* key) { return entry.first < key; });
      if (it != firstBody.end() && it->first == o && it->second && it->second->enabled()) return it->second;
    }
    return nullptr;
  };
  std::vector<Rigidbody*> bodies(live.size());
  std::vector<std::size_t> carried;  // the colliders on a body, in creation order
  for (std::size_t k = 0; k < live.size(); ++k)
    if ((bodies[k] = attached(live[k].entry->object))) carried.push_back(k);
  if (carried.empty()) return {};
  std::vector<const Collider::PlacedShape*> placed(live.size(), nullptr);
  const auto shapeOf = [&](std::size_t k) -> const Collider::PlacedShape& {
    if (!placed[k]) placed[k] = &live[k].entry->collider->CurrentShape();
    return *placed[k];
  };
  std::vector<Contact> out;
  const auto tryPair = [&](std::size_t i, std::size_t j) {
    if (j == i || (live[j].trigger && j < i)) return;  // two triggers pair once, led by the older
    Rigidbody* a = bodies[i];
    Rigidbody* b = bodies[j];
    if ((!a && !b) || a == b || live[j].entry->object == live[i].entry->object) return;
    const Collider::PlacedShape& p = shapeOf(i);
    const Collider::PlacedShape& q = shapeOf(j);
    if (!Apart(p.bounds, q.bounds) && p.shape.Overlaps(q.shape))
      out.push_back({live[i].entry->serial, live[j].entry->serial, live[i].entry->id, live[j].entry->id});
  };
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (!live[i].trigger) continue;
    if (bodies[i]) {
      for (std::size_t j = 0; j < live.size(); ++j) tryPair(i, j);
    } else {
      for (std::size_t j : carried) tryPair(i, j);
    }
  }
  return out;  // sorted: both loops run in creation order
}

void PhysicsSystem::UpdateContacts() {
  std::vector<Contact> now = CurrentContacts();
  std::vector<ContactChange> changes;
  std::size_t i = 0, j = 0;
  while (i < contacts_.size() || j < now.size()) {
    if (j == now.size() || (i < contacts_.size() && contacts_[i] < now[j])) {
      changes.push_back({contacts_[i++], false});
    } else if (i == contacts_.size() || now[j] < contacts_[i]) {
      changes.push_back({now[j++], true});
    } else {
      ++i, ++j;
    }
  }
  contacts_ = std::move(now);
  for (const ContactChange& change : changes) Report(change);
}

void PhysicsSystem::Report(const ContactChange& change) {
  auto* trigger = static_cast<Collider*>(detail::ResolveComponent(change.contact.trigger));
  auto* other = static_cast<Collider*>(detail::ResolveComponent(change.contact.other));
  if (!trigger || !other) return;
  Tell(trigger->gameObject(), *other, change.entered);
  Tell(other->gameObject(), *trigger, change.entered);
}

}  // namespace zx
