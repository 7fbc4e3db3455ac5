#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/CanvasLayout.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/SdlSession.h"
#include "platform/render/ToastTimer.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/UiPainter.h"

namespace zx {

class Button;

// Draws the world into an SDL2 window: the level layer, the canvases, the
// toast of the moment. Frames are drawn into a texture first and then shown,
// so the last frame can still be read back for a screenshot. Window events go
// to Input, Pointer, the engine's focus and the buttons under a click: a
// button is pressed when the left button goes down on it and acts when it is
// released still over it, so sliding off before letting go takes a press back.
class SdlWindowRenderer : public Renderer {
public:
  // Null (with `error` set) when no window can be opened. Pictures are looked up in `pictureDirectory`.
  static std::unique_ptr<SdlWindowRenderer> Open(int width, int height, const std::string& title,
                                                 const std::string& pictureDirectory, std::string& error);
  ~SdlWindowRenderer() override;

  void Render(const World& world) override;
  bool PumpEvents() override;
  bool SaveScreenshot(const std::string& path) override;
  bool IsWindowed() const override { return true; }

  // Drawing size in pixels.
  int width() const;
  int height() const;
  // True when drawing falls back to SDL's software renderer.
  bool software() const { return software_; }

private:
  SdlWindowRenderer() = default;
  bool CreateWindowAndRenderer(int width, int height, const std::string& title, std::string& error);
  void PrepareFrameTarget();
  // Draws the world and the canvas into the frame and shows it.
  void PaintAndPresent(const World& world);
  void DrawToast(const CanvasLayout& layout);
  ButtonHighlight PointerHighlight(const std::vector<UiDrawList::Entry>& entries) const;
  void SyncScreenSize() const;
  CanvasLayout Layout() const { return CanvasLayout(width(), height()); }
  // A window position (SDL's logical coordinates) in canvas units.
  Vec3 CanvasPointOf(int windowX, int windowY) const;
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleClick(int windowX, int windowY);
  void HandleRelease(int windowX, int windowY);
  // The button under a canvas point, or null.
  Button* ButtonAt(Vec3 canvasPoint) const;

  // Declared first so it is released last, after every SDL object.
  SdlSession session_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  std::unique_ptr<SdlPainter> painter_;
  SdlPtr<SDL_Texture> frame_;
  ToastTimer toasts_;
  bool software_ = false;
  bool drewFrame_ = false;
  // Log lines from opening the window, written at the first frame.
  std::vector<std::string> notes_;
  // Whether the mouse moved over the window since it was last entered (buttons show hover then).
  bool pointerOver_ = false;
  int motionsOver_ = 0;
  // The button the left mouse button went down on, until it is released.
  Ref<Button> pressed_;
};

}  // namespace zx
