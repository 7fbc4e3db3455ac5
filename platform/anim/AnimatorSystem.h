#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/FrameSystem.h"

namespace zx {

class Animator;

// Advances every enabled animator once per frame, after the components'
// Update (so a trigger set in Update is taken in the same frame), in the
// order the animators were created.
//
// The list holds the animators themselves: an animator is on it exactly
// while it is enabled (it leaves in OnDisable, which every destruction runs,
// and in its destructor), so the walk reads no handle table.
class AnimatorSystem : public FrameSystem {
public:
  AnimatorSystem() = default;
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;
  ~AnimatorSystem() override;

  // The running engine's animator system, added (with the physics) on first
  // use; null without an engine.
  static AnimatorSystem* Get();
  static AnimatorSystem* Find();

  void Register(Animator& animator, std::uint64_t serial);
  void Unregister(Animator& animator);

  void OnUpdate() override;

private:
  struct Entry {
    std::uint64_t serial;
    Animator* animator;  // null in `walked_` while it is off the list
  };
  static std::vector<Entry>::iterator At(std::vector<Entry>& list, std::uint64_t serial);
  // Keeps the list as it was when the frame's walk began, before a receiver
  // of an event changes it.
  void KeepWalkedList();

  std::vector<Entry> animators_;  // by creation order
  bool walking_ = false;
  bool walkKept_ = false;      // the walk goes on through `walked_`
  std::vector<Entry> walked_;  // the list the walk began with, once it changed
};

}  // namespace zx
