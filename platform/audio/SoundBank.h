#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace zx {

// The game's sounds by name. Content registers a maker for each name
// (ZX_SOUND); the clip is made the first time it is asked for and kept, so a
// sound costs its synthesis once per run. Registration happens in static
// initialisers; after that Get and PrepareAll may run on any thread (the
// window makes every clip ahead on one of its own, so that the first menu
// does not wait tens of milliseconds for its music).
class SoundBank {
public:
  using Maker = std::function<AudioClip()>;

  // False (and the first maker kept) when the name is taken.
  static bool Register(const std::string& name, Maker maker);
  // The clip for `name`, made on first use; null for an unknown name (logged once per name).
  static std::shared_ptr<const AudioClip> Get(const std::string& name);
  static bool Has(const std::string& name);
  // Runs the maker of `name` again, keeping nothing (an empty clip for an unknown name).
  static AudioClip Make(const std::string& name);
  static std::vector<std::string> Names();
  // Makes every clip not made yet.
  static void PrepareAll();
};

#define ZX_SOUND_CONCAT2(a, b) a##b
#define ZX_SOUND_CONCAT(a, b) ZX_SOUND_CONCAT2(a, b)
// Registers a sound maker: ZX_SOUND("PunchHit", MakePunch);
#define ZX_SOUND(name, maker) \
  [[maybe_unused]] static const bool ZX_SOUND_CONCAT(zxSound_, __LINE__) = ::zx::SoundBank::Register(name, maker)

}  // namespace zx
