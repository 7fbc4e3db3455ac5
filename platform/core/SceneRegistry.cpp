/*
 * Maps scene names to builders and remembers the first scene's name. Both sit in function-local
 * statics, made on first use, because ZX_SCENE registers during static initialisation, when a
 * file-level map here might not be constructed yet.
 */
#include "platform/core/SceneRegistry.h"

namespace zx {
namespace {
std::map<std::string, SceneRegistry::Builder>& Builders() {
  static std::map<std::string, SceneRegistry::Builder> builders;
  return builders;
}
std::string& First() {
  static std::string first;
  return first;
}
}  // namespace

bool SceneRegistry::Register(const std::string& name, Builder builder) {
  // A name registered again keeps the later builder.
  Builders()[name] = std::move(builder);
  return true;
}

const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
  std::vector<std::string> out;
  for (const auto& [name, builder] : Builders()) out.push_back(name);
  return out;
}

void SceneRegistry::SetFirstScene(const std::string& name) { First() = name; }
const std::string& SceneRegistry::FirstScene() { return First(); }

}  // namespace zx
