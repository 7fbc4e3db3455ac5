/*
 * Keeps an object's name, active flags and links to parent, children and components, and leaves
 * re-parenting, attaching and the effects of activation to the World. SetActive first settles
 * activeInHierarchy_ over the whole subtree and only then calls the World. The lookups go in
 * stored order and skip what is already being destroyed.
 */
#include "platform/core/GameObject.h"

#include "platform/core/ClassDB.h"
#include "platform/core/World.h"

namespace zx {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
GameObject::~GameObject() = default;

void* GameObject::operator new(std::size_t size) {
  // A derived class has another size and so gets the pool picked by size and alignment.
  return size == sizeof(GameObject) ? RecordPools::Allocate(RecordPools::KindOf<GameObject>())
                                    : RecordPools::Allocate(size, alignof(GameObject));
}
void GameObject::operator delete(void* block, std::size_t size) noexcept {
  RecordPools::Free(block, size, alignof(GameObject));
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void GameObject::RefreshActiveInHierarchy() {
  // Before any hook runs: OnEnable and OnDisable below may ask any object of the subtree.
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Counts real flips only: switching off a parent whose child was already off adds one, not two.
  if (active != activeInHierarchy_) ++activityChanges_;
  activeInHierarchy_ = active;
  for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  world_->RefreshActivation(*this);
}

void GameObject::SetParent(GameObject* parent) { world_->Reparent(*this, parent); }

GameObject* GameObject::FindChild(const std::string& name) const {
  for (GameObject* child : children_)
    if (child->name_ == name && !child->destroying_) return child;
  return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, unsigned hooks) {
  return world_->AttachComponent(*this, std::move(component), hooks);
}

Component* GameObject::GetComponentByClass(const std::string& className) const {
  const ClassDB& db = ClassDB::Get();
  for (const auto& c : components_)
    if (!c->destroying_ && db.IsA(c->ClassName(), className)) return c.get();
  return nullptr;
}

}  // namespace zx
