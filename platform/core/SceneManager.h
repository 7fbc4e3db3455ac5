#pragma once
#include <string>

namespace zx {

// Scene loading for game code; a load takes effect between frames.
class SceneManager {
public:
  static void LoadScene(const std::string& name);
  static void ReloadScene();
  static std::string LoadedSceneName();
};

}  // namespace zx
