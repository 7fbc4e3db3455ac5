// Which renderer the window asks SDL for: the setting, SDL's own variable, and the GPU.
#include "platform/render/RendererChoice.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using Kind = RendererChoice::Kind;

// Decide is checked on both its answer and the words it gives for it. The setting is looked at
// first, so "software" wins even where SDL's own variable is set, and "accelerated" holds with no
// render node.
TEST(RendererChoice, SoftwareWithoutAGpuAndWhateverTheSettingSays) {
  struct Case {
    const char* setting;
    bool sdlDriverSet;
    bool renderNode;
    Kind kind;
    const char* reason;
  };
  // A null, empty or "auto" setting leaves the choice to the render node. An unknown word such as
  // "fast" does the same, but the complaint about it comes before the GPU reason in one string.
  const Case cases[] = {
      {nullptr, false, false, Kind::Software, "no GPU render node"},
      {nullptr, false, true, Kind::Accelerated, "a GPU render node is there"},
      {"", false, false, Kind::Software, "no GPU render node"},
      {"auto", false, true, Kind::Accelerated, "a GPU render node is there"},
      {"software", false, true, Kind::Software, "ZENTHAROX_RENDERER=software"},
      {"software", true, true, Kind::Software, "ZENTHAROX_RENDERER=software"},
      {"accelerated", false, false, Kind::Accelerated, "ZENTHAROX_RENDERER=accelerated"},
      // SDL_RENDER_DRIVER names SDL's choice, which only the first-choice request reads.
      {nullptr, true, false, Kind::Accelerated, "SDL_RENDER_DRIVER decides"},
      {"fast", false, false, Kind::Software,
       "ZENTHAROX_RENDERER=fast is not software, accelerated or auto; no GPU render node"},
  };
  for (const Case& c : cases) {
    // A null setting can't be made into a std::string, so it is traced as "unset".
    SCOPED_TRACE(std::string(c.setting ? c.setting : "unset") + (c.sdlDriverSet ? ", SDL driver" : "") +
                 (c.renderNode ? ", GPU" : ""));
    const RendererChoice::Decision d = RendererChoice::Decide(c.setting, c.sdlDriverSet, c.renderNode);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.reason, c.reason);
  }
}

}  // namespace
}  // namespace zx
