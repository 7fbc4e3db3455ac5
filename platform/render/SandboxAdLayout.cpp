/*
 * Gives the fixed rectangles and the wording of a sandbox ad. Rectangles are a centre and a size,
 * measured from the middle of the canvas with y up.
 */
#include "platform/render/SandboxAdLayout.h"

#include <cmath>

namespace zx {
namespace {
constexpr float kCanvasW = 1280, kCanvasH = 720;
// The standard banner, 320 x 50 points, at twice its size on the canvas.
constexpr float kBannerW = 640, kBannerH = 100;
}  // namespace

CanvasRect SandboxAdLayout::FullScreen() { return {0, 0, kCanvasW, kCanvasH}; }
// Centre (530, 310), so the right edge is at 620, 20 short of the canvas edge at 640.
CanvasRect SandboxAdLayout::CloseButton() { return {kCanvasW / 2 - 110, kCanvasH / 2 - 50, 180, 64}; }
CanvasRect SandboxAdLayout::Creative() { return {0, 20, 720, 400}; }
CanvasRect SandboxAdLayout::Banner() { return {0, -kCanvasH / 2 + kBannerH / 2, kBannerW, kBannerH}; }

std::string SandboxAdLayout::Countdown(const FullScreenAd& ad, double now) {
  // Rounded up, so 3.2 seconds left reads 4 and the finished text waits for zero.
  const int left = static_cast<int>(std::ceil(ad.Remaining(now)));
  if (left <= 0) return ad.rewarded ? "Reward earned" : "Ad finished";
  return std::string(ad.rewarded ? "Reward in " : "Ad closes in ") + std::to_string(left);
}

std::string SandboxAdLayout::CloseLabel(const FullScreenAd& ad, double now) {
  return ad.Remaining(now) > 0 ? "Skip" : "Close";
}

std::string SandboxAdLayout::Caption(const FullScreenAd& ad) {
  return "Sandbox ad \xC2\xB7 " + ad.network + " \xC2\xB7 " + ad.placement;
}

}  // namespace zx
