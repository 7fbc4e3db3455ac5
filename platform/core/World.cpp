/*
 * Keeps scene objects and components in slot tables and drives them from creation to destruction.
 * RefreshComponent wakes and enables a new component, at once or when the outermost batch closes,
 * and queues it for RunStarts; the frame walks call it only after that. Destroy only marks and
 * queues, while ApplyDestroys runs the closing hooks and frees the records. The walks trust the
 * `ready` marks beside their lists, so code that changes live_, started_ or destroying_ has to
 * call RefreshReady afterwards. Hooks can re-enter this code, which is why flags are set before a
 * hook is called and many loops run over copies.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <atomic>

#include "platform/core/ClassDB.h"
#include "platform/core/Prefetch.h"

namespace zx {
namespace {
// The world constructed last. The free resolve functions below look only here, so ids of another
// world give null even if their slot and generation would match.
World* gCurrent = nullptr;
std::atomic<std::uint32_t> gNextWorldId{1};
// Stands in WalkPlaces for a hook whose list does not hold the component.
constexpr std::uint32_t kNotWalked = ~0u;
}  // namespace

namespace detail {
Component* ResolveComponent(ComponentId id) {
  if (id.IsNull() || !gCurrent || id.world != gCurrent->id()) return nullptr;
  return gCurrent->Resolve(id);
}
GameObject* ResolveObject(ObjectId id) {
  if (id.IsNull() || !gCurrent || id.world != gCurrent->id()) return nullptr;
  return gCurrent->Resolve(id);
}
ComponentId IdOf(const Component* c) { return c ? c->id() : ComponentId{}; }
ObjectId IdOf(const GameObject* o) { return o ? o->id() : ObjectId{}; }
// Raised when a world begins or ends and whenever a slot is released, the moments at which an
// earlier lookup can become wrong.
std::uint64_t gHandleEpoch = 1;  // handles start at 0: resolved on first use
}  // namespace detail

World::World() : id_(gNextWorldId++) {
  gCurrent = this;
  ++detail::gHandleEpoch;
}

World::~World() {
  // Tear down without lifecycle calls beyond OnDestroy of what was awake.
  UnloadScene();
  // Persistent roots survive UnloadScene and are destroyed here. The copy is needed because
  // DestroyNow takes each object out of roots_.
  std::vector<GameObject*> rest = roots_;
  for (GameObject* o : rest) DestroyNow(*o);
  if (gCurrent == this) gCurrent = nullptr;
  ++detail::gHandleEpoch;
}

World* World::Current() { return gCurrent; }

// Reuses the slot freed last before growing the table. The generation is left alone, since the
// release has already raised it: an object freed from slot 3 at generation 1 leaves 2 behind, so
// the next one there has a new id and the old id resolves to null.
template <class T>
std::uint32_t World::AllocateSlot(std::vector<Slot<T>>& slots, std::vector<std::uint32_t>& freeList, T* ptr) {
  std::uint32_t index;
  if (!freeList.empty()) {
    index = freeList.back();
    freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].ptr = ptr;
  return index;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& o = *object;
  const std::uint32_t slot = AllocateSlot(objectSlots_, freeObjectSlots_, &o);
  o.id_ = {id_, slot, objectSlots_[slot].generation};
  // owned_ shares its index with objectSlots_, so it has to reach this slot before the object is
  // stored.
  if (owned_.size() <= slot) owned_.resize(slot + 1);
  owned_[slot] = std::move(object);
  std::unique_ptr<Component> transform(RecordPools::New<Transform>());
  o.transform_ = &static_cast<Transform&>(AttachComponent(o, std::move(transform)));
  if (parent) {
    o.parent_ = parent;
    o.RefreshActiveInHierarchy();
    o.transform_->parent_ = parent->transform_;
    parent->children_.push_back(&o);
  } else {
    roots_.push_back(&o);
  }
  return o;
}

// Takes ownership, gives the component its id and enters it in the list of each hook it declares.
// The lifecycle hooks may already have run when this returns, unless a batch is open.
Component& World::AttachComponent(GameObject& object, std::unique_ptr<Component> component, unsigned hooks) {
  Component& c = *component;
  c.object_ = &object;
  // The first component of an object is its transform (CreateObject).
  c.transform_ = object.transform_ ? object.transform_ : static_cast<Transform*>(&c);
  const std::uint32_t slot = AllocateSlot(componentSlots_, freeComponentSlots_, &c);
  c.id_ = {id_, slot, componentSlots_[slot].generation};
  object.components_.push_back(std::move(component));
  if (walkPlaces_.size() <= slot) walkPlaces_.resize(slot + 1);
  if (!c.TakesFrameHooks()) hooks = 0;
  for (unsigned hook = 0; hook < kFrameHookCount; ++hook) {
    HookList& list = walks_[hook];
    std::uint32_t& at = walkPlaces_[slot].at[hook];
    if (hooks & (1u << hook)) {
      at = static_cast<std::uint32_t>(list.items.size());
      list.items.push_back(&c);
      // Not ready until RunStarts has started it, when RefreshReady sets the mark.
      list.ready.push_back(0);
    } else {
      at = kNotWalked;
    }
  }
  if (batchDepth_ > 0) {
    batchComponents_.push_back(c.id_);
  } else {
    RefreshComponent(c);
  }
  return c;
}

// An inner batch only lowers the depth. When the outermost closes, the list is swapped out first,
// because Awake or OnEnable may attach components; with the depth at 0 those are refreshed at
// once. An id listed twice does no harm, as the second refresh finds nothing to change.
void World::EndBatch() {
  if (--batchDepth_ > 0) return;
  std::vector<ComponentId> created;
  created.swap(batchComponents_);
  for (ComponentId id : created)
    if (Component* c = Resolve(id)) RefreshComponent(*c);
}

// Compares what the component should be with what it is and calls only the hooks for the
// difference, so repeated calls are harmless.
void World::RefreshComponent(Component& c) {
  if (batchDepth_ > 0) {
    // Settled when the batch closes, like the components the batch creates;
    // this one may be older than the batch (a builder switching off a survivor).
    batchComponents_.push_back(c.id_);
    return;
  }
  GameObject& o = *c.object_;
  // Awake asks for an active object but not for an enabled component: a disabled one on an active
  // object gets Awake now and OnEnable only once enabled.
  if (!c.awoken_ && o.activeInHierarchy() && !c.destroying_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, which may have disabled the component, switched off its object or
  // destroyed either.
  const bool want = c.awoken_ && c.enabled_ && !c.destroying_ && o.activeInHierarchy();
  if (want && !c.live_) {
    c.live_ = true;
    RefreshReady(c);
    c.OnEnable();
    // Switching off and on before the first Start queues the id twice; RunStarts skips the second
    // through started_.
    if (!c.started_) pendingStart_.push_back(c.id_);
  } else if (!want && c.live_) {
    c.live_ = false;
    RefreshReady(c);
    c.OnDisable();
  }
}

// Copies the flags into every list the component stands in. Including started_ keeps an enabled
// component out of the walks until its Start is due.
void World::RefreshReady(const Component& c) {
  const WalkPlaces& places = walkPlaces_[c.id_.slot];
  const bool ready = c.live_ && c.started_ && !c.destroying_ && !c.object_->destroying_;
  for (unsigned hook = 0; hook < kFrameHookCount; ++hook)
    if (places.at[hook] != kNotWalked) walks_[hook].ready[places.at[hook]] = ready;
}

void World::RefreshReady(const GameObject& object) {
  for (const auto& c : object.components_) RefreshReady(*c);
}

// Refreshes an object's own components before its children's, down the whole subtree. Ids are
// resolved again at each step, so a component or child that a hook removed is passed over.
void World::RefreshActivation(GameObject& object) {
  // Copies: hooks may add components or children while we walk.
  std::vector<ComponentId> ids;
  ids.reserve(object.components_.size());
  for (const auto& c : object.components_) ids.push_back(c->id_);
  for (ComponentId id : ids)
    if (Component* c = Resolve(id)) RefreshComponent(*c);
  std::vector<ObjectId> kids;
  for (GameObject* child : object.children_) kids.push_back(child->id_);
  for (ObjectId id : kids)
    if (GameObject* child = Resolve(id)) RefreshActivation(*child);
}

// Does nothing if the parent is unchanged or lies within the object's own subtree. The local
// position, rotation and scale are kept, so the object usually shifts in world space.
void World::Reparent(GameObject& object, GameObject* parent) {
  if (object.parent_ == parent) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == &object) return;  // no cycles
  auto& from = object.parent_ ? object.parent_->children_ : roots_;
  from.erase(std::remove(from.begin(), from.end(), &object), from.end());
  object.parent_ = parent;
  object.transform_->parent_ = parent ? parent->transform_ : nullptr;
  object.RefreshActiveInHierarchy();
  (parent ? parent->children_ : roots_).push_back(&object);
  // Marked with a parent it no longer has: nothing else would destroy it now.
  if (object.destroying_ && !(parent && parent->destroying_)) pendingDestroy_.push_back(object.id_);
  // Comes last, so that the hooks it calls see the finished tree.
  RefreshActivation(object);
}

// Queues only the top object but marks its whole subtree, because DestroyNow reaches the children
// through their parent. Marked objects return early, so a second call queues nothing.
void World::Destroy(GameObject& object) {
  if (object.destroying_) return;
  pendingDestroy_.push_back(object.id_);
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroying_ = true;
    RefreshReady(*o);  // out of the walks at once, even one under way
    for (GameObject* child : o->children_) stack.push_back(child);
  }
}

void World::Destroy(Component& component) {
  // A transform cannot be destroyed alone: its object and the children's parent links point to it.
  if (component.destroying_ || dynamic_cast<Transform*>(&component)) return;
  component.destroying_ = true;
  RefreshReady(component);
  pendingComponentDestroy_.push_back(component.id_);
}

// The mark goes on the root, so asking for a child keeps the whole tree it belongs to.
void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
}

bool World::IsPersistent(const GameObject& object) const {
  const GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

void World::ApplyDestroys() {
  // Destroy hooks may destroy more; keep going until nothing is pending.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<ComponentId> components;
    // Swapped out before running, so that hooks can queue more without disturbing this loop; the
    // outer loop picks those up.
    components.swap(pendingComponentDestroy_);
    for (ComponentId id : components)
      if (Component* c = Resolve(id)) DestroyComponentNow(*c);
    std::vector<ObjectId> objects;
    objects.swap(pendingDestroy_);
    for (ObjectId id : objects)
      if (GameObject* o = Resolve(id)) DestroyNow(*o);
  }
  // Closes the gaps left by LeaveWalks, keeping creation order: [A, null, C] becomes [A, C] and
  // C's place goes from 2 to 1. Entries shift and the lists shrink, so this must not happen during
  // a Walk, which fixed its count beforehand.
  if (walkHasHoles_) {
    for (unsigned hook = 0; hook < kFrameHookCount; ++hook) {
      HookList& list = walks_[hook];
      std::size_t kept = 0;
      for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (!list.items[i]) continue;
        list.items[kept] = list.items[i];
        list.ready[kept] = list.ready[i];
        walkPlaces_[list.items[kept]->id_.slot].at[hook] = static_cast<std::uint32_t>(kept);
        ++kept;
      }
      list.items.resize(kept);
      list.ready.resize(kept);
    }
    walkHasHoles_ = false;
  }
}

// ApplyDestroys also carries out destroys that were already pending, including those inside
// persistent trees.
void World::UnloadScene() {
  std::vector<GameObject*> doomed;
  for (GameObject* root : roots_)
    if (!root->persistent_) doomed.push_back(root);
  for (GameObject* root : doomed) Destroy(*root);
  ApplyDestroys();
}

void World::DestroyComponentNow(Component& c) {
  c.destroying_ = true;
  RefreshReady(c);
  if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  // The slot goes while the component still exists, since its id is needed for the release; the
  // erase below then frees it, and `c` must not be used after that.
  ReleaseComponentSlot(c);
  auto& list = c.object_->components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }), list.end());
}

// Leaves null entries instead of erasing, so that the places recorded for other components stay
// right until ApplyDestroys compacts the lists.
void World::LeaveWalks(const Component& c) {
  WalkPlaces& places = walkPlaces_[c.id_.slot];
  for (unsigned hook = 0; hook < kFrameHookCount; ++hook) {
    std::uint32_t& at = places.at[hook];
    if (at == kNotWalked) continue;
    walks_[hook].items[at] = nullptr;
    walks_[hook].ready[at] = 0;
    walkHasHoles_ = true;
    at = kNotWalked;
  }
}

void World::ReleaseComponentSlot(Component& c) {
  const std::uint32_t slot = c.id_.slot;
  LeaveWalks(c);
  componentSlots_[slot].ptr = nullptr;
  // Makes old ids stale. After 4294967295 the counter wraps to 0, which is skipped in favour of 1.
  if (++componentSlots_[slot].generation == 0) componentSlots_[slot].generation = 1;
  ++detail::gHandleEpoch;
  freeComponentSlots_.push_back(slot);
  // The id passed on no longer resolves; it serves only to recognise what went away.
  if (onComponentDestroyed_) onComponentDestroyed_(c.id_);
}

// Destroys children before their parent, from a copy because each child removes itself from
// children_. Every component of the object gets its OnDisable before the first OnDestroy, so none
// is still live when its neighbours are torn down.
void World::DestroyNow(GameObject& object) {
  object.destroying_ = true;
  std::vector<GameObject*> kids = object.children_;
  for (GameObject* child : kids) DestroyNow(*child);
  for (const auto& c : object.components_) {
    c->destroying_ = true;
    RefreshReady(*c);
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
  }
  for (const auto& c : object.components_)
    if (c->awoken_) c->OnDestroy();
  for (const auto& c : object.components_) ReleaseComponentSlot(*c);
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  const std::uint32_t slot = object.id_.slot;
  objectSlots_[slot].ptr = nullptr;
  if (++objectSlots_[slot].generation == 0) objectSlots_[slot].generation = 1;
  ++detail::gHandleEpoch;
  freeObjectSlots_.push_back(slot);
  // Frees the object and its components, so it has to follow every use of `object`.
  owned_[slot].reset();
}

// The slot may have been reused since the id was made; only an equal generation proves it is the
// same component.
Component* World::Resolve(ComponentId id) const {
  if (id.world != id_ || id.slot >= componentSlots_.size()) return nullptr;
  const Slot<Component>& s = componentSlots_[id.slot];
  return s.generation == id.generation ? s.ptr : nullptr;
}

GameObject* World::Resolve(ObjectId id) const {
  if (id.world != id_ || id.slot >= objectSlots_.size()) return nullptr;
  const Slot<GameObject>& s = objectSlots_[id.slot];
  return s.generation == id.generation ? s.ptr : nullptr;
}

// Works in rounds, each taking what the last one queued, up to 64. If Starts keep creating
// components beyond that, the rest stay queued for the next call.
void World::RunStarts() {
  // Start may enable or create more components; they start in this pass too.
  for (int guard = 0; !pendingStart_.empty() && guard < 64; ++guard) {
    std::vector<ComponentId> batch;
    batch.swap(pendingStart_);
    for (ComponentId id : batch) {
      Component* c = Resolve(id);
      // A component that is not live is dropped, not kept: RefreshComponent queues it again when
      // it is next enabled.
      if (!c || c->started_ || !c->live_ || c->destroying_ || c->object_->destroying_) continue;
      c->started_ = true;
      RefreshReady(*c);
      c->Start();
    }
  }
}

void World::Walk(HookList& list, void (Component::*hook)()) {
  const std::size_t count = list.items.size();  // components added during the walk wait for the next frame
  // Indexed afresh each time: a hook may add components, which moves the arrays.
  // In a crowd whose records outgrow the cache, each hook would wait for its
  // component and transform in turn: they are asked for a few entries ahead
  // (the transform once the component holding its address has had time to come).
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < count; ++i) {
    // At i = 4 this asks for component 12, and at i = 8 the next line asks for that component's
    // transform.
    if (i + kAhead < count) PrefetchLines(list.items[i + kAhead], 4);
    if (i + kAhead / 2 < count)
      if (const Component* soon = list.items[i + kAhead / 2]) PrefetchLines(soon->transform_, 2);
    // Read just before the call, so a component destroyed or disabled by an earlier hook of this
    // walk is skipped. Null entries have a mark of 0 and are never called.
    if (list.ready[i]) (list.items[i]->*hook)();
  }
}

void World::RunFixedUpdate() { Walk(walks_[kFixedUpdateHook], &Component::FixedUpdate); }
void World::RunUpdate() { Walk(walks_[kUpdateHook], &Component::Update); }
void World::RunLateUpdate() { Walk(walks_[kLateUpdateHook], &Component::LateUpdate); }

// Broadcasts reach live components that are not yet started too, and are
// rare enough to read each component's flags.
void World::BroadcastFocus(bool hasFocus) {
  // Refers to the list itself and indexes it, so a hook that attaches components may make it grow;
  // the newcomers lie beyond `count`.
  const std::vector<Component*>& items = walks_[kBroadcastHook].items;
  const std::size_t count = items.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = items[i]; c && c->live_ && !c->destroying_) c->OnApplicationFocus(hasFocus);
}

void World::BroadcastQuit() {
  const std::vector<Component*>& items = walks_[kBroadcastHook].items;
  const std::size_t count = items.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = items[i]; c && c->live_ && !c->destroying_) c->OnApplicationQuit();
}

void World::CollectObjects(GameObject& object, bool includeInactive, std::vector<GameObject*>& out) const {
  if (object.destroying_) return;
  // Returning here leaves out the children too, so testing activeSelf at each level is enough to
  // keep objects under an inactive parent out.
  if (!includeInactive && !object.activeSelf()) return;
  out.push_back(&object);
  for (GameObject* child : object.children_) CollectObjects(*child, includeInactive, out);
}

std::vector<GameObject*> World::AllObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  for (GameObject* root : roots_) CollectObjects(*root, includeInactive, out);
  return out;
}

namespace {
// True when the object's path ends with the '/'-separated names of `path`.
bool PathMatches(const GameObject& object, const std::string& path) {
  // Compares names from the last to the first while climbing the parents. For "Room/Door" the
  // slash is at 4, so "Door" is checked against the object, then "Room" against its parent. The
  // first name need not be a root.
  const GameObject* o = &object;
  std::size_t end = path.size();
  while (true) {
    const std::size_t slash = path.rfind('/', end == 0 ? 0 : end - 1);
    const std::size_t start = (slash == std::string::npos) ? 0 : slash + 1;
    if (!o || o->name() != path.substr(start, end - start)) return false;
    if (slash == std::string::npos) return true;
    end = slash;
    o = o->parent();
  }
}
}  // namespace

std::vector<GameObject*> World::FindAll(const std::string& path, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (GameObject* o : AllObjects(includeInactive))
    if (PathMatches(*o, path)) out.push_back(o);
  return out;
}

// Takes the first match in scene order, but gathers all of them first, so each call visits the
// whole listed scene.
GameObject* World::Find(const std::string& path, bool includeInactive) const {
  auto all = FindAll(path, includeInactive);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (GameObject* o : AllObjects(false))
    if (o->tag == tag) out.push_back(o);
  return out;
}

namespace {
// The first active object with `tag` in the order AllObjects(false) lists them, without listing them:
// game code asks for the hero this way every frame, in scenes of thousands of objects.
GameObject* FirstWithTag(GameObject& object, const std::string& tag) {
  // Cuts off the whole branch, as CollectObjects does, which keeps both searches in agreement.
  if (object.IsDestroyed() || !object.activeSelf()) return nullptr;
  if (object.tag == tag) return &object;
  for (GameObject* child : object.children())
    if (GameObject* found = FirstWithTag(*child, tag)) return found;
  return nullptr;
}
}  // namespace

GameObject* World::FindWithTag(const std::string& tag) const {
  for (GameObject* root : roots_)
    if (GameObject* found = FirstWithTag(*root, tag)) return found;
  return nullptr;
}

std::vector<Component*> World::ComponentsOfClass(const std::string& className, bool includeInactive) const {
  std::vector<Component*> out;
  const ClassDB& db = ClassDB::Get();
  for (GameObject* o : AllObjects(includeInactive))
    for (const auto& c : o->components())
      if (!c->destroying_ && db.IsA(c->ClassName(), className)) out.push_back(c.get());
  return out;
}

// A static instance is returned without asking whether it is active; only the fallback search
// requires an active, enabled component.
Component* World::FindInstance(const std::string& className) const {
  const ClassInfo* info = ClassDB::Get().Find(className);
  if (!info) return nullptr;
  if (info->instance)
    if (Component* instance = info->instance()) return instance;
  for (Component* c : ComponentsOfClass(className, false))
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace zx
