#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ids.h"
#include "platform/core/ObjectLayer.h"
#include "platform/core/RecordPools.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace zx {

class World;

// A named object of a scene: tag, layer, active flag, parent and children,
// a transform and any number of components. Created and destroyed only
// through the World, which owns it.
class GameObject {
public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();
  // Objects come from a pool of their own (RecordPools), so that the walks
  // over every enemy's object read neighbouring blocks.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Names from the root down, joined by '/'.
  std::string Path() const;
  std::string tag = "Untagged";
  ObjectLayer layer = 0;

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active: a flag kept by SetActive and
  // re-parenting, so asking costs one read.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // How many times any object's activeInHierarchy has changed in the run,
  // so that a note of who was active can tell when it may be stale.
  static std::uint64_t activityChanges() { return activityChanges_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  GameObject* parent() const { return parent_; }
  // Keeps the local transform; a null parent makes the object a root.
  void SetParent(GameObject* parent);
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* FindChild(const std::string& name) const;

  ObjectId id() const { return id_; }
  World& world() const { return *world_; }
  bool IsDestroyed() const { return destroying_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component registered under `className` or a class derived from it.
  Component* GetComponentByClass(const std::string& className) const;

private:
  friend class World;
  GameObject(World& world, std::string name);
  Component& Attach(std::unique_ptr<Component> component, unsigned hooks);
  // Recomputes activeInHierarchy_ here and below, after activeSelf_ or parent_ changed.
  void RefreshActiveInHierarchy();

  World* world_;
  std::string name_;
  ObjectId id_{};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  static inline std::uint64_t activityChanges_ = 0;
  bool destroying_ = false;
  bool persistent_ = false;  // survives scene loads
  std::uint32_t sceneSerial_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
};

namespace detail {
// The walks (FrameHook bits) whose hooks T, or a class between it and
// Component, declares. `&T::Update` names the nearest declaration, so its type
// says where that is; a walk whose hook only Component declares would call a
// hook that does nothing, so the class stays out of it.
template <class T>
constexpr unsigned FrameHooksOf() {
  using Plain = void (Component::*)();
  const auto bit = [](bool declared, FrameHook hook) { return declared ? 1u << hook : 0u; };
  return bit(!std::is_same_v<decltype(&T::FixedUpdate), Plain>, kFixedUpdateHook) |
         bit(!std::is_same_v<decltype(&T::Update), Plain>, kUpdateHook) |
         bit(!std::is_same_v<decltype(&T::LateUpdate), Plain>, kLateUpdateHook) |
         bit(!std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)> ||
                 !std::is_same_v<decltype(&T::OnApplicationQuit), Plain>,
             kBroadcastHook);
}
// True when T takes part in any of the walks.
template <class T>
constexpr bool DeclaresFrameHooks() {
  return FrameHooksOf<T>() != 0;
}
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  // From T's own pool: the components of one class lie side by side.
  std::unique_ptr<Component> component(RecordPools::New<T>(std::forward<Args>(args)...));
  return static_cast<T&>(Attach(std::move(component), detail::FrameHooksOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (GameObject* child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
  for (GameObject* child : children_) {
    auto more = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace zx
