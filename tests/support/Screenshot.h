#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zx::testsupport {

struct Rgb {
  int r = 0, g = 0, b = 0;
};
inline std::ostream& operator<<(std::ostream& out, Rgb c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A PNG read back with SDL_image, for checking what was drawn where.
class Screenshot {
public:
  // Empty (width 0) when the file can't be read.
  static Screenshot Load(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb At(int x, int y) const;
  // Pixels in the rectangle [x0, x1) x [y0, y1) within `tolerance` of `color` on every channel.
  int CountNear(int x0, int y0, int x1, int y1, Rgb color, int tolerance) const;

private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgb_;
};

// Channels 0..255 from a colour of 0..1 channels.
Rgb ToRgb(float r, float g, float b);
// Every channel within `tolerance`.
bool Within(Rgb a, Rgb b, int tolerance);
// Within a tolerance that absorbs blending and rounding.
bool Near(Rgb a, Rgb b);

}  // namespace zx::testsupport
