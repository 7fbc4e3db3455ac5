#pragma once
#include <cstdint>
#include <string>

namespace zx {

// Animator parameter names as small numbers. A name gets its id the first
// time it is set and keeps it for the whole run, so animators keep their
// parameters in a short flat list of ids instead of maps of strings, and a
// caller that sets a parameter every frame can look its name up once:
//
//   static const AnimatorParameters::Id kSpeed = AnimatorParameters::IdOf("MovementSpeed");
//   animator.SetFloatById(kSpeed, speed);
class AnimatorParameters {
public:
  using Id = std::uint32_t;
  static constexpr Id kNone = ~Id{0};

  // The name's id, given to it now if it has none yet.
  static Id IdOf(const std::string& name);
  // The name's id, or kNone for a name that was never given one.
  static Id Find(const std::string& name);
  // The name of an id; an empty string for kNone or an id never given.
  static const std::string& NameOf(Id id);
};

}  // namespace zx
