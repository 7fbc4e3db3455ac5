/*
 * Paints three stacked plots on an off-screen SDL surface and saves it as a PNG. Draw makes the
 * canvas, finds the highest level so that the panels share one horizontal scale, and calls Panel
 * once per measure with a function that picks the value. Panel scales its own vertical axis, then
 * draws the grid, ticks, points and legend through the canvas. Labels need SDL_ttf and the font
 * file; without them the shapes are still drawn.
 */
#include "app/BalanceChart.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "platform/render/TtfApi.h"

namespace zx {
namespace {
// kLeft leaves room for the axis labels and kRight for the legend. The height comes to 60 + 3 *
// 300 + 2 * 40 + 50 = 1090 pixels.
constexpr int kWidth = 1200, kPanelHeight = 300, kTop = 60, kLeft = 90, kRight = 170, kGap = 40;
constexpr int kHeight = kTop + 3 * kPanelHeight + 2 * kGap + 50;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Rgb {
  Uint8 r, g, b;
};
const std::map<std::string, Rgb> kSkillColours = {
    {"novice", {214, 73, 63}}, {"average", {230, 160, 30}}, {"expert", {52, 110, 200}}};
// The whole name has to match, so a name with a suffix such as "expert+legacy" is drawn in grey,
// as is any other name not in the table.
Rgb ColourOf(const std::string& skill) {
  const auto it = kSkillColours.find(skill);
  return it != kSkillColours.end() ? it->second : Rgb{90, 90, 90};
}

// Owns the surface and the font for the length of one drawing. The surface may be null after
// construction, and Fill reads its format, so it has to be checked before anything is drawn.
class Canvas {
public:
  Canvas() : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)) {
    std::string error;  // without SDL_ttf the chart goes on without its labels
    ttf_ = TtfApi::Get(error);
    if (ttf_) font_ = ttf_->open_font(kFont, 15);
  }
  ~Canvas() {
    // The font is only ever opened through ttf_, so a non-null font means ttf_ is set as well.
    if (font_) ttf_->close_font(font_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  // A copy would free the same surface and font twice.
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  SDL_Surface* surface() const { return surface_; }

  void Fill(int x, int y, int w, int h, Rgb c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(surface_, &r, SDL_MapRGBA(surface_->format, c.r, c.g, c.b, 255));
  }
  // Stamps a square at each step along the longer axis, so that steep and flat lines alike have no
  // gaps. From (0,0) to (6,2) there are 6 steps, and step 3 lands on (3,1).
  void Line(int x0, int y0, int x1, int y1, Rgb c, int thickness = 3) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
      // When both ends are the same point there are no steps, and a single square is drawn without
      // dividing by zero.
      const double t = steps ? static_cast<double>(i) / steps : 0;
      const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
      const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
      Fill(x - thickness / 2, y - thickness / 2, thickness, thickness, c);
    }
  }
  // y is the top of the text; x is its left edge, or its right edge when right-aligned. Without a
  // font, or if rendering fails, nothing is drawn and no error is reported.
  void Text(const std::string& text, int x, int y, Rgb c, bool rightAligned = false) {
    if (!font_ || text.empty()) return;
    SDL_Surface* rendered = ttf_->render_utf8_blended(font_, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    if (!rendered) return;
    SDL_Rect at{rightAligned ? x - rendered->w : x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, surface_, &at);
    SDL_FreeSurface(rendered);
  }

private:
  SDL_Surface* surface_;
  const TtfApi* ttf_ = nullptr;
  TTF_Font* font_ = nullptr;
};

// A round upper bound for an axis: 1, 2 or 5 times a power of ten.
double NiceMax(double value) {
  // A panel whose values are all zero still gets an axis of 1, which keeps yOf from dividing by
  // zero.
  if (value <= 0) return 1;
  // For 37 the power is 10: 10 and 20 are too small, so the bound is 50. For 0.3 the power is 0.1
  // and the bound 0.5.
  const double power = std::pow(10, std::floor(std::log10(value)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (value <= m * power) return m * power;
  return 10 * power;
}

using Pick = std::function<double(const autoplay::BalanceReport::Mean&)>;

// Draws one measure for all skills, with top as the panel's upper edge. The plot itself is 1200 -
// 90 - 170 = 940 pixels wide and 300 - 40 = 260 high; the remaining height holds the title and the
// level numbers.
void Panel(Canvas& canvas, int top, const std::string& title, const std::vector<autoplay::BalanceReport::Mean>& means,
           const Pick& pick, int maxLevel) {
  const int plotW = kWidth - kLeft - kRight, plotH = kPanelHeight - 40;
  const int x0 = kLeft, y0 = top + 30;
  double top_value = 0;
  for (const auto& m : means) top_value = std::max(top_value, pick(m));
  const double yMax = NiceMax(top_value);
  canvas.Text(title, x0, top + 4, {30, 30, 30});
  canvas.Fill(x0, y0, plotW, plotH, {248, 248, 250});
  // Five grid lines, 65 pixels apart, from the bottom up. With yMax 50 the labels are 0, 12.5, 25,
  // 37.5 and 50.
  for (int i = 0; i <= 4; ++i) {
    const int y = y0 + plotH - plotH * i / 4;
    canvas.Fill(x0, y, plotW, 1, {210, 210, 215});
    char label[32];
    std::snprintf(label, sizeof label, "%g", yMax * i / 4);
    canvas.Text(label, x0 - 8, y - 9, {90, 90, 90}, true);
  }
  // Multiplies before dividing, since these are integers. With 30 levels, level 1 is at x 90,
  // level 2 at 90 + 940 / 29 = 122 and level 30 at 1030. A single level sits in the middle, which
  // also avoids dividing by zero.
  const auto xOf = [&](int level) { return x0 + (maxLevel > 1 ? plotW * (level - 1) / (maxLevel - 1) : plotW / 2); };
  // Screen y grows downwards, so the height is subtracted from the plot's bottom. With yMax 50, a
  // value of 37 rises 192 of the 260 pixels.
  const auto yOf = [&](double v) { return y0 + plotH - static_cast<int>(std::lround(plotH * std::min(v, yMax) / yMax)); };
  for (int level = 1; level <= maxLevel; ++level) {
    canvas.Fill(xOf(level), y0 + plotH, 1, 5, {120, 120, 120});
    if (level == 1 || level % 5 == 0) canvas.Text(std::to_string(level), xOf(level) - 6, y0 + plotH + 6, {90, 90, 90});
  }
  // The pointers refer to elements of means, which stays unchanged while they are used. Each
  // skill's points keep the order they have in means.
  std::map<std::string, std::vector<const autoplay::BalanceReport::Mean*>> bySkill;
  for (const auto& m : means) bySkill[m.skill].push_back(&m);
  int legend = 0;
  for (const auto& [skill, points] : bySkill) {
    const Rgb c = ColourOf(skill);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const int x = xOf(points[i]->level), y = yOf(pick(*points[i]));
      canvas.Fill(x - 3, y - 3, 7, 7, c);
      // Only neighbouring levels are joined, so a level without data leaves a gap: points at
      // levels 1, 2 and 4 give one line, from 1 to 2. This relies on a skill's points coming in
      // rising level order.
      if (i > 0 && points[i]->level == points[i - 1]->level + 1)
        canvas.Line(xOf(points[i - 1]->level), yOf(pick(*points[i - 1])), x, y, c);
    }
    // Legend entries are 24 pixels apart, in the map's alphabetical order of names.
    canvas.Fill(kWidth - kRight + 20, y0 + 10 + legend * 24, 24, 6, c);
    canvas.Text(skill, kWidth - kRight + 52, y0 + legend * 24, {30, 30, 30});
    ++legend;
  }
}
}  // namespace

bool BalanceChart::Draw(const std::vector<autoplay::BalanceReport::Mean>& means, const std::string& path,
                        std::string& error) {
  Canvas canvas;
  // Has to come before the first Fill, which would dereference a null surface.
  if (!canvas.surface()) {
    error = std::string("cannot make the chart's surface: ") + SDL_GetError();
    return false;
  }
  canvas.Fill(0, 0, kWidth, kHeight, {255, 255, 255});
  // Starting at 1 keeps the axis valid for an empty list, which gives a chart with empty plots.
  int maxLevel = 1;
  for (const auto& m : means) maxLevel = std::max(maxLevel, m.level);
  canvas.Text("Zentharox balance by level (mean over seeds)", kLeft, 16, {20, 20, 20});
  using Mean = autoplay::BalanceReport::Mean;
  // The panels start at y 60, 400 and 740.
  Panel(canvas, kTop, "Fight time to clear (s)", means, [](const Mean& m) { return m.fightSeconds; }, maxLevel);
  Panel(canvas, kTop + kPanelHeight + kGap, "Deaths", means, [](const Mean& m) { return m.deaths; }, maxLevel);
  Panel(canvas, kTop + 2 * (kPanelHeight + kGap), "Coins earned", means, [](const Mean& m) { return m.coins; }, maxLevel);
  canvas.Text("level", kWidth / 2, kHeight - 26, {90, 90, 90});
  if (IMG_SavePNG(canvas.surface(), path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace zx
