#pragma once
#include <cstddef>
#include <new>
#include <string>

#include "platform/core/Ids.h"
#include "platform/core/Value.h"

namespace zx {

class GameObject;
class Transform;
class Collider;
class Routine;
class World;
struct RecordKind;

// The world's walks over components, one per frame hook plus one for the
// focus and quit broadcasts; a mask of their bits says which a class takes.
enum FrameHook : unsigned { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kBroadcastHook, kFrameHookCount };
constexpr unsigned kAllFrameHooks = (1u << kFrameHookCount) - 1;

// Behaviour attached to a scene object. The world calls the lifecycle hooks:
// Awake once when the object is first active, OnEnable/OnDisable when the
// component starts or stops taking part, Start before its first frame, then
// FixedUpdate per physics step, Update per frame and LateUpdate after every
// frame; OnDestroy when it goes away. Hooks of a disabled component, or one on
// an inactive object, are not called.
class Component {
public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Components come from pools (RecordPools): their class's own when made by
  // GameObject::AddComponent, which passes it, else their size class's. The
  // sized deletes get the size of the class deleted, through the virtual
  // destructor, which is all that freeing needs.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void* operator new(std::size_t size, const RecordKind& kind);
  static void* operator new(std::size_t size, std::align_val_t alignment, const RecordKind& kind);
  static void operator delete(void* block, std::size_t size) noexcept;
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;
  // Only for a constructor that throws after the pool's new.
  static void operator delete(void* block, const RecordKind& kind) noexcept;
  static void operator delete(void* block, std::align_val_t alignment, const RecordKind& kind) noexcept;

  GameObject& gameObject() const { return *object_; }
  // Kept on the component: the object's transform never changes.
  Transform& transform() const { return *transform_; }
  ComponentId id() const { return id_; }
  // The class name under which this component is registered (for the driver).
  std::string ClassName() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and not destroyed.
  bool isActiveAndEnabled() const { return live_; }

  // Waiting routines and named callbacks owned by this component; they end
  // with it.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();
  void Invoke(const std::string& method, float delaySeconds);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;

  // What the driver shows for a field that refers to this component: by
  // default whether its object is active; labels, images and bars override.
  virtual Value Present() const;
  // False for a component that has none of the per-frame hooks (FixedUpdate,
  // Update, LateUpdate) nor the focus and quit broadcasts: the world leaves
  // it out of those walks, so scenery made of many pieces costs no frame time.
  virtual bool TakesFrameHooks() const { return true; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

private:
  friend class World;
  friend class GameObject;
  GameObject* object_ = nullptr;
  Transform* transform_ = nullptr;
  ComponentId id_{};
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable not since
  bool destroying_ = false;
};

}  // namespace zx
