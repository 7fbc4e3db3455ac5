#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zx {

// A picture decoded from a downloaded file: RGBA, 8 bits a channel, rows top
// to bottom. `name` is the resource name under which the renderer finds it
// once it is registered with the PictureStore.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::string name;
};

}  // namespace zx
