#pragma once
#include "platform/render/CanvasLayout.h"

namespace zx {

class SandboxAds;
class SdlPainter;

// Draws the sandbox ad networks over everything else: the full-screen ad
// with its countdown and close/skip button, and the banner at the bottom edge.
class SandboxAdPainter {
public:
  static void Paint(const SandboxAds& ads, double now, SdlPainter& painter, const CanvasLayout& layout);

private:
  static void PaintFullScreen(const SandboxAds& ads, double now, SdlPainter& painter, const CanvasLayout& layout);
  static void PaintBanner(const SandboxAds& ads, SdlPainter& painter, const CanvasLayout& layout);
};

}  // namespace zx
