// Translucent triangles composed in memory and copied at once land on the
// target as the software renderer's own blended fill of each triangle in
// turn would: the same pixels covered (edges, overlaps, the target's edges,
// the clip), the same colours to a rounding step, and opacity added up the
// same way on a transparent picture.
#include "platform/render/TranslucentShapes.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace zx {
namespace {

// Every target has this one size, so two of them can be compared pixel by pixel.
constexpr int kWidth = 120, kHeight = 90;

// Vertices and indices in the form SDL_RenderGeometry takes, each three indices making one
// triangle. Shapes added later are blended over earlier ones.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  // Cuts the corners into a fan round the first one, n corners giving n - 2 triangles. Indices are
  // shifted by the vertices already present: five corners added after sixteen vertices give
  // 16-17-18, 16-18-19 and 16-19-20. One colour goes to all corners, so the triangles are flat.
  // Fewer than three corners add no triangle.
  void Polygon(const std::vector<SDL_FPoint>& corners, SDL_Color color) {
    const int first = static_cast<int>(vertices.size());
    for (const SDL_FPoint& p : corners) vertices.push_back({p, color, {0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
  }
  // Sixteen corners make 14 triangles, or 42 indices, a count the test of out-of-reach triangles
  // relies on.
  void Ellipse(float cx, float cy, float rx, float ry, SDL_Color color) {
    std::vector<SDL_FPoint> corners;
    for (int k = 0; k < 16; ++k) {
      const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 16;
      corners.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    Polygon(corners, color);
  }
};

// A surface with a software renderer on it, painted with a backdrop of two bands.
class Target {
public:
  explicit Target(bool clear)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
    // If the surface or the renderer could not be made, renderer() stays null, and the tests
    // assert on it before reading a pixel.
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), clear ? 0 : 40, clear ? 0 : 70, clear ? 0 : 30, clear ? 0 : 255);
    SDL_RenderClear(renderer_.get());
    if (clear) return;
    SDL_SetRenderDrawColor(renderer_.get(), 170, 150, 120, 255);
    const SDL_Rect floor{0, kHeight / 2, kWidth, kHeight / 2};
    SDL_RenderFillRect(renderer_.get(), &floor);
  }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // SDL may queue drawing commands, so they are flushed before the memory is read. The pitch
  // counts bytes and may include padding, hence the division by 4 for 32-bit pixels instead of
  // using the width.
  Uint32 Pixel(int x, int y) {
    SDL_RenderFlush(renderer_.get());
    return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
  }
  // The largest difference of any channel (alpha too) of any pixel from `other`'s.
  int MostDifferentFrom(Target& other) {
    int most = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        for (int shift : {0, 8, 16, 24})
          most = std::max(most, std::abs(static_cast<int>((Pixel(x, y) >> shift) & 0xFF) -
                                         static_cast<int>((other.Pixel(x, y) >> shift) & 0xFF)));
    return most;
  }

private:
  // Declared before the renderer so that it is made first and destroyed last: the software
  // renderer draws into this surface for as long as it lives.
  SdlPtr<SDL_Surface> surface_;
  SdlPtr<SDL_Renderer> renderer_;
};

// Each case draws one mesh twice on equal backdrops, once straight through SDL and once through
// TranslucentShapes, and compares the results.
TEST(TranslucentShapes, LandAsTheRenderersOwnBlendedFillWould) {
  struct Case {
    const char* what;
    std::function<void(Mesh&)> build;
    bool clip = false;
    bool clearTarget = false;
  };
  const Case cases[] = {
      {"a shadow between pixels", [](Mesh& m) { m.Ellipse(40.3f, 50.7f, 26, 6, {0, 0, 0, 90}); }},
      {"sparks over a flash, over one another",
       [](Mesh& m) {
         m.Ellipse(60.5f, 40.2f, 12, 12, {255, 255, 255, 220});
         // Each spark is a kite starting 8 from the flash's middle, widest 9 further on and ending
         // 26 beyond its start. The flash has a radius of 12, so the inner ends are blended over
         // it.
         for (int i = 0; i < 12; ++i) {
           const float a = static_cast<float>(i) * 0.52f, dx = std::cos(a), dy = -std::sin(a);
           const float x = 60.5f + dx * 8, y = 40.2f + dy * 8;
           m.Polygon({{x, y}, {x + dx * 9 + dy * 2.5f, y + dy * 9 - dx * 2.5f}, {x + dx * 26, y + dy * 26},
                      {x + dx * 9 - dy * 2.5f, y + dy * 9 + dx * 2.5f}},
                     {255, 220, 100, 170});
         }
       }},
      {"two colours crossing",
       [](Mesh& m) {
         m.Ellipse(50.25f, 60.75f, 30, 14, {40, 80, 200, 128});
         m.Ellipse(64.6f, 66.1f, 18, 15, {200, 30, 30, 100});
       }},
      {"hanging off every edge",
       [](Mesh& m) {
         m.Ellipse(2.5f, 3.5f, 20, 12, {250, 250, 200, 150});
         m.Ellipse(kWidth - 4.2f, kHeight - 2.8f, 25, 10, {0, 0, 0, 120});
       }},
      {"a fan round a dent, and a star drawn round twice",
       [](Mesh& m) {
         // The corner (30, 30) is the dent. It makes the middle triangle of the fan a sliver wound
         // the other way: the cross products of the three are 760, -40 and 1676. Both windings
         // have to be filled.
         m.Polygon({{10, 10}, {50, 12}, {30, 30}, {52, 50}, {8, 48}}, {255, 120, 40, 140});
         std::vector<SDL_FPoint> star;
         for (int k = 0; k < 5; ++k) {
           // Steps of two fifths of a turn visit the angles 0, 144, 288, 72 and 216 degrees, so
           // the fan overlaps itself and some pixels are blended more than once.
           const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(2 * k) / 5;
           star.push_back({85 + 25 * std::sin(a), 45 - 25 * std::cos(a)});
         }
         m.Polygon(star, {60, 200, 255, 120});
       }},
      {"inside a clip", [](Mesh& m) { m.Ellipse(60, 45, 40, 30, {90, 200, 90, 140}); }, true},
      {"on a transparent picture",
       [](Mesh& m) {
         m.Ellipse(50, 45, 30, 20, {255, 200, 120, 150});
         m.Ellipse(70, 50, 25, 25, {100, 100, 255, 100});
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Target direct(c.clearTarget), composed(c.clearTarget);
    ASSERT_TRUE(direct.renderer() && composed.renderer()) << SDL_GetError();
    Mesh mesh;
    c.build(mesh);
    // The clip covers x 30 to 79 and y 20 to 59, while the clipped ellipse spans 20 to 100 and 15
    // to 75, so it is cut on all four sides.
    const SDL_Rect clip{30, 20, 50, 40};
    if (c.clip) SDL_RenderSetClipRect(direct.renderer(), &clip), SDL_RenderSetClipRect(composed.renderer(), &clip);
    // Without a texture SDL_RenderGeometry uses the renderer's own blend mode, which Target left
    // at none. Without this call the triangles would replace the backdrop. The composed renderer
    // gets no such call.
    SDL_SetRenderDrawBlendMode(direct.renderer(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(direct.renderer(), nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    TranslucentShapes shapes(composed.renderer());
    ASSERT_TRUE(shapes.Fill(mesh.vertices, mesh.indices));
    EXPECT_LE(composed.MostDifferentFrom(direct), 2);
  }
}

TEST(TranslucentShapes, LeaveShadedTrianglesAndOutOfReachOnesAlone) {
  Target before(false), after(false);
  ASSERT_TRUE(before.renderer() && after.renderer()) << SDL_GetError();
  TranslucentShapes shapes(after.renderer());
  Mesh shaded;
  shaded.vertices = {{{10, 10}, {255, 0, 0, 128}, {0, 0}}, {{60, 10}, {0, 255, 0, 128}, {0, 0}}, {{10, 60}, {0, 0, 255, 128}, {0, 0}}};
  shaded.indices = {0, 1, 2};
  EXPECT_FALSE(shapes.Fill(shaded.vertices, shaded.indices)) << "a shaded triangle is the caller's to fill";
  Mesh far;
  far.Ellipse(1e9f, -1e9f, 5e8f, 5e8f, {255, 255, 255, 128});
  far.Ellipse(NAN, 10, 5, 5, {255, 255, 255, 128});
  // The index is one past the last vertex and also brings the count to 85, which is no multiple of
  // three.
  far.indices.push_back(static_cast<int>(far.vertices.size()));  // a dangling index
  EXPECT_FALSE(shapes.Fill(far.vertices, far.indices));
  // 85 is rounded down to 84, then the 14 triangles of the NaN ellipse go, leaving 42 indices. Its
  // vertices stay in the list, but no index refers to them.
  far.indices.resize(far.indices.size() / 3 * 3 - 3 * 14);  // the far-away ellipse alone
  // Triangles wholly outside the target count as filled, as does an empty mesh: true means the
  // caller has nothing left to draw.
  EXPECT_TRUE(shapes.Fill(far.vertices, far.indices));
  EXPECT_TRUE(shapes.Fill({}, {}));
  // Both targets began alike, so any difference would mean that a refused or unseen mesh had left
  // a mark.
  EXPECT_EQ(after.MostDifferentFrom(before), 0);
}

}  // namespace
}  // namespace zx
