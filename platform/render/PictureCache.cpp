/*
 * Turns picture names into blended textures, each loaded at its first request and owned by the
 * cache from then on. Get asks Load on a miss, and Load sends store names to LoadDownloaded and
 * looks for the others in the directory. Failures are logged and come back as null.
 */
#include "platform/render/PictureCache.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/net/PictureStore.h"

namespace zx {

PictureCache::PictureCache(SDL_Renderer* renderer, std::string directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

SDL_Texture* PictureCache::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = pictures_.find(name);
  // A null result is stored as well, so a failed name is neither logged nor tried again.
  if (it == pictures_.end()) it = pictures_.emplace(name, Load(name)).first;
  return it->second.get();
}

SdlPtr<SDL_Texture> PictureCache::Load(const std::string& name) {
  if (PictureStore::IsStoreName(name)) return LoadDownloaded(name);
  // The exact name wins over the one with ".png". A file that exists but can't be loaded ends the
  // search.
  for (const std::string& file : {name, name + ".png"}) {
    const std::filesystem::path path = std::filesystem::path(directory_) / file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    SdlPtr<SDL_Texture> texture(IMG_LoadTexture(renderer_, path.c_str()));
    if (!texture) {
      Log::Write("Picture " + path.string() + " could not be loaded: " + IMG_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
  }
  Log::Write("Picture " + name + " is not in " + directory_);
  return nullptr;
}

SdlPtr<SDL_Texture> PictureCache::LoadDownloaded(const std::string& name) {
  PictureStore* store = PictureStore::Current();
  const auto picture = store ? store->Find(name) : nullptr;
  if (!picture) {
    Log::Write("Picture " + name + " is not among the downloaded pictures");
    return nullptr;
  }
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture->width, picture->height));
  // The pitch is four bytes per RGBA pixel, with no padding between rows.
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, picture->rgba.data(), picture->width * 4) != 0) {
    Log::Write("Picture " + name + " could not be made a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace zx
