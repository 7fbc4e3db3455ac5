#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Ids.h"

namespace zx {

class Component;
class GameObject;

namespace detail {
Component* ResolveComponent(ComponentId id);
GameObject* ResolveObject(ObjectId id);
ComponentId IdOf(const Component* c);
ObjectId IdOf(const GameObject* o);

// Counts every change that can make a handle resolve to something else: a
// component or object destroyed (its slot released), or another world made
// current. While it stands still, what a handle last resolved to holds, so
// a handle keeps it and reads no slot table (a visit to memory of its own,
// for every handle of a crowd, every frame).
extern std::uint64_t gHandleEpoch;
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

  T* get() const {
    if (epoch_ != detail::gHandleEpoch) {
      resolved_ = static_cast<T*>(detail::ResolveComponent(id_));
      epoch_ = detail::gHandleEpoch;
    }
    return resolved_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ComponentId id() const { return id_; }
  void reset() { *this = Ref(); }
  bool operator==(const Ref& o) const { return id_ == o.id_; }

private:
  ComponentId id_{};
  // What get() resolved to, and gHandleEpoch then (0: never resolved).
  mutable T* resolved_ = nullptr;
  mutable std::uint64_t epoch_ = 0;
};

// The same for a scene object.
class ObjectRef {
public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(GameObject* o) : id_(o ? detail::IdOf(o) : ObjectId{}) {}
  ObjectRef(GameObject& o) : id_(detail::IdOf(&o)) {}

  GameObject* get() const {
    if (epoch_ != detail::gHandleEpoch) {
      resolved_ = detail::ResolveObject(id_);
      epoch_ = detail::gHandleEpoch;
    }
    return resolved_;
  }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void reset() { *this = ObjectRef(); }
  bool operator==(const ObjectRef& o) const { return id_ == o.id_; }

private:
  ObjectId id_{};
  mutable GameObject* resolved_ = nullptr;
  mutable std::uint64_t epoch_ = 0;
};

}  // namespace zx
