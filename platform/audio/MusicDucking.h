#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {

class AudioSource;

// Lowers the music on its object while any of `over` plays (a jingle over the
// fight's loop, say), and brings it back when they are done. It works on
// what is heard, so where nothing is heard (headless runs) the music's volume
// stays as set.
class MusicDucking : public Component {
public:
  std::vector<Ref<AudioSource>> over;
  // The music's volume while ducked, as a share of its own.
  float duckedShare = 0.25f;

  void Start() override;
  void LateUpdate() override;

private:
  float ownVolume_ = 1;
  bool ducked_ = false;
};

}  // namespace zx
