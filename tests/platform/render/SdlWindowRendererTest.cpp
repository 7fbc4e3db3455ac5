/*
 * Opens real SDL windows on a virtual X server, reads back what they draw from saved screenshots,
 * and pushes SDL events to see what reaches the engine. One fixture starts the server and sets the
 * environment for a whole suite; another builds on it, opening a window for each test and handing
 * it to an Engine. A test then fills the world, runs engine->Frame() and looks at pixels from
 * Shoot(), which needs a drawn frame. Environment settings are read when a window opens, so they
 * have to be in place before that and outlive the window.
 */
#include "platform/render/SdlWindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/input/Input.h"
#include "platform/input/Pointer.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/WindowRenderer.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SdlTestEvents.h"
#include "tests/support/XvfbServer.h"

namespace zx {
namespace {

using testsupport::Near;
using testsupport::PushMouseButton;
using testsupport::Rgb;
using testsupport::ScopedEnv;
using testsupport::Screenshot;
using testsupport::ToRgb;
using testsupport::Within;

// An 800 x 600 window: the canvas is scaled by 0.625 with 75-pixel bars above
// and below, its centre at pixel (400, 300); the level has 50 pixels per unit
// with y = 0 at row 450 and the floor band from row 350 down.
constexpr int kWidth = 800, kHeight = 600;
constexpr Color kBackground{0.2f, 0.2f, 0.6f, 1};
constexpr Color kGround{0.4f, 0.3f, 0.2f, 1};
// The expected pixels for the background and the ground repeat the numbers of kBackground and
// kGround, so each pair has to change together.
const Rgb kRed = ToRgb(1, 0, 0), kGreen = ToRgb(0, 1, 0), kYellow = ToRgb(1, 1, 0), kCyan = ToRgb(0, 1, 1),
          kMagenta = ToRgb(1, 0, 1), kBarBack = ToRgb(0.1f, 0.1f, 0.1f), kBackgroundRgb = ToRgb(0.2f, 0.2f, 0.6f),
          kGroundRgb = ToRgb(0.4f, 0.3f, 0.2f), kBlack = ToRgb(0, 0, 0), kBlue = ToRgb(0, 0, 1), kWhite = ToRgb(1, 1, 1);

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. The check is nested
// because a compiler without __has_feature could not parse it as part of the outer condition.
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif
#else
constexpr bool kLeakChecked = false;
#endif
// Mesa's OpenGL drivers leave allocations behind when they are unloaded, where
// LeakSanitizer can no longer name them to leave them out; leak-checked builds
// draw in software only.
constexpr const char* kLeakCheckedNote = "OpenGL is not used in leak-checked builds";

// Starts a virtual X server for the suite and points SDL at it.
class XServerTest : public ::testing::Test {
protected:
  // Runs once for each suite built on this class. If the server doesn't start, the environment is
  // left alone and SetUp skips or fails the tests.
  static void SetUpTestSuite() {
    server_ = new testsupport::XvfbServer(1280, 720);
    if (!server_->running()) return;
    display_ = new ScopedEnv("DISPLAY", server_->display());
    // Without this a Wayland session on the machine running the tests could still be found next to
    // the X server.
    wayland_ = new ScopedEnv("WAYLAND_DISPLAY", std::nullopt);
    driver_ = new ScopedEnv("SDL_VIDEODRIVER", "x11");
    if (kLeakChecked) renderDriver_ = new ScopedEnv("SDL_RENDER_DRIVER", "software");
  }
  // Undoes the setup in reverse: the environment is put back before the server goes away. Deleting
  // null is harmless, so this also works where the server never ran.
  static void TearDownTestSuite() {
    delete renderDriver_;
    delete driver_;
    delete wayland_;
    delete display_;
    delete server_;
    // The next suite uses the same statics and may not set all of them, so a pointer left over
    // here would be deleted twice.
    renderDriver_ = driver_ = wayland_ = display_ = nullptr;
    server_ = nullptr;
  }
  void SetUp() override {
    // A machine without the server program skips the tests, but one that has it and can't start it
    // fails them.
    if (!server_->installed()) GTEST_SKIP() << server_->problem();
    ASSERT_TRUE(server_->running()) << server_->problem();
  }

  // Static, since gtest makes a new fixture object for each test while the server is shared by the
  // whole suite.
  static inline testsupport::XvfbServer* server_ = nullptr;
  static inline ScopedEnv* display_ = nullptr;
  static inline ScopedEnv* wayland_ = nullptr;
  static inline ScopedEnv* driver_ = nullptr;
  static inline ScopedEnv* renderDriver_ = nullptr;
};

// Every drawing check runs on SDL's first choice of renderer (OpenGL where
// the X server has it) and on the software one the window falls back to.
class SdlWindowRendererTest : public XServerTest, public ::testing::WithParamInterface<std::string> {
protected:
  // Chooses the renderer through the environment, opens the window and gives it to a new engine.
  // An empty parameter stands for SDL's first choice, any other names the SDL driver.
  void SetUp() override {
    XServerTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be checked here
    // before a window is opened.
    if (IsSkipped()) return;
    if (GetParam().empty() && kLeakChecked) GTEST_SKIP() << kLeakCheckedNote;
    // SDL's first choice is asked for by name: on its own the window would draw in software without a GPU.
    if (GetParam().empty()) testDriver_ = std::make_unique<ScopedEnv>("ZENTHAROX_RENDERER", "accelerated");
    if (!GetParam().empty()) testDriver_ = std::make_unique<ScopedEnv>("SDL_RENDER_DRIVER", GetParam());
    std::string error;
    auto window = SdlWindowRenderer::Open(kWidth, kHeight, "zx test", pictures.path().string(), error);
    ASSERT_TRUE(window) << error;
    // The plain pointer is taken before the window is moved into the options, since the unique_ptr
    // is null afterwards. The engine owns the window from then on.
    window_ = window.get();
    EngineOptions options;
    options.renderer = std::move(window);
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    engine = std::make_unique<Engine>(std::move(options));
    SettleWindow();
  }

  // The X server's own events about the new window (mapping, the pointer
  // entering it, focus) arrive a moment later; they are taken in here, with
  // the pointer moved off the window, so they don't mix with a test's events.
  void SettleWindow() {
    SDL_WarpMouseGlobal(0, 0);
    for (int i = 0; i < 5; ++i) {
      SDL_Delay(10);
      window_->PumpEvents();
    }
    Pointer::Reset();
  }

  World& world() { return engine->world(); }

  // The name carries the sort order, so the default canvas is "Canvas0"; the click test relies on
  // that in the path it looks for.
  GameObject& AddCanvas(int sortOrder = 0) {
    GameObject& o = world().CreateObject("Canvas" + std::to_string(sortOrder));
    o.AddComponent<Canvas>().sortOrder = sortOrder;
    return o;
  }
  template <class W>
  W& AddWidget(GameObject& canvas, const std::string& name, Vec3 position, float width, float height) {
    GameObject& o = world().CreateObject(name, &canvas);
    // The position is local to the canvas: in canvas units from its centre, with y upwards.
    o.transform().localPosition = position;
    W& widget = o.AddComponent<W>();
    widget.width = width;
    widget.height = height;
    return widget;
  }
  // At 50 pixels per unit the default size is 50 x 100 pixels, standing on the given position.
  WorldSprite& AddSprite(const std::string& name, Vec3 position, Color color, float width = 1, float height = 2) {
    GameObject& o = world().CreateObject(name);
    o.transform().localPosition = position;
    auto& sprite = o.AddComponent<WorldSprite>();
    sprite.color = color;
    sprite.width = width;
    sprite.height = height;
    return sprite;
  }
  void AddView() {
    auto& view = world().CreateObject("Camera").AddComponent<WorldView>();
    view.backgroundColor = kBackground;
    view.groundColor = kGround;
  }
  // Saves the last drawn frame and loads it back, so a test must run a frame first. The counter
  // gives each shot its own file, and the size check catches a picture that doesn't match the
  // window before pixels are compared.
  Screenshot Shoot() {
    const std::string path = shots.File("frame" + std::to_string(++shotCount) + ".png");
    EXPECT_TRUE(engine->renderer().SaveScreenshot(path));
    Screenshot shot = Screenshot::Load(path);
    EXPECT_EQ(shot.width(), kWidth);
    EXPECT_EQ(shot.height(), kHeight);
    return shot;
  }
  // Puts a key event in SDL's queue, where it waits until the window pumps events in a frame.
  static void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  // Counts the log entries that contain the text, so a test can tell a message logged once from
  // one logged in each frame.
  static int LogLinesWith(const std::string& text) {
    int n = 0;
    for (const auto& entry : Log::Entries())
      if (entry.text.find(text) != std::string::npos) ++n;
    return n;
  }

  // Members are destroyed in reverse order, so the engine and its window go before the picture
  // folders and the environment setting they were opened with.
  std::unique_ptr<ScopedEnv> testDriver_;
  testsupport::TempDir pictures, shots;
  int shotCount = 0;
  std::unique_ptr<Engine> engine;
  // Not owned; valid as long as engine is.
  SdlWindowRenderer* window_ = nullptr;
};

// The parameter becomes part of the test's name, and gtest takes no empty names, so the empty one
// is called first_choice.
INSTANTIATE_TEST_SUITE_P(Renderers, SdlWindowRendererTest, ::testing::Values(std::string(), std::string("software")),
                         [](const auto& info) { return info.param.empty() ? std::string("first_choice") : info.param; });

TEST_P(SdlWindowRendererTest, UsesTheRendererAskedFor) {
  // Nothing is checked for the first choice, because SDL may end up in software there as well when
  // the X server has no OpenGL.
  if (GetParam() == "software") {
    EXPECT_TRUE(window_->software());
  }
}

// Without a GPU the window draws in software on its own; the setting picks either way.
TEST_F(XServerTest, ChoosesTheSoftwareRendererWithoutAGpuUnlessToldOtherwise) {
  struct Case {
    const char* setting;
    bool software;
  };
  const bool gpu = RendererChoice::HasRenderNode();
  // Unset and "auto" follow the render node: with one, a window in a normal build must not be in
  // software. Leak-checked builds set SDL_RENDER_DRIVER to software for the suite, so there the
  // answer is software whatever the machine has.
  const Case cases[] = {{nullptr, !gpu || kLeakChecked}, {"auto", !gpu || kLeakChecked}, {"software", true}};
  const testsupport::TempDir pictures;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "unset");
    // A missing value removes the variable, so one set outside the tests can't leak into the
    // "unset" case. It is declared before the window and so outlives it.
    const ScopedEnv setting("ZENTHAROX_RENDERER", c.setting ? std::optional<std::string>(c.setting) : std::nullopt);
    std::string error;
    auto window = SdlWindowRenderer::Open(kWidth, kHeight, "zx test", pictures.path().string(), error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->software(), c.software);
  }
}

// The window is opened before the engine clears the log, so the message about the choice has to be
// kept until the new log is there.
TEST_F(XServerTest, TheRendererChoiceReachesTheRunsLog) {
  const ScopedEnv setting("ZENTHAROX_RENDERER", "software");
  const testsupport::TempDir pictures;
  std::string error;
  auto window = SdlWindowRenderer::Open(kWidth, kHeight, "zx test", pictures.path().string(), error);
  ASSERT_TRUE(window) << error;
  EngineOptions options;
  options.renderer = std::move(window);
  Engine engine(std::move(options));  // starts a fresh log
  // Two frames with a count of one show that the message isn't written again on later frames.
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(Records::Count("log", "Drawing in software (ZENTHAROX_RENDERER=software)"), 1);
}

// Canvas units become pixels as 400 + x * 0.625 across and 300 - y * 0.625 down. The red image at
// (-400, 200) therefore has its centre at 400 - 250 = 150 and 300 - 125 = 175.
TEST_P(SdlWindowRendererTest, DrawsCanvasWidgetsWhereTheyBelong) {
  AddView();
  GameObject& canvas = AddCanvas();
  // Centre pixel (150, 175), 125 x 62.5 pixels.
  AddWidget<Image>(canvas, "Red", {-400, 200, 0}, 200, 100).color = {1, 0, 0, 1};
  // Pixels 462.5 to 712.5 across, row 175; half filled.
  auto& bar = AddWidget<FillBar>(canvas, "Bar", {300, 200, 0}, 400, 40);
  bar.color = {0, 1, 0, 1};
  bar.backColor = {0.1f, 0.1f, 0.1f, 1};
  bar.SetFill(0.5f);
  // A black panel with white text over it, pixels 212.5 to 587.5 across, 87.5 to 137.5 down.
  AddWidget<Image>(canvas, "Panel", {0, 300, 0}, 600, 80).color = {0, 0, 0, 1};
  auto& label = AddWidget<Text>(canvas, "Label", {0, 300, 0}, 600, 80);
  label.text = "HELLO";
  label.fontSize = 48;
  engine->Frame();
  const Screenshot shot = Shoot();

  // The image covers columns 87.5 to 212.5 and rows 143.75 to 206.25; the samples sit a few pixels
  // inside or outside those edges, clear of blended edge pixels.
  EXPECT_PRED2(Near, shot.At(150, 175), kRed);
  EXPECT_PRED2(Near, shot.At(95, 150), kRed);   // near the top-left corner
  EXPECT_PRED2(Near, shot.At(205, 200), kRed);  // near the bottom-right corner
  EXPECT_FALSE(Near(shot.At(225, 175), kRed));  // just outside
  EXPECT_FALSE(Near(shot.At(150, 215), kRed));

  EXPECT_PRED2(Near, shot.At(470, 175), kGreen);
  // The half-filled bar changes colour at its middle, column 587.5, so the samples at 580 and 596
  // lie on either side of it.
  EXPECT_PRED2(Near, shot.At(580, 175), kGreen);
  EXPECT_PRED2(Near, shot.At(596, 175), kBarBack);
  EXPECT_PRED2(Near, shot.At(705, 175), kBarBack);

  // The text is white, centred on the panel, and sized with the canvas (48 * 0.625 = 30 pixels).
  const int textPixels = shot.CountNear(212, 88, 588, 137, kWhite, 60);
  // The wide tolerance also counts smoothed edge pixels of the letters. A minimum is used because
  // the exact number depends on how the font is drawn.
  EXPECT_GT(textPixels, 150);
  EXPECT_EQ(shot.CountNear(212, 88, 300, 137, kWhite, 60), 0);  // left part of the panel: no text
  EXPECT_EQ(shot.CountNear(500, 88, 588, 137, kWhite, 60), 0);
  EXPECT_EQ(shot.CountNear(212, 88, 588, 95, kWhite, 60), 0);  // and none above it
}

TEST_P(SdlWindowRendererTest, TextsKeepToTheirAlignment) {
  GameObject& canvas = AddCanvas();
  // Two black panels 800 units wide (pixels 150 to 650 across), rows 100 and 300 down.
  const struct {
    float y;
    Text::Align align;
  } rows[] = {{320, Text::Align::Left}, {0, Text::Align::Right}};
  for (const auto& row : rows) {
    AddWidget<Image>(canvas, "Panel", {0, row.y, 0}, 800, 60).color = {0, 0, 0, 1};
    auto& label = AddWidget<Text>(canvas, "Label", {0, row.y, 0}, 800, 60);
    label.text = "Go";
    label.align = row.align;
  }
  engine->Frame();
  const Screenshot shot = Shoot();
  // A short word in a wide box leaves most of it empty: the left-aligned one must stay within the
  // first 50 pixels and the right-aligned one within the last 50.
  EXPECT_GT(shot.CountNear(150, 85, 200, 115, kWhite, 60), 10);
  EXPECT_EQ(shot.CountNear(200, 85, 650, 115, kWhite, 60), 0);
  EXPECT_GT(shot.CountNear(600, 285, 650, 315, kWhite, 60), 10);
  EXPECT_EQ(shot.CountNear(150, 285, 600, 315, kWhite, 60), 0);
}

// The hero is created before the sprite behind it, so drawing in order of creation would put
// magenta over yellow at (400, 400).
TEST_P(SdlWindowRendererTest, DrawsTheLevelSideOnWithDepthOrder) {
  AddView();
  AddSprite("Hero", {0, 0, 0}, {1, 1, 0, 1});   // pixels 375..425 across, 350..450 down
  AddSprite("Back", {0, 0, -1}, {1, 0, 1, 1});  // farther: 25 pixels higher, behind the hero
  AddSprite("Ally", {3, 0, 0}, {0, 1, 1, 1});   // +x is to the left: centred on pixel 250
  engine->Frame();
  const Screenshot shot = Shoot();

  EXPECT_PRED2(Near, shot.At(400, 400), kYellow);
  // The farther sprite covers rows 325 to 425 and the hero starts at row 350, so row 340 shows the
  // farther one alone.
  EXPECT_PRED2(Near, shot.At(400, 340), kMagenta);  // only the farther one reaches this high
  EXPECT_PRED2(Near, shot.At(250, 400), kCyan);
  EXPECT_PRED2(Near, shot.At(550, 400), kGroundRgb);
  EXPECT_PRED2(Near, shot.At(700, 100), kBackgroundRgb);
  EXPECT_PRED2(Near, shot.At(700, 590), kGroundRgb);  // the level fills the bars too
}

// With no WorldView the origin must still be at column 400 with the sprite's feet at row 450. The
// colour behind the level isn't checked.
TEST_P(SdlWindowRendererTest, WithoutAViewTheLevelIsCentredOnTheOrigin) {
  AddSprite("Hero", {0, 0, 0}, {0, 0, 1, 1});
  engine->Frame();
  const Screenshot shot = Shoot();
  EXPECT_PRED2(Near, shot.At(400, 400), kBlue);
  EXPECT_FALSE(Near(shot.At(400, 100), kBlue));
}

// The canvas with the higher sort order is made first, so creation order alone would hide the
// green image under the red one.
TEST_P(SdlWindowRendererTest, CanvasesAreDrawnBySortOrderOverTheLevel) {
  AddSprite("Hero", {0, 0, 0}, {1, 1, 0, 1});
  GameObject& top = AddCanvas(2);
  AddWidget<Image>(top, "Top", {0, 0, 0}, 100, 100).color = {0, 1, 0, 1};
  GameObject& bottom = AddCanvas(1);
  AddWidget<Image>(bottom, "Bottom", {0, 0, 0}, 200, 200).color = {1, 0, 0, 1};
  AddWidget<Image>(bottom, "Gone", {0, 0, 0}, 300, 300).gameObject().SetActive(false);
  engine->Frame();
  const Screenshot shot = Shoot();
  EXPECT_PRED2(Near, shot.At(400, 300), kGreen);
  EXPECT_PRED2(Near, shot.At(340, 300), kRed);  // 62.5 pixels out: only the lower canvas
  // The inactive image would have reached 93.75 pixels from the centre, up to column 493; the red
  // one ends at 462.5.
  EXPECT_FALSE(Near(shot.At(470, 300), kRed));  // the inactive image draws nothing
}

TEST_P(SdlWindowRendererTest, PixelPlacedImagesIgnoreTheCanvasScale) {
  GameObject& canvas = AddCanvas();
  Image& marker = AddWidget<Image>(canvas, "Marker", {}, 10, 10);
  // The rectangle is in window pixels from the top left corner: columns 10 to 40 and rows 20 to
  // 60. Scaled by 0.625 it would be 18.75 pixels wide and miss the sample at column 38.
  marker.SetPixelRect(10, 20, 30, 40);
  marker.color = {1, 0, 1, 1};
  engine->Frame();
  const Screenshot shot = Shoot();
  EXPECT_PRED2(Near, shot.At(11, 21), kMagenta);
  EXPECT_PRED2(Near, shot.At(38, 58), kMagenta);
  EXPECT_FALSE(Near(shot.At(42, 40), kMagenta));
}

TEST_P(SdlWindowRendererTest, APageScaledToZeroDisappears) {
  GameObject& canvas = AddCanvas();
  GameObject& page = world().CreateObject("Page", &canvas);
  // Children take on their parent's scale, so both the image and the text on the page shrink to
  // nothing though their own scale is untouched.
  page.transform().localScale = {0, 0, 1};
  GameObject& inner = world().CreateObject("Inner", &page);
  inner.AddComponent<Image>().color = {1, 0, 0, 1};
  Text& label = world().CreateObject("Label", &page).AddComponent<Text>();
  label.text = "HIDDEN";
  engine->Frame();
  const Screenshot shot = Shoot();
  EXPECT_EQ(shot.CountNear(300, 250, 500, 350, kRed, 40), 0);
  EXPECT_EQ(shot.CountNear(300, 250, 500, 350, kWhite, 60), 0);
}

TEST_P(SdlWindowRendererTest, PicturesLoadByNameAndAreTinted) {
  // A 2 x 1 picture: white on the left, blue on the right.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  auto* px = static_cast<Uint8*>(surface->pixels);
  // Two pixels of four bytes each, in the order red, green, blue, alpha.
  const Uint8 data[] = {255, 255, 255, 255, 0, 0, 255, 255};
  std::copy(std::begin(data), std::end(data), px);
  // The file has to be there before the first frame, when the pictures are looked up.
  ASSERT_EQ(IMG_SavePNG(surface, pictures.File("split.png").c_str()), 0);
  SDL_FreeSurface(surface);

  GameObject& canvas = AddCanvas();
  Image& plain = AddWidget<Image>(canvas, "Plain", {-320, 0, 0}, 320, 160);  // pixels 100..300 across
  plain.sprite = "split";
  Image& tinted = AddWidget<Image>(canvas, "Tinted", {320, 0, 0}, 320, 160);  // pixels 500..700
  // A name works with or without its ending; both images use the same file.
  tinted.sprite = "split.png";
  tinted.color = {1, 0, 0, 1};
  // A mirrored level sprite swaps the halves: pixels 375..425 across, 350..450 down.
  AddSprite("Mirrored", {0, 0, 0}, {1, 1, 1, 1}).sprite = "split";
  // A negative x scale flips the picture, so blue is expected on the left half at column 380 and
  // white at column 420.
  world().Find("Mirrored")->transform().localScale = {-1, 1, 1};
  engine->Frame();
  const Screenshot shot = Shoot();

  EXPECT_PRED2(Near, shot.At(120, 300), kWhite);
  EXPECT_PRED2(Near, shot.At(280, 300), kBlue);
  EXPECT_PRED2(Near, shot.At(520, 300), kRed);    // white times red
  // A tint multiplies each channel: (0, 0, 1) times (1, 0, 0) leaves nothing, hence black.
  EXPECT_PRED2(Near, shot.At(680, 300), kBlack);  // blue times red
  EXPECT_PRED2(Near, shot.At(380, 420), kBlue);
  EXPECT_PRED2(Near, shot.At(420, 420), kWhite);
  // A picture that was found must not be mentioned in the log.
  EXPECT_EQ(LogLinesWith("split"), 0);
}

TEST_P(SdlWindowRendererTest, AMissingPictureShowsItsColourAndNameAndIsReportedOnce) {
  GameObject& canvas = AddCanvas();
  Image& image = AddWidget<Image>(canvas, "Missing", {0, 0, 0}, 400, 200);  // pixels 275..525, 237.5..362.5
  image.sprite = "no_such_picture";
  image.color = {1, 0, 1, 1};
  AddSprite("Ghost", {6, 0, 0}, {0, 1, 0, 1}).sprite = "no_such_sprite";  // centred on pixel 100
  engine->Frame();
  // The second frame looks for the missing pictures again, so the counts of one below show that a
  // failure is reported once and not per frame.
  engine->Frame();
  const Screenshot shot = Shoot();

  // The corners are sampled because the name is written over the middle of the box.
  EXPECT_PRED2(Near, shot.At(280, 242), kMagenta);
  EXPECT_PRED2(Near, shot.At(520, 358), kMagenta);
  EXPECT_GT(shot.CountNear(275, 238, 525, 362, kWhite, 80), 20);  // the name, in small text
  // The level sprite covers columns 75 to 125 from row 350 down, so this point is just inside its
  // top edge.
  EXPECT_PRED2(Near, shot.At(80, 355), kGreen);
  EXPECT_EQ(LogLinesWith("no_such_picture"), 1);
  EXPECT_EQ(LogLinesWith("no_such_sprite"), 1);
}

TEST_P(SdlWindowRendererTest, ToastsShowNearTheBottomForAWhile) {
  AddView();
  engine->Frame();
  // A toast is asked for by adding a record, and the next frame shows it.
  Records::Add("toast", "Progress saved");
  engine->Frame();
  // The box's upper padding above the text, at the centre column.
  // The box colour over the floor band (86 % opaque).
  const Screenshot shown = Shoot();
  EXPECT_PRED3(Within, shown.At(400, 456), ToRgb(0.11f, 0.09f, 0.10f), 15);
  // Same row, but far to the left: a box stretched over the whole width would cover this pixel.
  EXPECT_PRED2(Near, shown.At(120, 456), kGroundRgb);  // the box fits its text
  engine->Advance(3);
  EXPECT_PRED2(Near, Shoot().At(400, 456), kGroundRgb);
}

TEST_P(SdlWindowRendererTest, AClickReachesTheButtonUnderIt) {
  GameObject& canvas = AddCanvas();
  auto& image = AddWidget<Image>(canvas, "Play", {-400, -200, 0}, 200, 100);  // centre pixel (150, 425)
  int clicks = 0;
  image.gameObject().AddComponent<Button>().AddListener([&] { ++clicks; });
  engine->Frame();

  PushMouseButton(SDL_MOUSEBUTTONDOWN, 150, 425);
  engine->Frame();
  EXPECT_EQ(clicks, 0) << "a button acts when it is let go";
  EXPECT_TRUE(Pointer::wentDown());
  EXPECT_TRUE(Pointer::held());
  // The pointer is given in canvas units, so the mapping runs backwards: (150 - 400) / 0.625 =
  // -400 and (300 - 425) / 0.625 = -200. Two units of slack are a little over one pixel.
  EXPECT_NEAR(Pointer::x(), -400, 2);
  EXPECT_NEAR(Pointer::y(), -200, 2);

  PushMouseButton(SDL_MOUSEBUTTONUP, 150, 425);
  // The release and a new press elsewhere wait in the queue for the same frame. The release must
  // be handled at its own position, so keeping just the last position would lose the click.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 400, 300);  // empty space
  engine->Frame();
  EXPECT_EQ(clicks, 1);
  // The record names the button by its path from the canvas.
  EXPECT_EQ(Records::Count("click", "Canvas0/Play"), 1);
}

TEST_P(SdlWindowRendererTest, OnlyAPressAndReleaseOnTheSameButtonClickIt) {
  GameObject& canvas = AddCanvas();
  int playClicks = 0, quitClicks = 0;
  // Centre pixels (150, 425) and (650, 425).
  AddWidget<Image>(canvas, "Play", {-400, -200, 0}, 200, 100).gameObject().AddComponent<Button>().AddListener([&] {
    ++playClicks;
  });
  AddWidget<Image>(canvas, "Quit", {400, -200, 0}, 200, 100).gameObject().AddComponent<Button>().AddListener([&] {
    ++quitClicks;
  });
  engine->Frame();
  const struct {
    const char* what;
    int downX, upX;
    int play, quit;
  } cases[] = {
      {"press and release on it", 150, 150, 1, 0},
      {"slid off to empty space", 150, 400, 0, 0},
      {"slid over to another button", 150, 650, 0, 0},
      {"pressed elsewhere, released on it", 400, 150, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One window and engine serve all the cases, so the counters start again for each and a press
    // left over from an earlier case would show as a wrong count.
    playClicks = quitClicks = 0;
    PushMouseButton(SDL_MOUSEBUTTONDOWN, c.downX, 425);
    // The press is taken in by a frame of its own before the release is sent.
    engine->Frame();
    PushMouseButton(SDL_MOUSEBUTTONUP, c.upX, 425);
    engine->Frame();
    EXPECT_EQ(playClicks, c.play);
    EXPECT_EQ(quitClicks, c.quit);
  }
}

TEST_P(SdlWindowRendererTest, KeysGoToInputWithoutRepeats) {
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  // Marked as a repeat with no first press before it, so if repeats were let through, "a" would
  // count as held below.
  PushKey(SDL_KEYDOWN, SDLK_a, true);
  engine->Frame();  // events are pumped here and take effect at the next frame
  engine->Frame();
  // GetKeyDown tells of the press itself, so the number of frames run before this check matters.
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_FALSE(Input::GetKey("a"));
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  engine->Frame();
  engine->Frame();
  EXPECT_TRUE(Input::GetKeyUp("escape"));
  EXPECT_FALSE(Input::GetKey("escape"));
}

TEST_P(SdlWindowRendererTest, FocusAndClosingReachTheEngine) {
  engine->Frame();
  // Starts with a loss and then turns around each time, so every step has to change the state
  // whichever way it was before, apart from the first if the window had no focus.
  for (const bool gained : {false, true, false}) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    engine->Frame();
    EXPECT_EQ(engine->HasFocus(), gained);
  }

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Closing the window sets a request that the engine reports; the engine itself is still there to
  // be asked.
  engine->Frame();
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_P(SdlWindowRendererTest, ScreenshotsNeedAFrameAndMakeTheirFolder) {
  // SetUp pumps events but draws nothing, so there is no frame to save yet and the call has to say
  // so.
  EXPECT_FALSE(engine->renderer().SaveScreenshot(shots.File("none.png")));
  engine->Frame();
  // Neither a nor b exists, so saving has to make both folders.
  const std::string nested = shots.File("a/b/shot.png");
  EXPECT_TRUE(engine->renderer().SaveScreenshot(nested));
  EXPECT_EQ(Screenshot::Load(nested).width(), kWidth);
  // No folder can be made under /proc, even by root, so this fails on any Linux machine.
  EXPECT_FALSE(engine->renderer().SaveScreenshot("/proc/not-writable/shot.png"));
}

TEST_P(SdlWindowRendererTest, TheEngineLearnsTheWindowSize) {
  // A size that is plainly wrong, so the check passes only if the frame takes the size over from
  // the window.
  engine->SetScreenSize(1, 1);
  engine->Frame();
  EXPECT_EQ(engine->screenWidth(), window_->width());
  EXPECT_EQ(engine->screenHeight(), window_->height());
  EXPECT_TRUE(engine->renderer().IsWindowed());
}

// A suite of its own, with the X server but no window or engine, so the tests can change DISPLAY
// before anything is opened.
class WindowRendererDisplayTest : public XServerTest {};

TEST_F(WindowRendererDisplayTest, ADisplayIsFoundWhereThereIsOne) {
  EXPECT_TRUE(HasDisplay());
  std::string error;
  // Goes through the general factory instead of SdlWindowRenderer::Open, so this covers the way to
  // a window that doesn't name SDL.
  auto window = CreateWindowRenderer(320, 180, "zx", error);
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(window->IsWindowed());
}

TEST_F(WindowRendererDisplayTest, NoDisplayGivesNoWindowAndSaysWhy) {
  {
    // The inner block puts DISPLAY back at its end, before the next case sets it to something
    // else.
    ScopedEnv noDisplay("DISPLAY", std::nullopt);
    EXPECT_FALSE(HasDisplay());
  }
  // A display number from 9000 to 9499, taken from the process id, where no X server is expected.
  // The variable is set, so HasDisplay must do more than look whether it is there.
  ScopedEnv deadDisplay("DISPLAY", ":" + std::to_string(9000 + getpid() % 500));
  EXPECT_FALSE(HasDisplay());
  std::string error;
  // Failure is told by a null window together with a text in error, so a caller can show the
  // reason.
  EXPECT_EQ(CreateWindowRenderer(320, 180, "zx", error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zx
