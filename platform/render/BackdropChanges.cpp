/*
 * Compares each frame's sprites and looks with the last frame's, and keeps the farthest changed
 * index until kStillFrames frames in a row bring no change.
 */
#include "platform/render/BackdropChanges.h"

#include <algorithm>

#include "platform/render/WorldSprite.h"

namespace zx {

std::size_t BackdropChanges::Observe(std::span<const WorldSprite* const> sprites) {
  sprites_.swap(lastSprites_);
  looks_.swap(lastLooks_);
  sprites_.assign(sprites.begin(), sprites.end());
  // Never shrunk, so entries past sprites_.size() are stale and must not be read.
  if (looks_.size() < sprites_.size()) looks_.resize(sprites_.size());
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    looks_[i].Clear();
    sprites_[i]->NoteLook(looks_[i]);
  }
  const std::size_t change = lastSprites_.empty() ? kNone : FirstChange();
  if (change == 0) {
    cut_ = kNone, stillFor_ = kStillFrames;
  } else if (change != kNone) {
    // During a run of changes the cut only moves farther back: 7, then a change at 4, gives 4, and
    // a later one at 9 leaves 4.
    cut_ = stillFor_ < kStillFrames && cut_ != kNone ? std::min(cut_, change) : change;
    stillFor_ = 0;
  } else if (++stillFor_ >= kStillFrames) {
    cut_ = kNone;
  }
  return cut_ != kNone && cut_ < sprites_.size() ? cut_ : kNone;
}

std::size_t BackdropChanges::FirstChange() const {
  const std::size_t common = std::min(sprites_.size(), lastSprites_.size());
  for (std::size_t i = 0; i < common; ++i)
    if (sprites_[i] != lastSprites_[i] || !looks_[i].SameAs(lastLooks_[i])) return i;
  return sprites_.size() == lastSprites_.size() ? kNone : common;
}

}  // namespace zx
