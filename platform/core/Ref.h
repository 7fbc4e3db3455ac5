#pragma once
#include "platform/core/Ids.h"

namespace zx {

class Component;
class GameObject;

namespace detail {
Component* ResolveComponent(ComponentId id);
GameObject* ResolveObject(ObjectId id);
ComponentId IdOf(const Component* c);
ObjectId IdOf(const GameObject* o);
}  // namespace detail

// A handle to a component that knows when the component is gone: get() is
// null once it was destroyed (for example with the scene that held it).
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* c) : id_(c ? detail::IdOf(c) : ComponentId{}) {}
  Ref(T& c) : id_(detail::IdOf(&c)) {}

  T* get() const { return static_cast<T*>(detail::ResolveComponent(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ComponentId id() const { return id_; }
  void reset() { id_ = {}; }
  bool operator==(const Ref& o) const { return id_ == o.id_; }

private:
  ComponentId id_{};
};

// The same for a scene object.
class ObjectRef {
public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(GameObject* o) : id_(o ? detail::IdOf(o) : ObjectId{}) {}
  ObjectRef(GameObject& o) : id_(detail::IdOf(&o)) {}

  GameObject* get() const { return detail::ResolveObject(id_); }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void reset() { id_ = {}; }
  bool operator==(const ObjectRef& o) const { return id_ == o.id_; }

private:
  ObjectId id_{};
};

}  // namespace zx
