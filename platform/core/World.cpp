#include "platform/core/World.h"

#include <algorithm>
#include <atomic>

#include "platform/core/ClassDB.h"

namespace zx {
namespace {
World* gCurrent = nullptr;
std::atomic<std::uint32_t> gNextWorldId{1};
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
}  // namespace detail

World::World() : id_(gNextWorldId++) { gCurrent = this; }

World::~World() {
  // Tear down without lifecycle calls beyond OnDestroy of what was awake.
  UnloadScene();
  std::vector<GameObject*> rest = roots_;
  for (GameObject* o : rest) DestroyNow(*o);
  if (gCurrent == this) gCurrent = nullptr;
}

World* World::Current() { return gCurrent; }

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
  if (owned_.size() <= slot) owned_.resize(slot + 1);
  owned_[slot] = std::move(object);
  o.transform_ = &static_cast<Transform&>(AttachComponent(o, std::make_unique<Transform>()));
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  } else {
    roots_.push_back(&o);
  }
  return o;
}

Component& World::AttachComponent(GameObject& object, std::unique_ptr<Component> component, bool walked) {
  Component& c = *component;
  c.object_ = &object;
  const std::uint32_t slot = AllocateSlot(componentSlots_, freeComponentSlots_, &c);
  c.id_ = {id_, slot, componentSlots_[slot].generation};
  object.components_.push_back(std::move(component));
  if (walkIndex_.size() <= slot) walkIndex_.resize(slot + 1, kNotWalked);
  if (!walked || !c.TakesFrameHooks()) {
    walkIndex_[slot] = kNotWalked;
  } else {
    walkIndex_[slot] = static_cast<std::uint32_t>(walk_.size());
    walk_.push_back(&c);
  }
  if (batchDepth_ > 0) {
    batchComponents_.push_back(c.id_);
  } else {
    RefreshComponent(c);
  }
  return c;
}

void World::EndBatch() {
  if (--batchDepth_ > 0) return;
  std::vector<ComponentId> created;
  created.swap(batchComponents_);
  for (ComponentId id : created)
    if (Component* c = Resolve(id)) RefreshComponent(*c);
}

void World::RefreshComponent(Component& c) {
  if (batchDepth_ > 0) {
    // Settled when the batch closes, like the components the batch creates;
    // this one may be older than the batch (a builder switching off a survivor).
    batchComponents_.push_back(c.id_);
    return;
  }
  GameObject& o = *c.object_;
  if (!c.awoken_ && o.activeInHierarchy() && !c.destroying_) {
    c.awoken_ = true;
    c.Awake();
  }
  const bool want = c.awoken_ && c.enabled_ && !c.destroying_ && o.activeInHierarchy();
  if (want && !c.live_) {
    c.live_ = true;
    c.OnEnable();
    if (!c.started_) pendingStart_.push_back(c.id_);
  } else if (!want && c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
}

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

void World::Reparent(GameObject& object, GameObject* parent) {
  if (object.parent_ == parent) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == &object) return;  // no cycles
  auto& from = object.parent_ ? object.parent_->children_ : roots_;
  from.erase(std::remove(from.begin(), from.end(), &object), from.end());
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&object);
  // Marked with a parent it no longer has: nothing else would destroy it now.
  if (object.destroying_ && !(parent && parent->destroying_)) pendingDestroy_.push_back(object.id_);
  RefreshActivation(object);
}

void World::Destroy(GameObject& object) {
  if (object.destroying_) return;
  pendingDestroy_.push_back(object.id_);
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroying_ = true;
    for (GameObject* child : o->children_) stack.push_back(child);
  }
}

void World::Destroy(Component& component) {
  if (component.destroying_ || dynamic_cast<Transform*>(&component)) return;
  component.destroying_ = true;
  pendingComponentDestroy_.push_back(component.id_);
}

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
    components.swap(pendingComponentDestroy_);
    for (ComponentId id : components)
      if (Component* c = Resolve(id)) DestroyComponentNow(*c);
    std::vector<ObjectId> objects;
    objects.swap(pendingDestroy_);
    for (ObjectId id : objects)
      if (GameObject* o = Resolve(id)) DestroyNow(*o);
  }
  if (walkHasHoles_) {
    std::erase(walk_, nullptr);
    for (std::uint32_t i = 0; i < walk_.size(); ++i) walkIndex_[walk_[i]->id_.slot] = i;
    walkHasHoles_ = false;
  }
}

void World::UnloadScene() {
  std::vector<GameObject*> doomed;
  for (GameObject* root : roots_)
    if (!root->persistent_) doomed.push_back(root);
  for (GameObject* root : doomed) Destroy(*root);
  ApplyDestroys();
}

void World::DestroyComponentNow(Component& c) {
  c.destroying_ = true;
  if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  ReleaseComponentSlot(c);
  auto& list = c.object_->components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }), list.end());
}

void World::ReleaseComponentSlot(Component& c) {
  const std::uint32_t slot = c.id_.slot;
  if (walkIndex_[slot] != kNotWalked) {
    walk_[walkIndex_[slot]] = nullptr;
    walkHasHoles_ = true;
    walkIndex_[slot] = kNotWalked;
  }
  componentSlots_[slot].ptr = nullptr;
  if (++componentSlots_[slot].generation == 0) componentSlots_[slot].generation = 1;
  freeComponentSlots_.push_back(slot);
  if (onComponentDestroyed_) onComponentDestroyed_(c.id_);
}

void World::DestroyNow(GameObject& object) {
  object.destroying_ = true;
  std::vector<GameObject*> kids = object.children_;
  for (GameObject* child : kids) DestroyNow(*child);
  for (const auto& c : object.components_) {
    c->destroying_ = true;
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
  freeObjectSlots_.push_back(slot);
  owned_[slot].reset();
}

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

void World::RunStarts() {
  // Start may enable or create more components; they start in this pass too.
  for (int guard = 0; !pendingStart_.empty() && guard < 64; ++guard) {
    std::vector<ComponentId> batch;
    batch.swap(pendingStart_);
    for (ComponentId id : batch) {
      Component* c = Resolve(id);
      if (!c || c->started_ || !c->live_ || c->destroying_ || c->object_->destroying_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void World::Walk(void (Component::*hook)()) {
  const std::size_t count = walk_.size();  // components added during the walk wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = walk_[i];
    if (c && c->live_ && c->started_ && !c->destroying_ && !c->object_->destroying_) (c->*hook)();
  }
}

void World::RunFixedUpdate() { Walk(&Component::FixedUpdate); }
void World::RunUpdate() { Walk(&Component::Update); }
void World::RunLateUpdate() { Walk(&Component::LateUpdate); }

void World::BroadcastFocus(bool hasFocus) {
  const std::size_t count = walk_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = walk_[i]; c && c->live_ && !c->destroying_) c->OnApplicationFocus(hasFocus);
}

void World::BroadcastQuit() {
  const std::size_t count = walk_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = walk_[i]; c && c->live_ && !c->destroying_) c->OnApplicationQuit();
}

void World::CollectObjects(GameObject& object, bool includeInactive, std::vector<GameObject*>& out) const {
  if (object.destroying_) return;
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
