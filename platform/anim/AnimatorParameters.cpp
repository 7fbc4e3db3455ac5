/*
 * Hands out parameter ids from one table shared by the whole process. Ids are indexes into
 * `names`, so a name resolves by hash and an id by plain indexing; entries are never removed.
 */
#include "platform/anim/AnimatorParameters.h"

#include <unordered_map>
#include <vector>

namespace zx {
namespace {
struct NameTable {
  std::unordered_map<std::string, AnimatorParameters::Id> ids;
  std::vector<const std::string*> names;  // keys of `ids`, which stay where they are
};

NameTable& Table() {
  static NameTable table;
  return table;
}
}  // namespace

AnimatorParameters::Id AnimatorParameters::IdOf(const std::string& name) {
  NameTable& t = Table();
  // The first new name gets 0, the next 1; a known name keeps its id.
  const auto [it, added] = t.ids.try_emplace(name, static_cast<Id>(t.names.size()));
  if (added) t.names.push_back(&it->first);
  return it->second;
}

AnimatorParameters::Id AnimatorParameters::Find(const std::string& name) {
  const NameTable& t = Table();
  const auto it = t.ids.find(name);
  return it == t.ids.end() ? kNone : it->second;
}

const std::string& AnimatorParameters::NameOf(Id id) {
  // Static, because a reference to it is returned.
  static const std::string kNoName;
  const NameTable& t = Table();
  return id < t.names.size() ? *t.names[id] : kNoName;
}

}  // namespace zx
