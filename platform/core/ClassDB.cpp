/*
 * Stores class descriptions by name, with a second index from C++ type to name. Registration fills
 * both together or neither. Lookups by name start at the class and follow base types upwards
 * through the type index, and Call enters by the target's dynamic type, finds the method that way
 * and invokes it.
 */
#include "platform/core/ClassDB.h"

namespace zx {

ClassDB& ClassDB::Get() {
  static ClassDB db;
  return db;
}

// Both checks come before either map is changed, so a refused class leaves only its line in
// problems_.
ClassInfo* ClassDB::Add(ClassInfo info) {
  if (const auto taken = classes_.find(info.name); taken != classes_.end()) {
    problems_.push_back("the class name " + info.name + " is registered twice (" + taken->second.spelling + ", then " +
                        info.spelling + "); the second registration is refused");
    return nullptr;
  }
  if (const auto named = names_.find(info.type); named != names_.end()) {
    problems_.push_back("the class registered as " + named->second + " is registered again as " + info.spelling +
                        "; the second registration is refused");
    return nullptr;
  }
  // Must come before the move below, which empties info.
  names_.emplace(info.type, info.name);
  auto [it, inserted] = classes_.emplace(info.name, std::move(info));
  // Map nodes stay where they are as more classes are added, so this pointer remains good for the
  // builder.
  return &it->second;
}

std::vector<const ClassInfo*> ClassDB::All() const {
  std::vector<const ClassInfo*> all;
  all.reserve(classes_.size());
  for (const auto& [name, info] : classes_) all.push_back(&info);
  return all;
}

const ClassInfo* ClassDB::Find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

std::string ClassDB::NameOf(std::type_index type) const {
  auto it = names_.find(type);
  return it == names_.end() ? std::string() : it->second;
}

// The base is resolved at lookup, not at registration, so a derived class may be registered before
// its base. Null when no base was declared or the base is not registered.
const ClassInfo* ClassDB::BaseOf(const ClassInfo& info) const {
  if (info.baseType == typeid(void)) return nullptr;
  // By reference: a copy of a long name would allocate at every step of a lookup.
  const auto it = names_.find(info.baseType);
  return it == names_.end() ? nullptr : Find(it->second);
}

bool ClassDB::IsA(const std::string& cls, const std::string& base) const {
  if (cls == base) return true;
  // Answered from the flag taken from the C++ type, so it holds even where the chain of registered
  // bases stops short of Component.
  if (base == "Component") return Find(cls) && Find(cls)->isComponent;
  for (const ClassInfo* info = Find(cls); info; info = BaseOf(*info))
    if (info->name == base) return true;
  return false;
}

// The nearest class wins, but only on a full match: if the derived class binds the name with 0
// arguments and the base with 1, asking for arity 1 finds the base's.
const MethodInfo* ClassDB::FindMethod(const std::string& cls, const std::string& method, int arity) const {
  for (const ClassInfo* info = Find(cls); info; info = BaseOf(*info))
    for (const MethodInfo& m : info->methods)
      if (m.name == method && (arity < 0 || m.arity == arity)) return &m;
  return nullptr;
}

bool ClassDB::HasMethodNamed(const std::string& cls, const std::string& method) const {
  return FindMethod(cls, method) != nullptr;
}

const FieldInfo* ClassDB::FindField(const std::string& cls, const std::string& field) const {
  for (const ClassInfo* info = Find(cls); info; info = BaseOf(*info))
    for (const FieldInfo& f : info->fields)
      if (f.name == field) return &f;
  return nullptr;
}

bool ClassDB::Call(Component& target, const std::string& method, std::span<const Value> args, Value* result,
                   std::string* error) const {
  // The name by reference rather than ClassName()'s copy: calls by name run every frame.
  const auto name = names_.find(typeid(target));
  // Only the exact dynamic type is tried: an unregistered subclass of a registered class ends
  // here.
  if (name == names_.end()) return false;
  const MethodInfo* m = FindMethod(name->second, method, static_cast<int>(args.size()));
  if (!m) return false;
  std::string err;
  Value v = m->invoke(m->isStatic ? nullptr : &target, args, err);
  // A failed call shows only in err, since an empty Value is also what a void method returns. On
  // failure result is left untouched.
  if (!err.empty()) {
    if (error) *error = err;
    return false;
  }
  if (result) *result = std::move(v);
  return true;
}

}  // namespace zx
