#pragma once
#include <map>
#include <string>

#include "platform/render/SdlHandles.h"

namespace zx {

// Pictures by resource name, loaded once from a directory: the name as a
// file, else the name with ".png". Names of downloaded pictures
// ("download:N", PictureStore) come from the engine's picture store instead.
// A missing or unreadable picture is reported once and stays missing.
class PictureCache {
public:
  PictureCache(SDL_Renderer* renderer, std::string directory);

  // Null when the picture is missing.
  SDL_Texture* Get(const std::string& name);
  const std::string& directory() const { return directory_; }

private:
  SdlPtr<SDL_Texture> Load(const std::string& name);
  SdlPtr<SDL_Texture> LoadDownloaded(const std::string& name);

  SDL_Renderer* renderer_;
  std::string directory_;
  std::map<std::string, SdlPtr<SDL_Texture>> pictures_;
};

}  // namespace zx
