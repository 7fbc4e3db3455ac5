/*
 * Forwards scene requests to the current engine; without one, loads do nothing and the loaded
 * scene's name is empty.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"

namespace zx {

void SceneManager::LoadScene(const std::string& name) {
  if (Engine* e = Engine::Current()) e->LoadScene(name);
}

void SceneManager::ReloadScene() {
  if (Engine* e = Engine::Current()) e->LoadScene(e->LoadedSceneName());
}

std::string SceneManager::LoadedSceneName() {
  Engine* e = Engine::Current();
  return e ? e->LoadedSceneName() : std::string();
}

}  // namespace zx
