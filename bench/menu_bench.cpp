// What drawing the menu's interface costs: the main page (skyline, title,
// buttons) and map 1's level list (fifteen tiles), painted by SDL's software
// renderer into an off-screen 1280 x 720 picture. Three ways: with the kept
// pictures of the looks (every frame after the second one a page is up);
// drawn straight (each look's first sighting, as while a part grows in); and
// with every look flattened to the plain rectangles the menu had before, for
// the difference the looks make. Texts are left out: they are the same
// kept textures in all three.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "menus/Menu.h"
#include "platform/core/World.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/render/CanvasLayout.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zx::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

enum class Page { Main = 0, Levels = 1 };
enum class Way { Kept, Straight, Flat };

// The menu headless, on the page asked for, its parts at rest.
std::unique_ptr<Engine> MenuOn(Page page) {
  EngineOptions options;
  options.culture = "en-US";
  options.seed = 3;
  auto engine = std::make_unique<Engine>(std::move(options));
  Menu::adsCount = 0;
  engine->Launch();
  engine->Frame();
  Prefs::SetString("DailyReward", LocalTime::ToCultureText(LocalTime::Now().AddSeconds(5 * 3600)));
  engine->LoadScene("Menu");
  engine->Advance(4);
  if (page == Page::Levels) {
    for (const char* name : {"StartButton", "Map1Button"}) {
      if (GameObject* button = engine->world().Find(name, true)) button->GetComponent<Button>()->Click();
      engine->Advance(1.5);
    }
  }
  return engine;
}

std::vector<UiDrawList::Entry> PicturesOnly(const World& world, const CanvasLayout& layout) {
  std::vector<UiDrawList::Entry> entries = UiDrawList::Build(world, layout);
  std::erase_if(entries, [](const UiDrawList::Entry& e) { return dynamic_cast<const Text*>(e.widget) != nullptr; });
  return entries;
}

void Flatten(World& world) {
  for (GameObject* object : world.AllObjects())
    if (Image* image = object->GetComponent<Image>()) {
      image->look = Image::Look::Flat;
      if (image->sprite == "night-skyline") image->sprite.clear();
    }
}

void BM_MenuInterface(benchmark::State& state) {
  const auto page = static_cast<Page>(state.range(0));
  const auto way = static_cast<Way>(state.range(1));
  std::unique_ptr<Engine> engine = MenuOn(page);
  if (way == Way::Flat) Flatten(engine->world());
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  SdlPtr<SDL_Texture> frame(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight));
  SDL_SetRenderTarget(renderer.get(), frame.get());
  const CanvasLayout layout(kWidth, kHeight);
  const std::vector<UiDrawList::Entry> entries = PicturesOnly(engine->world(), layout);
  auto painter = std::make_unique<SdlPainter>(renderer.get(), "");
  for (int warm = 0; warm < 3; ++warm) UiPainter::Paint(entries, *painter, layout);
  for (auto _ : state) {
    if (way == Way::Straight) {
      state.PauseTiming();
      painter = std::make_unique<SdlPainter>(renderer.get(), "");
      state.ResumeTiming();
    }
    painter->Clear({0, 0, 0, 1});
    UiPainter::Paint(entries, *painter, layout);
    SDL_RenderFlush(renderer.get());
  }
  state.counters["widgets"] = static_cast<double>(entries.size());
  state.counters["kept"] = static_cast<double>(painter->uiPictures().kept());
}
BENCHMARK(BM_MenuInterface)
    ->ArgNames({"page", "way"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zx::bench
BENCHMARK_MAIN();
