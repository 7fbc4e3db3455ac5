#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zx {

class World;

// Scene content by name: each scene is a builder function that creates its
// objects in the world (scenes/ registers them with ZX_SCENE).
class SceneRegistry {
public:
  using Builder = std::function<void(World&)>;
  static bool Register(const std::string& name, Builder builder);
  static const Builder* Find(const std::string& name);
  static std::vector<std::string> Names();
  // The scene the platform opens at start (it is never loaded by name by the game).
  static void SetFirstScene(const std::string& name);
  static const std::string& FirstScene();
};

}  // namespace zx

#define ZX_SCENE_CONCAT2(a, b) a##b
#define ZX_SCENE_CONCAT(a, b) ZX_SCENE_CONCAT2(a, b)
// Registers a scene builder: ZX_SCENE("Menu", BuildMenuScene);
#define ZX_SCENE(name, builder) \
  [[maybe_unused]] static const bool ZX_SCENE_CONCAT(zxScene_, __LINE__) = ::zx::SceneRegistry::Register(name, builder)
