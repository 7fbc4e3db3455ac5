#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace zx {

// Owns every scene object and component and drives their lifecycle. Objects
// and components are only ever removed between frames (ApplyDestroys, scene
// unload), so a walk over them never sees one vanish in the middle.
class World {
public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running engine, or null.
  static World* Current();
  std::uint32_t id() const { return id_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Marks the object (with its children) or component for destruction at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Keeps a root object (and its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);
  bool IsPersistent(const GameObject& object) const;

  // Objects created while a batch is open get Awake/OnEnable only when the
  // outermost batch closes, so that a scene builder can set their fields first.
  class Batch {
  public:
    explicit Batch(World& world) : world_(world) { ++world_.batchDepth_; }
    ~Batch() { world_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    World& world_;
  };

  // Lookups (objects being destroyed are skipped).
  // An active object whose path ends with `path` ("Name" or "Parent/Child").
  GameObject* Find(const std::string& path, bool includeInactive = false) const;
  std::vector<GameObject*> FindAll(const std::string& path, bool includeInactive = false) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Live components registered under `className` (or derived), in scene order.
  std::vector<Component*> ComponentsOfClass(const std::string& className, bool includeInactive = true) const;
  // The live instance of a registered class: its static instance when it
  // keeps one and that is set, else its first live component in scene order;
  // null when neither exists (how code reaches classes it must not depend on).
  Component* FindInstance(const std::string& className) const;
  // Every object in scene order (depth first, roots in creation order).
  std::vector<GameObject*> AllObjects(bool includeInactive = true) const;
  const std::vector<GameObject*>& roots() const { return roots_; }

  Component* Resolve(ComponentId id) const;
  GameObject* Resolve(ObjectId id) const;

  // Frame phases, in the order the engine runs them.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastFocus(bool hasFocus);
  void BroadcastQuit();
  void ApplyDestroys();
  // Destroys every object that does not survive scene loads, at once.
  void UnloadScene();
  bool HasPendingDestroys() const { return !pendingDestroy_.empty(); }

  // Told about every component that goes away (waiting routines, callbacks).
  void SetComponentDestroyedHook(std::function<void(ComponentId)> hook) { onComponentDestroyed_ = std::move(hook); }

  // Internal: called by GameObject and Component.
  void RefreshActivation(GameObject& object);
  void RefreshComponent(Component& component);
  // `hooks` names the frame hooks the component's class declares (FrameHook bits); the walks of the
  // others leave it out, as all of them do when its TakesFrameHooks() is false.
  Component& AttachComponent(GameObject& object, std::unique_ptr<Component> component,
                             unsigned hooks = kAllFrameHooks);
  void Reparent(GameObject& object, GameObject* parent);

private:
  template <class T>
  struct Slot {
    T* ptr = nullptr;
    std::uint32_t generation = 1;
  };

  // The components of one walk, in creation order, with beside each whether
  // the walk calls it now (live, started, neither it nor its object being
  // destroyed), so that the walk reads a component only to call it.
  struct HookList {
    std::vector<Component*> items;  // null once destroyed
    std::vector<std::uint8_t> ready;
  };
  // Where a component stands in each list, by component slot.
  struct WalkPlaces {
    std::uint32_t at[kFrameHookCount];
  };

  void EndBatch();
  void Walk(HookList& list, void (Component::*hook)());
  // Brings the component's `ready` marks in line with its flags; called
  // wherever live, started or destroying change.
  void RefreshReady(const Component& component);
  void RefreshReady(const GameObject& object);
  void LeaveWalks(const Component& component);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ReleaseComponentSlot(Component& component);
  void CollectObjects(GameObject& object, bool includeInactive, std::vector<GameObject*>& out) const;
  template <class T>
  std::uint32_t AllocateSlot(std::vector<Slot<T>>& slots, std::vector<std::uint32_t>& freeList, T* ptr);

  std::uint32_t id_;
  std::vector<Slot<GameObject>> objectSlots_;
  std::vector<std::uint32_t> freeObjectSlots_;
  std::vector<Slot<Component>> componentSlots_;
  std::vector<std::uint32_t> freeComponentSlots_;
  std::vector<std::unique_ptr<GameObject>> owned_;  // indexed like objectSlots_
  std::vector<GameObject*> roots_;
  HookList walks_[kFrameHookCount];
  std::vector<WalkPlaces> walkPlaces_;  // by component slot
  bool walkHasHoles_ = false;
  std::vector<ComponentId> pendingStart_;
  std::vector<ObjectId> pendingDestroy_;
  std::vector<ComponentId> pendingComponentDestroy_;
  int batchDepth_ = 0;
  std::vector<ComponentId> batchComponents_;
  std::function<void(ComponentId)> onComponentDestroyed_;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (GameObject* o : AllObjects(includeInactive))
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (GameObject* o : AllObjects(includeInactive))
    for (const auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !o->IsDestroyed()) out.push_back(t);
  return out;
}

}  // namespace zx
