#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "platform/render/DrawRecord.h"

namespace zx {

class WorldSprite;

// Which of the backdrop's sprites (far to near) changed lately, frame to
// frame. A layer's kept picture is of no use while anything in it changes
// every frame (a sign swinging, a door sliding): the whole layer would be
// drawn afresh each frame. From the farthest sprite that changed in the
// last kStillFrames frames on, the backdrop is drawn straight instead, and
// the layers keep what lies behind it.
class BackdropChanges {
public:
  static constexpr int kStillFrames = 30;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Notes this frame's backdrop sprites and their looks. Returns the place of
  // the farthest one that changed lately, or kNone. A backdrop seen for the
  // first time, or changed from its farthest sprite on (another scene, or the
  // sky), counts as no change: its layers are simply made again.
  std::size_t Observe(std::span<const WorldSprite* const> sprites);
  // This frame's look of the sprite at `index` (WorldSprite::NoteLook).
  const DrawRecord& Look(std::size_t index) const { return looks_[index]; }

private:
  std::size_t FirstChange() const;

  std::vector<const WorldSprite*> sprites_, lastSprites_;
  std::vector<DrawRecord> looks_, lastLooks_;
  std::size_t cut_ = kNone;
  int stillFor_ = 0;
};

}  // namespace zx
