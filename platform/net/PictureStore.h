#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/core/FrameSystem.h"
#include "platform/net/DecodedPicture.h"

namespace zx {

// Pictures that did not come from the game's own files (downloads), by
// resource name, so an Image can show one by setting its `sprite` to the
// name. The window's picture cache turns them into textures on first draw.
// One store per engine; names are never reused, so a texture cached for a
// name always shows that picture.
class PictureStore : public FrameSystem {
public:
  // The running engine's store, made on first use; null without an engine.
  static PictureStore* Current();

  // Keeps the picture and gives it a fresh name ("download:N"), which is
  // also written into the picture.
  std::string Add(DecodedPicture picture);
  // The same for a picture already shared (names it in place).
  std::string Adopt(std::shared_ptr<DecodedPicture> picture);
  std::shared_ptr<const DecodedPicture> Find(const std::string& name) const;
  static bool IsStoreName(const std::string& name);
  std::size_t size() const { return pictures_.size(); }

private:
  std::map<std::string, std::shared_ptr<const DecodedPicture>> pictures_;
};

}  // namespace zx
