// Draws the example promo pictures of the reference ads-data server: cover
// art for the maker's other games (sky, scenery, fighters and the title),
// every size the promo panels ask for, as JPEG files.
//   zx_promo_art OUT_DIR [FONT.ttf]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

struct Rgb {
  Uint8 r, g, b;
};

struct Theme {
  const char* id;
  const char* title;
  const char* tagline;
  Rgb skyTop, skyBottom, accent, silhouette, glow;
  enum class Scenery { City, Alley, Mountains, Metro, Road } scenery;
};

// A theme's place in this table feeds the random seed in Draw, so reordering the entries changes
// the scattered buildings, windows and clouds of their pictures. The id becomes the start of the
// file name.
const Theme kThemes[] = {
    {"neonrumble", "NEON RUMBLE", "Brawl under the city lights", {30, 6, 60}, {200, 30, 120}, {0, 240, 255},
     {12, 4, 24}, {255, 60, 200}, Theme::Scenery::City},
    {"ironfistalley", "IRON FIST ALLEY", "Every alley has a boss", {250, 140, 40}, {90, 30, 20}, {255, 210, 80},
     {30, 12, 8}, {255, 120, 30}, Theme::Scenery::Alley},
    {"dragondojo", "DRAGON DOJO", "Master the kick of the dragon", {255, 200, 90}, {180, 20, 30}, {255, 240, 200},
     {40, 5, 10}, {255, 90, 40}, Theme::Scenery::Mountains},
    {"metroninja", "METRO NINJA", "Last train, last fight", {4, 40, 50}, {10, 110, 110}, {180, 255, 230},
     {2, 14, 18}, {60, 255, 200}, Theme::Scenery::Metro},
    {"skykartrush", "SKY KART RUSH", "Race above the clouds", {40, 120, 230}, {170, 220, 255}, {255, 220, 40},
     {20, 40, 90}, {255, 255, 255}, Theme::Scenery::Road},
};

// Owns a pixel surface and a software renderer that draws into it, which is why the renderer is
// destroyed first. Pass it by reference: a copy would hold the same two pointers and free them
// again.
class Canvas {
public:
  Canvas(int w, int h) : w_(w), h_(h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  int w() const { return w_; }
  int h() const { return h_; }
  SDL_Renderer* renderer() const { return renderer_; }

  void Gradient(Rgb top, Rgb bottom, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      // Counting to y1 - y0 - 1 makes the last row exactly the bottom colour: 368 rows end at 367
      // / 367 = 1. The max keeps a band of one row from dividing by zero.
      const float t = static_cast<float>(y - y0) / std::max(1, y1 - y0 - 1);
      SDL_SetRenderDrawColor(renderer_, Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t), 255);
      SDL_RenderDrawLine(renderer_, 0, y, w_ - 1, y);
    }
  }
  void Rect(float x, float y, float w, float h, Rgb c, Uint8 a = 255) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, a);
    const SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &r);
  }
  void Polygon(const std::vector<SDL_FPoint>& points, Rgb c, Uint8 a = 255) {
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> v;
    // Splits the shape into a fan of triangles around the first point, n - 2 of them for n points.
    // This fills convex shapes correctly; a dented outline could spill over its edge.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
      for (const SDL_FPoint& p : {points[0], points[i], points[i + 1]}) v.push_back({p, {c.r, c.g, c.b, a}, {0, 0}});
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
  }
  void Circle(float cx, float cy, float r, Rgb c, Uint8 a = 255) {
    std::vector<SDL_FPoint> points;
    for (int i = 0; i < 48; ++i) {
      const float angle = static_cast<float>(i) / 48 * 6.2831853f;
      points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    Polygon(points, c, a);
  }
  void Limb(float x0, float y0, float x1, float y1, float width, Rgb c) {
    // (nx, ny) is half the width at right angles to the limb: from (0, 0) to (10, 0) with width 4
    // it is (0, 2), so the sides run at y = 2 and y = -2. The minimum length avoids dividing by
    // zero when both ends meet, which leaves just the round caps.
    const float dx = x1 - x0, dy = y1 - y0, len = std::max(0.001f, std::hypot(dx, dy));
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
    Circle(x1, y1, width / 2, c);
    Circle(x0, y0, width / 2, c);
  }
  void Text(TTF_Font* font, const std::string& text, float cx, float y, Rgb c, Rgb outline) {
    if (!font) return;
    for (int pass = 0; pass < 2; ++pass) {
      const Rgb colour = pass == 0 ? outline : c;
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), {colour.r, colour.g, colour.b, 255});
      if (!s) return;
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
      const int offsets = pass == 0 ? 4 : 0;
      // The outline pass steps through -4, 0 and 4 both ways, stamping nine copies behind the
      // text. In the second pass offsets is 0 and a single copy is drawn; the max keeps the step
      // at 1, as a step of 0 would loop forever.
      for (int ox = -offsets; ox <= offsets; ox += std::max(1, offsets))
        for (int oy = -offsets; oy <= offsets; oy += std::max(1, offsets)) {
          const SDL_FRect r{cx - s->w / 2.0f + ox, y + oy, static_cast<float>(s->w), static_cast<float>(s->h)};
          SDL_RenderCopyF(renderer_, t, nullptr, &r);
        }
      SDL_DestroyTexture(t);
      SDL_FreeSurface(s);
    }
  }
  bool Save(const std::string& path) {
    // Drawing calls may still be queued in the renderer; presenting carries them out, so the
    // surface is complete before it is encoded.
    SDL_RenderPresent(renderer_);
    return IMG_SaveJPG(surface_, path.c_str(), 88) == 0;
  }

private:
  static Uint8 Mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(a + (b - a) * t); }
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// A fighter seen from the side: `s` is the height in pixels, `facing` +1 or -1,
// `kick` raises the front leg instead of throwing a punch.
void Fighter(Canvas& c, float x, float ground, float s, int facing, bool kick, Rgb body, Rgb rim) {
  const float f = static_cast<float>(facing);
  const float hipY = ground - s * 0.48f, shoulderY = ground - s * 0.8f;
  const float limb = s * 0.085f;
  // Runs twice, first in the rim colour with thicker limbs, then in the body colour on top, so a
  // thin edge of rim light stays visible. With s = 281.6 the limbs grow by 5.6 pixels, about 2.8
  // on each side. Feet end at ground - w / 2 so that their round caps touch the ground in both
  // passes.
  auto draw = [&](Rgb colour, float grow) {
    const float w = limb + grow;
    c.Limb(x, hipY, x - f * s * 0.16f, ground - w / 2, w, colour);  // back leg
    if (kick)
      c.Limb(x, hipY, x + f * s * 0.42f, hipY - s * 0.12f, w, colour);  // high kick
    else
      c.Limb(x, hipY, x + f * s * 0.18f, ground - w / 2, w, colour);
    c.Limb(x, hipY, x + f * s * 0.03f, shoulderY, w * 1.5f, colour);  // torso
    c.Limb(x + f * s * 0.03f, shoulderY, x + f * s * 0.4f, shoulderY - s * 0.02f, w * 0.85f, colour);  // punch
    c.Limb(x + f * s * 0.03f, shoulderY, x + f * s * 0.12f, shoulderY + s * 0.14f, w * 0.85f, colour);  // guard
    c.Circle(x + f * s * 0.05f, shoulderY - s * 0.12f, s * 0.085f + grow / 2, colour);  // head
    c.Circle(x + f * s * 0.42f, shoulderY - s * 0.02f, w * 0.8f, colour);  // fist
  };
  draw(rim, s * 0.02f);
  draw(body, 0);
}

void Scenery(Canvas& c, const Theme& t, std::mt19937& random, float horizon) {
  std::uniform_real_distribution<float> u(0, 1);
  const float w = static_cast<float>(c.w()), h = static_cast<float>(c.h());
  switch (t.scenery) {
    case Theme::Scenery::City:
    case Theme::Scenery::Metro: {
      // Steps of 6 to 12% of the width against buildings 5 to 12% wide let neighbours overlap or
      // leave a gap. Each u(random) call moves the sequence on, so adding or removing one changes
      // everything drawn after it.
      for (float x = -10; x < w; x += w * (0.06f + u(random) * 0.06f)) {
        const float bw = w * (0.05f + u(random) * 0.07f), bh = h * (0.2f + u(random) * 0.35f);
        c.Rect(x, horizon - bh, bw, bh + 2, t.silhouette);
        for (float wy = horizon - bh + 10; wy < horizon - 12; wy += 18)
          for (float wx = x + 6; wx < x + bw - 10; wx += 14)
            if (u(random) < 0.45f) c.Rect(wx, wy, 6, 9, u(random) < 0.5f ? t.accent : t.glow, 200);
      }
      if (t.scenery == Theme::Scenery::Metro) {
        const float ty = horizon - h * 0.02f;
        c.Rect(0, ty - h * 0.16f, w * 0.75f, h * 0.16f, {30, 60, 66});
        for (float wx = w * 0.03f; wx < w * 0.7f; wx += w * 0.08f) c.Rect(wx, ty - h * 0.13f, w * 0.05f, h * 0.06f, t.accent, 230);
        c.Rect(0, ty - h * 0.05f, w * 0.75f, h * 0.012f, t.glow);
      }
      break;
    }
    case Theme::Scenery::Alley: {
      c.Polygon({{0, 0}, {w * 0.22f, h * 0.18f}, {w * 0.22f, horizon}, {0, h}}, {110, 45, 30});
      c.Polygon({{w, 0}, {w * 0.78f, h * 0.18f}, {w * 0.78f, horizon}, {w, h}}, {95, 38, 26});
      for (float y = h * 0.2f; y < horizon; y += h * 0.05f) {
        c.Rect(0, y, w * 0.22f, 2, {60, 20, 12});
        c.Rect(w * 0.78f, y, w * 0.22f, 2, {60, 20, 12});
      }
      c.Circle(w * 0.5f, h * 0.25f, h * 0.09f, t.accent, 120);
      break;
    }
    case Theme::Scenery::Mountains: {
      // Later shapes cover earlier ones, so the sun comes first, then the left peak, then the
      // right one in front of it.
      c.Circle(w * 0.68f, horizon - h * 0.28f, h * 0.2f, t.accent, 230);
      c.Polygon({{0, horizon}, {w * 0.25f, horizon - h * 0.35f}, {w * 0.5f, horizon}}, t.silhouette);
      c.Polygon({{w * 0.35f, horizon}, {w * 0.7f, horizon - h * 0.25f}, {w * 1.05f, horizon}}, {70, 10, 20});
      // A pagoda roof on the left peak.
      const float px = w * 0.2f, py = horizon - h * 0.3f;
      c.Polygon({{px - w * 0.08f, py}, {px, py - h * 0.06f}, {px + w * 0.08f, py}}, t.silhouette);
      c.Rect(px - w * 0.04f, py, w * 0.08f, h * 0.05f, t.silhouette);
      break;
    }
    case Theme::Scenery::Road: {
      for (int i = 0; i < 6; ++i) {
        const float cx = u(random) * w, cy = h * (0.1f + u(random) * 0.3f), r = h * (0.04f + u(random) * 0.05f);
        for (int k = 0; k < 3; ++k) c.Circle(cx + k * r * 0.9f, cy + (k == 1 ? -r * 0.4f : 0), r, {255, 255, 255}, 220);
      }
      c.Polygon({{w * 0.45f, horizon}, {w * 0.55f, horizon}, {w * 0.95f, h}, {w * 0.05f, h}}, {70, 70, 90});
      // The step grows with the distance from the horizon, so the road marks spread out towards
      // the viewer: 8, 20.8, then about 38 pixels below it. The added 10 keeps the marks from
      // crowding near the horizon. Each mark's left edge moves out by half its extra width, which
      // keeps it centred.
      for (float y = horizon + 8; y < h; y += (y - horizon) * 0.35f + 10)
        c.Rect(w * 0.5f - 3 - (y - horizon) * 0.02f, y, 6 + (y - horizon) * 0.04f, (y - horizon) * 0.12f + 4, t.accent);
      break;
    }
  }
}

void Kart(Canvas& c, const Theme& t, float x, float ground, float s) {
  c.Rect(x - s * 0.5f, ground - s * 0.35f, s, s * 0.2f, {220, 30, 40});
  c.Polygon({{x - s * 0.2f, ground - s * 0.35f}, {x + s * 0.15f, ground - s * 0.35f}, {x, ground - s * 0.5f}},
            {240, 240, 255});
  c.Circle(x, ground - s * 0.58f, s * 0.1f, t.accent);
  for (float wx : {x - s * 0.35f, x + s * 0.35f}) {
    c.Circle(wx, ground - s * 0.12f, s * 0.13f, {20, 20, 25});
    c.Circle(wx, ground - s * 0.12f, s * 0.05f, {200, 200, 210});
  }
}

bool Draw(const Theme& t, int index, int w, int h, TTF_Font* big, TTF_Font* small, const std::string& path) {
  Canvas c(w, h);
  // A fixed seed gives the same picture on each run. It depends on the width but not the height or
  // the name, so exitpic and BigAd, both 1024 by 576, come out alike, as do the icon and the plain
  // picture.
  std::mt19937 random(static_cast<unsigned>(index * 7919 + w));
  const float horizon = h * 0.72f;
  c.Gradient(t.skyTop, t.skyBottom, 0, static_cast<int>(horizon));
  // Both gradients cut the horizon to the same whole row, 368 for a height of 512, so sky and
  // ground meet without a gap.
  c.Gradient(t.silhouette, {0, 0, 0}, static_cast<int>(horizon), h);
  Scenery(c, t, random, horizon);
  // True for 1024 by 512 and 1024 by 576, false for the square pictures. main picks the font sizes
  // by the same ratio, so the two tests must change together.
  const bool wide = w > h * 1.3f;
  const float heroX = wide ? w * 0.68f : w * 0.42f, s = h * 0.55f;
  if (t.scenery == Theme::Scenery::Road) {
    Kart(c, t, heroX, h * 0.93f, s * 0.8f);
  } else {
    // The hero faces left. A wide picture has room for a smaller opponent on that side, facing
    // back; a square one shows the hero alone.
    Fighter(c, heroX, h * 0.9f, s, -1, t.scenery == Theme::Scenery::Mountains, t.silhouette, t.glow);
    if (wide) Fighter(c, heroX - s * 0.7f, h * 0.9f, s * 0.85f, 1, false, t.silhouette, t.accent);
  }
  const float titleX = wide ? w * 0.3f : w * 0.5f;
  c.Text(big, t.title, titleX, wide ? h * 0.12f : h * 0.05f, t.accent, t.silhouette);
  // In a wide picture the tagline sits 8 pixels below the title's line height. In a square one it
  // moves to the bottom, ending at 92% of the height, to leave the middle to the figure.
  c.Text(small, t.tagline, titleX, wide ? h * 0.12f + TTF_FontHeight(big) + 8 : h * 0.92f - TTF_FontHeight(small),
         {255, 255, 255}, t.silhouette);
  if (!c.Save(path)) {
    std::fprintf(stderr, "zx_promo_art: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zx_promo_art OUT_DIR [FONT.ttf]\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string fontPath = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // The two calls report in opposite ways: TTF_Init gives 0 on success, while IMG_Init gives the
  // set of formats that are ready, so 0 there means no JPEG support.
  if (TTF_Init() != 0 || IMG_Init(IMG_INIT_JPG) == 0) {
    std::fprintf(stderr, "zx_promo_art: %s\n", SDL_GetError());
    return 1;
  }
  struct Size {
    const char* suffix;
    int w, h;
  };
  // The names the promo panels download: icon (listed games), feature, exit
  // picture, big ad, and the plain picture the big panel falls back to.
  const Size sizes[] = {{"icon", 512, 512}, {"feature", 1024, 512}, {"exitpic", 1024, 576}, {"BigAd", 1024, 576},
                        {"", 512, 512}};
  bool ok = true;
  int index = 0;
  for (const Theme& theme : kThemes) {
    for (const Size& size : sizes) {
      TTF_Font* big = TTF_OpenFont(fontPath.c_str(), size.w > size.h * 1.3f ? 64 : 50);
      TTF_Font* small = TTF_OpenFont(fontPath.c_str(), size.w > size.h * 1.3f ? 30 : 26);
      if (!big || !small) {
        std::fprintf(stderr, "zx_promo_art: font %s: %s\n", fontPath.c_str(), TTF_GetError());
        return 1;
      }
      // Draw stands before `&& ok` so that it still runs after an earlier failure; the other way
      // round, one failed file would skip all the rest. Names are joined without a separator, as
      // in neonrumbleicon.jpg, and the empty suffix gives neonrumble.jpg. The output folder must
      // already exist.
      ok = Draw(theme, index, size.w, size.h, big, small, out + "/" + theme.id + size.suffix + ".jpg") && ok;
      TTF_CloseFont(big);
      TTF_CloseFont(small);
    }
    // Moves on once per theme, not per size, so all sizes of one theme share the same index in
    // their seeds.
    ++index;
  }
  TTF_Quit();
  return ok ? 0 : 1;
}
