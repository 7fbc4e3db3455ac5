/*
 * Draws the sandbox ads from the state that SandboxAds reports, keeping none of its own.
 * Rectangles are laid out in canvas units, then turned into window pixels by CanvasLayout; corner
 * radii and text sizes are multiplied by the same scale, so the ad keeps its proportions as the
 * window changes. Drawing order is the only layering: each fill or text lands on top of what was
 * painted before it.
 */
#include "platform/render/SandboxAdPainter.h"

#include <cmath>
#include <string>

#include "platform/render/SandboxAdLayout.h"
#include "platform/render/SdlPainter.h"
#include "platform/sdk/SandboxAds.h"

namespace zx {
namespace {
constexpr Color kCurtain{0.02f, 0.02f, 0.04f, 1};
constexpr Color kCreativeFill{0.16f, 0.36f, 0.62f, 1};
constexpr Color kRewardedFill{0.55f, 0.3f, 0.1f, 1};
constexpr Color kCreativeStripe{1, 1, 1, 0.12f};
constexpr Color kButtonFill{0.9f, 0.9f, 0.92f, 1};
constexpr Color kButtonText{0.08f, 0.08f, 0.1f, 1};
constexpr Color kText{0.95f, 0.95f, 0.97f, 1};
constexpr Color kMutedText{0.7f, 0.72f, 0.78f, 1};
constexpr Color kBannerFill{0.95f, 0.95f, 0.9f, 1};
constexpr Color kBannerEdge{0.3f, 0.55f, 0.3f, 1};
constexpr Color kBannerText{0.1f, 0.12f, 0.1f, 1};

SdlPainter::TextLook Look(float canvasSize, const CanvasLayout& layout, Color color, bool bold = false) {
  SdlPainter::TextLook look;
  // Text size is in whole pixels: 34 canvas units at scale 1.5 give 51.
  look.pixelSize = static_cast<int>(std::lround(canvasSize * layout.scale()));
  look.color = color;
  look.bold = bold;
  return look;
}

// Takes the rectangle by value, so the caller's stays put; a positive dy moves up, as canvas y
// grows upwards.
CanvasRect Shifted(CanvasRect rect, float dy) {
  rect.centreY += dy;
  return rect;
}
}  // namespace

void SandboxAdPainter::Paint(const SandboxAds& ads, double now, SdlPainter& painter, const CanvasLayout& layout) {
  // Banner first, so that the full-screen curtain covers it when both are showing.
  PaintBanner(ads, painter, layout);
  PaintFullScreen(ads, now, painter, layout);
}

void SandboxAdPainter::PaintFullScreen(const SandboxAds& ads, double now, SdlPainter& painter,
                                       const CanvasLayout& layout) {
  const auto& ad = ads.showing();
  if (!ad) return;
  painter.FillRect(layout.ToScreen(SandboxAdLayout::FullScreen()), kCurtain);
  const CanvasRect creative = SandboxAdLayout::Creative();
  painter.FillRoundedRect(layout.ToScreen(creative), 24 * layout.scale(), ad->rewarded ? kRewardedFill : kCreativeFill);
  // A few diagonal-looking stripes so the creative reads as artwork, not a box.
  for (int i = 0; i < 4; ++i) {
    // Centres fall at -240, -80, 80 and 240 from the creative's; the outer stripes end 270 out,
    // inside its half width of 360.
    const CanvasRect stripe{creative.centreX - 240 + 160.0f * i, creative.centreY, 60, creative.height - 40};
    painter.FillRoundedRect(layout.ToScreen(stripe), 12 * layout.scale(), kCreativeStripe);
  }
  painter.DrawText(ad->rewarded ? "Watch to the end for your reward" : "Your game will continue after this ad",
                   Look(34, layout, kText, true), layout.ToScreen(Shifted(creative, 40)));
  painter.DrawText(SandboxAdLayout::Caption(*ad), Look(24, layout, kMutedText),
                   layout.ToScreen(Shifted(creative, -60)));
  const CanvasRect countdown{0, -280, 800, 60};
  painter.DrawText(SandboxAdLayout::Countdown(*ad, now), Look(34, layout, kText, true), layout.ToScreen(countdown));
  // The label is drawn in the button's own rectangle, so DrawText centres it there.
  const ScreenRect button = layout.ToScreen(SandboxAdLayout::CloseButton());
  painter.FillRoundedRect(button, 14 * layout.scale(), kButtonFill);
  painter.DrawText(SandboxAdLayout::CloseLabel(*ad, now) + "  \xC3\x97", Look(28, layout, kButtonText, true), button);
}

void SandboxAdPainter::PaintBanner(const SandboxAds& ads, SdlPainter& painter, const CanvasLayout& layout) {
  if (!ads.visibleBanner()) return;
  const CanvasRect banner = SandboxAdLayout::Banner();
  painter.FillRect(layout.ToScreen(banner), kBannerEdge);
  // Eight units smaller in both directions, which leaves a 4-unit border of the edge colour
  // showing.
  const CanvasRect inner{banner.centreX, banner.centreY, banner.width - 8, banner.height - 8};
  painter.FillRect(layout.ToScreen(inner), kBannerFill);
  painter.DrawText("Street Legends \xE2\x80\x94 play free!", Look(28, layout, kBannerText, true),
                   layout.ToScreen(Shifted(inner, 14)));
  painter.DrawText("sandbox banner \xC2\xB7 " + *ads.visibleBanner(), Look(16, layout, kBannerEdge),
                   layout.ToScreen(Shifted(inner, -26)));
}

}  // namespace zx
