#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Ids.h"

namespace zx {

class Animator;

// Advances every enabled animator once per frame, after the components'
// Update (so a trigger set in Update is taken in the same frame), in the
// order the animators were created.
class AnimatorSystem : public FrameSystem {
public:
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
    ComponentId id;
  };
  // Keeps the list as it was when the frame's walk began, before a receiver
  // of an event changes it.
  void KeepWalkedList();

  std::vector<Entry> animators_;  // by creation order
  bool walking_ = false;
  bool walkKept_ = false;       // the walk goes on through `walked_`
  std::vector<Entry> walked_;  // the list the walk began with, once it changed
};

}  // namespace zx
