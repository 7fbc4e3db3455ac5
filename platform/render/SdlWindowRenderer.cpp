#include "platform/render/SdlWindowRenderer.h"

#include "platform/render/LeakCheckPause.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/FirstFrameGate.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/effects/BrightnessContrastSaturation.h"
#include "platform/input/Input.h"
#include "platform/input/Pointer.h"
#include "platform/render/ButtonHitTest.h"
#include "platform/render/KeyNames.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/SandboxAdLayout.h"
#include "platform/render/SandboxAdPainter.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/UiPainter.h"
#include "platform/render/WorldPainter.h"
#include "platform/sdk/SandboxAds.h"
#include "platform/ui/Button.h"

namespace zx {

std::unique_ptr<SdlWindowRenderer> SdlWindowRenderer::Open(int width, int height, const std::string& title,
                                                           const std::string& pictureDirectory, std::string& error) {
  std::unique_ptr<SdlWindowRenderer> window(new SdlWindowRenderer());
  FirstFrameGate::Expect();  // opened by the first frame, or by the window going away
  if (!window->session_.ok()) {
    error = window->session_.error();
  } else if (window->CreateWindowAndRenderer(width, height, title, error)) {
    window->painter_ = std::make_unique<SdlPainter>(window->renderer_.get(), pictureDirectory);
    Pointer::Reset();
    return window;
  }
  Log::Write("No window: " + error);
  return nullptr;
}

SdlWindowRenderer::~SdlWindowRenderer() { FirstFrameGate::Open(); }

bool SdlWindowRenderer::CreateWindowAndRenderer(int width, int height, const std::string& title, std::string& error) {
  const LeakCheckPause graphicsDrivers;
  // Smooth scaling for pictures drawn larger or smaller than they are.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The software renderer draws into the window's own framebuffer; SDL would
  // otherwise route that through OpenGL, which the fallback is meant to avoid.
  // The environment can still override it.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
  if (!window_) {
    error = std::string("the window could not be created: ") + SDL_GetError();
    return false;
  }
  const RendererChoice::Decision choice = RendererChoice::ForThisMachine();
  if (choice.kind == RendererChoice::Kind::Software) {
    notes_.push_back("Drawing in software (" + choice.reason + ")");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  } else {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  }
  if (!renderer_) {
    // Displays without a GPU (a virtual X server) still have the software renderer.
    notes_.push_back(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) {
    error = std::string("no renderer could be created: ") + SDL_GetError();
    window_.reset();
    return false;
  }
  SDL_RendererInfo info{};
  // SDL may hand out its software renderer for an accelerated request (a driver hint, say).
  software_ = SDL_GetRendererInfo(renderer_.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return true;
}

int SdlWindowRenderer::width() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return w;
}

int SdlWindowRenderer::height() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return h;
}

void SdlWindowRenderer::Render(const World& world) {
  if (!renderer_) return;
  // The window opens before the engine that starts the run's log; what it
  // had to say then goes in at the first frame.
  for (const std::string& note : notes_) Log::Write(note);
  notes_.clear();
  SyncScreenSize();
  const bool first = !drewFrame_;
  if (first) {
    // The first picture goes up before the fonts are opened and the texts
    // rendered, which take longer than all the rest of it; the full frame
    // follows at once, so no later frame, nor a screenshot, is without them.
    painter_->SetSketch(true);
    PaintAndPresent(world);
    painter_->SetSketch(false);
    // scripts/window-start-bench.sh times the start by this line.
    Log::Write("First frame shown");
    drewFrame_ = true;
  }
  PaintAndPresent(world);
  // Texts too are up now (their fonts' libraries load on this thread): work held back may go on.
  if (first) FirstFrameGate::Open();
}

void SdlWindowRenderer::PaintAndPresent(const World& world) {
  PrepareFrameTarget();
  const int w = width(), h = height();
  // The camera's image effect grades the level's picture; the interface over it stays as drawn.
  painter_->SetColorGrade(BrightnessContrastSaturation::CurrentGrade());
  WorldPainter::Paint(world, *painter_, w, h);
  painter_->SetColorGrade({});
  const CanvasLayout layout(w, h);
  const std::vector<UiDrawList::Entry> entries = UiDrawList::Build(world, layout);
  UiPainter::Paint(entries, *painter_, layout, PointerHighlight(entries));
  if (const SandboxAds* ads = Engine::Current() ? Engine::Current()->GetSystem<SandboxAds>() : nullptr)
    SandboxAdPainter::Paint(*ads, Time::unscaledTimeExact(), *painter_, layout);
  DrawToast(layout);

  if (frame_) {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_.get());
}

ButtonHighlight SdlWindowRenderer::PointerHighlight(const std::vector<UiDrawList::Entry>& entries) const {
  // Only a mouse that moved over the window points at anything.
  if (!pointerOver_ || SDL_GetMouseFocus() != window_.get()) return {};
  const Button* button = ButtonHitTest::Find(entries, Pointer::x(), Pointer::y());
  if (!button || !button->interactable) return {};
  // Only the button the press began on looks pressed while it is held.
  return {&button->gameObject(), Pointer::held() && button == pressed_.get()};
}

void SdlWindowRenderer::PrepareFrameTarget() {
  const int w = width(), h = height();
  int frameW = 0, frameH = 0;
  if (frame_) SDL_QueryTexture(frame_.get(), nullptr, nullptr, &frameW, &frameH);
  if (!frame_ || frameW != w || frameH != h) {
    frame_.reset();
    if (SDL_RenderTargetSupported(renderer_.get()))
      frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (frame_) SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  }
  // Without a frame texture, drawing goes straight to the window and screenshots are best effort.
  SDL_SetRenderTarget(renderer_.get(), frame_.get());
}

void SdlWindowRenderer::DrawToast(const CanvasLayout& layout) {
  const double now = Time::unscaledTimeExact();
  toasts_.Observe(Records::Total("toast"), Records::Last("toast").value_or(std::string()), now);
  if (auto text = toasts_.Current(now)) UiPainter::PaintToast(*text, toasts_.Opacity(now), *painter_, layout);
}

void SdlWindowRenderer::SyncScreenSize() const {
  Engine* engine = Engine::Current();
  const int w = width(), h = height();
  if (engine && (engine->screenWidth() != w || engine->screenHeight() != h)) engine->SetScreenSize(w, h);
}

bool SdlWindowRenderer::SaveScreenshot(const std::string& path) {
  if (!renderer_ || !drewFrame_) {
    Log::Write("Screenshot " + path + ": no frame was drawn yet");
    return false;
  }
  const int w = width(), h = height();
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) {
    Log::Write(std::string("Screenshot ") + path + ": " + SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(renderer_.get(), frame_.get());
  const bool read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                         surface->pitch) == 0;
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (!read) {
    Log::Write(std::string("Screenshot ") + path + ": the frame could not be read back: " + SDL_GetError());
    return false;
  }
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Log::Write("Screenshot " + path + " could not be written: " + IMG_GetError());
    return false;
  }
  return true;
}

bool SdlWindowRenderer::PumpEvents() {
  Pointer::BeginFrame();
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: open = false; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (event.key.repeat) break;
        const std::string key = KeyNameOf(event.key.keysym.sym);
        if (key.empty()) break;
        if (event.type == SDL_KEYDOWN)
          Input::QueueKeyDown(key);
        else
          Input::QueueKeyUp(key);
        break;
      }
      case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
      case SDL_MOUSEMOTION: {
        // The first motion is the pointer found resting over the window as it
        // opens (or as it is entered); hovering starts when it really moves.
        if (++motionsOver_ > 1) pointerOver_ = true;
        const Vec3 p = CanvasPointOf(event.motion.x, event.motion.y);
        Pointer::MoveTo(p.x, p.y);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        HandleClick(event.button.x, event.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) HandleRelease(event.button.x, event.button.y);
        break;
      default: break;
    }
  }
  return open;
}

void SdlWindowRenderer::HandleWindowEvent(const SDL_WindowEvent& event) {
  Engine* engine = Engine::Current();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (engine) engine->SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Pointer::Release();  // the button-up will go to another window
      pressed_ = nullptr;
      if (engine) engine->SetFocus(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: SyncScreenSize(); break;
    case SDL_WINDOWEVENT_LEAVE:
      pointerOver_ = false;
      motionsOver_ = 0;
      break;
    default: break;
  }
}

void SdlWindowRenderer::HandleClick(int windowX, int windowY) {
  const Vec3 p = CanvasPointOf(windowX, windowY);
  Pointer::MoveTo(p.x, p.y);
  Pointer::Press();
  pressed_ = nullptr;
  // A full-screen ad takes every click; only its button does anything.
  if (SandboxAds* ads = Engine::Current() ? Engine::Current()->GetSystem<SandboxAds>() : nullptr;
      ads && ads->showing()) {
    if (SandboxAdLayout::CloseButton().Contains(p.x, p.y)) ads->CloseByPlayer();
    return;
  }
  pressed_ = ButtonAt(p);
}

void SdlWindowRenderer::HandleRelease(int windowX, int windowY) {
  const Vec3 p = CanvasPointOf(windowX, windowY);
  Pointer::MoveTo(p.x, p.y);
  Pointer::Release();
  Button* pressed = pressed_.get();
  pressed_ = nullptr;
  if (pressed && ButtonAt(p) == pressed) pressed->Click();
}

Button* SdlWindowRenderer::ButtonAt(Vec3 canvasPoint) const {
  const World* world = World::Current();
  if (!world) return nullptr;
  return ButtonHitTest::Find(UiDrawList::Build(*world, Layout()), canvasPoint.x, canvasPoint.y);
}

Vec3 SdlWindowRenderer::CanvasPointOf(int windowX, int windowY) const {
  int logicalW = 0, logicalH = 0;
  SDL_GetWindowSize(window_.get(), &logicalW, &logicalH);
  const int w = width(), h = height();
  // On high-density displays the drawing has more pixels than the window has points.
  const float sx = logicalW > 0 ? static_cast<float>(w) / logicalW : 1;
  const float sy = logicalH > 0 ? static_cast<float>(h) / logicalH : 1;
  return CanvasLayout(w, h).ToCanvas((windowX + 0.5f) * sx, (windowY + 0.5f) * sy);
}

}  // namespace zx
