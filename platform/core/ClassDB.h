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
  std::string name;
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
class ClassDB {
public:
  static ClassDB& Get();

  template <class T>
  static bool Register(const char* name, void (*bind)(ClassBuilder<T>&));

  const ClassInfo* Find(const std::string& name) const;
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
  ClassInfo& Add(ClassInfo info);
  std::map<std::string, ClassInfo> classes_;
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

template <class T>
class ClassBuilder {
public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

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
    info_.methods.push_back(std::move(m));
    return *this;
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
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class M>
  ClassBuilder& staticField(const std::string& name, M* ptr) {
    FieldInfo f{name, true, {}, {}};
    f.get = [ptr](Component*) { return ValueTraits<std::remove_const_t<M>>::To(*ptr); };
    if constexpr (!std::is_const_v<M>) {
      f.set = [ptr](Component*, const Value& v, std::string& err) { return ValueTraits<M>::From(v, *ptr, err); };
    }
    info_.fields.push_back(std::move(f));
    return *this;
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
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // Names the static instance the driver and callers use.
  template <class I>
  ClassBuilder& instance(Ref<I>* ref) {
    info_.instance = [ref]() -> Component* { return ref->get(); };
    return *this;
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
    info_.methods.push_back(std::move(m));
    return *this;
  }
  template <class R, class Self, class... A, class F>
  ClassBuilder& LambdaImpl(const std::string& name, F f, std::tuple<Self, A...>*) {
    return member<R, A...>(name, f);
  }

  ClassInfo& info_;
};

template <class T>
bool ClassDB::Register(const char* name, void (*bind)(ClassBuilder<T>&)) {
  ClassInfo info;
  info.name = name;
  info.type = typeid(T);
  info.isComponent = std::is_base_of_v<Component, T>;
  ClassInfo& stored = Get().Add(std::move(info));
  ClassBuilder<T> builder(stored);
  bind(builder);
  return true;
}

}  // namespace zx

// Registers class T with the class database; the body binds its members
// through `c`:  ZX_REGISTER(Menu) { c.method("StartButton", &Menu::StartButton); }
#define ZX_REGISTER(T)                                                                      \
  static void ZxBind_##T(::zx::ClassBuilder<T>& c);                                         \
  [[maybe_unused]] static const bool zxRegistered_##T = ::zx::ClassDB::Register<T>(#T, &ZxBind_##T); \
  static void ZxBind_##T([[maybe_unused]] ::zx::ClassBuilder<T>& c)
