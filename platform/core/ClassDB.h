#pragma once
#include <functional>
#include <map>
#include <unordered_map>
#include <span>
#include <string>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Convert.h"

namespace zx {

struct MethodInfo {
  std::string name;
  int arity = 0;
  bool isStatic = false;
  // self is null for static operations.
  std::function<Value(Component* self, std::span<const Value> args, std::string& error)> invoke;
};

struct FieldInfo {
  std::string name;
  bool isStatic = false;
  std::function<Value(Component* self)> get;
  // Null for read-only fields.
  std::function<bool(Component* self, const Value& value, std::string& error)> set;
};

struct ClassInfo {
  // The name everything looks the class up by: its C++ name without namespaces.
  std::string name;
  // The name as ZX_REGISTER was given it, namespaces included ("combat::Foo").
  std::string spelling;
  std::type_index type = typeid(void);
  std::type_index baseType = typeid(void);
  bool isComponent = false;
  std::vector<MethodInfo> methods;
  std::vector<FieldInfo> fields;
  // The class's live static instance, when it keeps one.
  std::function<Component*()> instance;
};

template <class T>
class ClassBuilder;

// The registry of classes with their operations and fields by name. Each
// class binds its members once (ZX_REGISTER); named callbacks, messages and
// the driver all look them up here.
//
// A name given twice (two classes, a type under two names, a member bound
// twice) keeps its first binding; the later one is refused and described in
// problems(), which the executable reports before it starts.
class ClassDB {
public:
  // The database every ZX_REGISTER fills.
  static ClassDB& Get();

  // Into the global database. `name` may carry namespaces ("combat::Foo");
  // the class is found by the part after the last "::".
  template <class T>
  static bool Register(const char* name, void (*bind)(ClassBuilder<T>&));
  // The same into this database (tests build their own).
  template <class T>
  bool Define(const char* name, void (*bind)(ClassBuilder<T>&));

  const ClassInfo* Find(const std::string& name) const;
  // Every registered class, by name.
  std::vector<const ClassInfo*> All() const;
  // One line per refused registration; empty when every name was given once.
  const std::vector<std::string>& problems() const { return problems_; }
  // Registered name of a dynamic type, walking nothing: "" when unregistered.
  std::string NameOf(std::type_index type) const;
  // True when `cls` is `base` or derives from it through registered bases.
  bool IsA(const std::string& cls, const std::string& base) const;
  const ClassInfo* BaseOf(const ClassInfo& info) const;

  // Looks in the class and its registered bases; arity -1 takes the first of that name.
  const MethodInfo* FindMethod(const std::string& cls, const std::string& method, int arity = -1) const;
  const FieldInfo* FindField(const std::string& cls, const std::string& field) const;
  bool HasMethodNamed(const std::string& cls, const std::string& method) const;

  // Calls `method` on a component by its class. False (with no error) when
  // the class has no such method; false with `error` when the call failed.
  bool Call(Component& target, const std::string& method, std::span<const Value> args, Value* result,
            std::string* error) const;

private:
  // The stored class, or null (with a problem noted) when its name or type is taken.
  ClassInfo* Add(ClassInfo info);
  std::map<std::string, ClassInfo> classes_;
  std::vector<std::string> problems_;
  std::unordered_map<std::type_index, std::string> names_;  // hashed: looked up on every call by name
};

namespace detail {
template <class F>
struct CallableTraits : CallableTraits<decltype(&F::operator())> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> {
  using Result = R;
  using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> {
  using Result = R;
  using Args = std::tuple<A...>;
};

template <class R, class Tuple, class F, std::size_t... I>
Value ApplyConverted(F& f, std::span<const Value> args, std::string& err, std::index_sequence<I...>) {
  (void)args;
  (void)err;
  std::tuple<std::decay_t<std::tuple_element_t<I, Tuple>>...> converted;
  const bool ok = (ValueTraits<std::decay_t<std::tuple_element_t<I, Tuple>>>::From(args[I], std::get<I>(converted), err) && ...);
  if (!ok) return Value();
  if constexpr (std::is_void_v<R>) {
    f(std::get<I>(converted)...);
    return Value();
  } else {
    return ValueTraits<std::decay_t<R>>::To(f(std::get<I>(converted)...));
  }
}

// Wraps a callable taking the converted arguments (after `self`, if any).
template <class R, class... A, class F>
auto MakeInvoker(F f) {
  return [f](std::span<const Value> args, std::string& err) mutable -> Value {
    return ApplyConverted<R, std::tuple<A...>>(f, args, err, std::index_sequence_for<A...>{});
  };
}
}  // namespace detail

// Binds a class's members. Within ZX_REGISTER it is `c`; ZX_METHOD, ZX_FIELD,
// ZX_STATIC_FIELD and ZX_INSTANCE below bind a member under its own name.
template <class T>
class ClassBuilder {
public:
  // A member bound twice is refused and described in `problems`, when given.
  explicit ClassBuilder(ClassInfo& info, std::vector<std::string>* problems = nullptr)
      : info_(info), problems_(problems) {}

  // Declares the registered base class whose members T inherits.
  template <class B>
  ClassBuilder& base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.baseType = typeid(B);
    return *this;
  }

  template <class R, class... A>
  ClassBuilder& method(const std::string& name, R (T::*fn)(A...)) {
    return member<R, A...>(name, [fn](T& self, A... a) -> R { return (self.*fn)(std::forward<A>(a)...); });
  }
  template <class R, class... A>
  ClassBuilder& method(const std::string& name, R (T::*fn)(A...) const) {
    return member<R, A...>(name, [fn](T& self, A... a) -> R { return (self.*fn)(std::forward<A>(a)...); });
  }
  template <class R, class... A>
  ClassBuilder& method(const std::string& name, R (*fn)(A...)) {
    MethodInfo m{name, static_cast<int>(sizeof...(A)), true, {}};
    auto call = detail::MakeInvoker<R, A...>(fn);
    m.invoke = [call](Component*, std::span<const Value> args, std::string& err) mutable { return call(args, err); };
    return AddMethod(std::move(m));
  }
  // A lambda taking (T&, args...).
  template <class F>
  ClassBuilder& lambda(const std::string& name, F f) {
    using Traits = detail::CallableTraits<F>;
    return LambdaImpl<typename Traits::Result>(name, f, static_cast<typename Traits::Args*>(nullptr));
  }

  template <class M>
  ClassBuilder& field(const std::string& name, M T::*ptr) {
    static_assert(Convertible<M>, "field type has no ValueTraits");
    FieldInfo f{name, false, {}, {}};
    f.get = [ptr](Component* self) { return ValueTraits<M>::To(static_cast<T*>(self)->*ptr); };
    if constexpr (!std::is_const_v<M>) {
      f.set = [ptr](Component* self, const Value& v, std::string& err) {
        return ValueTraits<M>::From(v, static_cast<T*>(self)->*ptr, err);
      };
    }
    return AddField(std::move(f));
  }
  template <class M>
  ClassBuilder& staticField(const std::string& name, M* ptr) {
    FieldInfo f{name, true, {}, {}};
    f.get = [ptr](Component*) { return ValueTraits<std::remove_const_t<M>>::To(*ptr); };
    if constexpr (!std::is_const_v<M>) {
      f.set = [ptr](Component*, const Value& v, std::string& err) { return ValueTraits<M>::From(v, *ptr, err); };
    }
    return AddField(std::move(f));
  }
  // A computed field: getter (T&) -> V, optional setter (T&, V).
  template <class G, class S = std::nullptr_t>
  ClassBuilder& property(const std::string& name, G getter, S setter = nullptr) {
    using V = std::decay_t<decltype(getter(std::declval<T&>()))>;
    FieldInfo f{name, false, {}, {}};
    f.get = [getter](Component* self) { return ValueTraits<V>::To(getter(*static_cast<T*>(self))); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      f.set = [setter](Component* self, const Value& v, std::string& err) {
        V value{};
        if (!ValueTraits<V>::From(v, value, err)) return false;
        setter(*static_cast<T*>(self), value);
        return true;
      };
    }
    return AddField(std::move(f));
  }
  // Names the static instance the driver and callers use, and binds it as the
  // static field "instance" as well (so it needs no staticField of its own).
  template <class I>
  ClassBuilder& instance(Ref<I>* ref) {
    if (info_.instance) {
      Refuse("binds its instance twice");
      return *this;
    }
    info_.instance = [ref]() -> Component* { return ref->get(); };
    // Read through the handle, so an instance whose scene is gone reads null.
    FieldInfo f{"instance", true, {}, {}};
    f.get = [ref](Component*) { return ValueTraits<I*>::To(ref->get()); };
    f.set = [ref](Component*, const Value& v, std::string& err) { return ValueTraits<Ref<I>>::From(v, *ref, err); };
    return AddField(std::move(f));
  }

private:
  template <class R, class... A, class F>
  ClassBuilder& member(const std::string& name, F f) {
    static_assert(std::is_base_of_v<Component, T>, "member operations need a component class");
    MethodInfo m{name, static_cast<int>(sizeof...(A)), false, {}};
    m.invoke = [f](Component* self, std::span<const Value> args, std::string& err) mutable -> Value {
      T& target = *static_cast<T*>(self);
      auto bound = [&](auto&&... a) -> R { return f(target, std::forward<decltype(a)>(a)...); };
      return detail::ApplyConverted<R, std::tuple<A...>>(bound, args, err, std::index_sequence_for<A...>{});
    };
    return AddMethod(std::move(m));
  }
  template <class R, class Self, class... A, class F>
  ClassBuilder& LambdaImpl(const std::string& name, F f, std::tuple<Self, A...>*) {
    return member<R, A...>(name, f);
  }

  // Operations may share a name when they take different numbers of arguments.
  ClassBuilder& AddMethod(MethodInfo m) {
    for (const MethodInfo& bound : info_.methods)
      if (bound.name == m.name && bound.arity == m.arity) {
        Refuse("binds the operation " + m.name + " with " + std::to_string(m.arity) + " argument(s) twice");
        return *this;
      }
    info_.methods.push_back(std::move(m));
    return *this;
  }
  ClassBuilder& AddField(FieldInfo f) {
    for (const FieldInfo& bound : info_.fields)
      if (bound.name == f.name) {
        Refuse("binds the field " + f.name + " twice");
        return *this;
      }
    info_.fields.push_back(std::move(f));
    return *this;
  }
  void Refuse(const std::string& what) {
    if (problems_) problems_->push_back(info_.spelling + " " + what + "; the second binding is refused");
  }

  ClassInfo& info_;
  std::vector<std::string>* problems_;
};

template <class T>
bool ClassDB::Register(const char* name, void (*bind)(ClassBuilder<T>&)) {
  return Get().Define<T>(name, bind);
}

template <class T>
bool ClassDB::Define(const char* name, void (*bind)(ClassBuilder<T>&)) {
  ClassInfo info;
  info.spelling = name;
  const auto qualifier = info.spelling.rfind("::");
  info.name = qualifier == std::string::npos ? info.spelling : info.spelling.substr(qualifier + 2);
  info.type = typeid(T);
  info.isComponent = std::is_base_of_v<Component, T>;
  ClassInfo* stored = Add(std::move(info));
  if (!stored) return false;
  ClassBuilder<T> builder(*stored, &problems_);
  bind(builder);
  return true;
}

}  // namespace zx

#define ZX_CLASSDB_CONCAT_(a, b) a##b
#define ZX_CLASSDB_CONCAT(a, b) ZX_CLASSDB_CONCAT_(a, b)
#define ZX_REGISTER_WITH_ID_(T, bind, registered)                                        \
  static void bind(::zx::ClassBuilder<T>& c);                                             \
  [[maybe_unused]] static const bool registered = ::zx::ClassDB::Register<T>(#T, &bind); \
  static void bind([[maybe_unused]] ::zx::ClassBuilder<T>& c)

// Registers class T (namespaces allowed: ZX_REGISTER(combat::Foo) registers
// "Foo") with the class database; the body binds its members through `c`:
//   ZX_REGISTER(Menu) { ZX_METHOD(Menu, StartButton); }
#define ZX_REGISTER(T)                                                       \
  ZX_REGISTER_WITH_ID_(T, ZX_CLASSDB_CONCAT(ZxBind_, __COUNTER__), \
                       ZX_CLASSDB_CONCAT(zxRegistered_, __COUNTER__))

// Inside ZX_REGISTER: a member bound under its own C++ name, so the two cannot
// drift apart. Use c.method("Alias", &Class::Member) and the like only where
// the registered name differs from the member's.
#define ZX_METHOD(Class, Member) c.method(#Member, &Class::Member)
#define ZX_FIELD(Class, Member) c.field(#Member, &Class::Member)
#define ZX_STATIC_FIELD(Class, Member) c.staticField(#Member, &Class::Member)
#define ZX_INSTANCE(Class) c.instance(&Class::instance)
