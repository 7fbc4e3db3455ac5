#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <memory>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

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

// Axis-aligned bounds of a shape, for a cheap first test before the exact one.
struct Bounds {
  Vec3 min, max;
};

Bounds BoundsOf(const CollisionShape& s) {
  if (s.kind == CollisionShape::Kind::Box) return {s.center - s.halfExtents, s.center + s.halfExtents};
  const Vec3 r{s.radius, s.radius, s.radius};
  const Vec3 lo{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::min(s.a.z, s.b.z)};
  const Vec3 hi{std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y), std::max(s.a.z, s.b.z)};
  return {lo - r, hi + r};
}

// True when the bounds are further apart than the contact slop allows, so
// the shapes cannot touch: the exact test would say no as well (the bounds
// are never further apart than the shapes), only slower.
bool Apart(const Bounds& p, const Bounds& q) {
  constexpr float margin = 2 * CollisionShape::kContactSlop;
  return p.min.x > q.max.x + margin || q.min.x > p.max.x + margin || p.min.y > q.max.y + margin ||
         q.min.y > p.max.y + margin || p.min.z > q.max.z + margin || q.min.z > p.max.z + margin;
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

PhysicsSystem::PhysicsSystem() : groundMask(Layers::GroundLayers()) {}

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

void PhysicsSystem::Register(Collider& c) { InsertBySerial(colliders_, Entry{c.serial(), c.id()}); }
void PhysicsSystem::Unregister(Collider& c) { EraseById(colliders_, c.id()); }
void PhysicsSystem::Register(Rigidbody& b) { InsertBySerial(bodies_, Entry{b.serial(), b.id()}); }
void PhysicsSystem::Unregister(Rigidbody& b) { EraseById(bodies_, b.id()); }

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

std::vector<Collider*> PhysicsSystem::Overlap(const CollisionShape& query, LayerMask mask,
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

std::optional<RaycastHit> PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers, const GameObject* ignore) const {
  return RaycastAmong(LiveColliders(), origin, direction, maxDistance, mask, triggers, ignore);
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

void PhysicsSystem::OnPhysicsStep() {
  unloading_ = false;
  MoveBodies();
  UpdateContacts();
}

void PhysicsSystem::MoveBodies() {
  const float dt = Time::fixedDeltaTime();
  std::vector<Collider*> ground;
  for (Collider* c : LiveColliders())
    if (!c->isTrigger && Layers::Contains(groundMask, c->layer())) ground.push_back(c);
  const std::vector<Entry> bodies = bodies_;
  for (const Entry& e : bodies) {
    auto* body = static_cast<Rigidbody*>(detail::ResolveComponent(e.id));
    if (!body || !body->isActiveAndEnabled() || body->gameObject().IsDestroyed()) continue;
    if (body->isKinematic) {
      body->onGround_ = false;
      continue;
    }
    MoveBody(*body, dt, ground);
  }
}

float PhysicsSystem::FootHeight(const Rigidbody& body) const {
  std::optional<float> lowest;
  for (const auto& c : body.gameObject().components()) {
    const auto* collider = dynamic_cast<const Collider*>(c.get());
    if (!Usable(collider) || collider->isTrigger) continue;
    const float bottom = collider->WorldShape().Bottom();
    if (!lowest || bottom < *lowest) lowest = bottom;
  }
  return lowest ? *lowest : body.transform().position().y;
}

void PhysicsSystem::MoveBody(Rigidbody& body, float dt, const std::vector<Collider*>& ground) {
  if (body.useGravity) body.velocity += gravity * dt;
  Transform& t = body.transform();
  const float footBefore = FootHeight(body);
  const Vec3 move = body.velocity * dt;
  Vec3 position = t.position() + move;
  body.onGround_ = false;
  if (body.velocity.y <= 0) {
    // Looks down over the whole fall of this step, so no floor is skipped.
    const Vec3 probe{position.x, footBefore + kGroundSkin, position.z};
    const auto floor = RaycastAmong(ground, probe, -Vec3::Up(), kGroundSkin - move.y, groundMask,
                                    QueryTriggers::Ignore, &body.gameObject());
    if (floor) {
      position.y += floor->point.y - (footBefore + move.y);
      body.velocity.y = 0;
      body.onGround_ = true;
    }
  }
  t.SetPosition(position);
}

std::vector<PhysicsSystem::Contact> PhysicsSystem::CurrentContacts() const {
  const std::vector<Collider*> live = LiveColliders();
  std::vector<CollisionShape> shapes;
  std::vector<Bounds> bounds;
  std::vector<Rigidbody*> bodies;
  shapes.reserve(live.size());
  bounds.reserve(live.size());
  bodies.reserve(live.size());
  for (Collider* c : live) {
    shapes.push_back(c->WorldShape());
    bounds.push_back(BoundsOf(shapes.back()));
    bodies.push_back(c->attachedRigidbody());
  }
  std::vector<Contact> out;
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (!live[i]->isTrigger) continue;
    for (std::size_t j = 0; j < live.size(); ++j) {
      if (j == i || (live[j]->isTrigger && j < i)) continue;  // two triggers pair once, led by the older
      if (&live[j]->gameObject() == &live[i]->gameObject()) continue;
      if ((!bodies[i] && !bodies[j]) || bodies[i] == bodies[j]) continue;
      if (!Apart(bounds[i], bounds[j]) && shapes[i].Overlaps(shapes[j])) out.push_back({live[i]->serial(), live[j]->serial(), live[i]->id(), live[j]->id()});
    }
  }
  return out;  // sorted: the loops run in creation order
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
