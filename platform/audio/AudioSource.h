#pragma once
#include <string>

#include "platform/core/Component.h"

namespace zx {

// A sound player on an object. Playing a clip is recorded as a "sound"
// record with the clip's name (what the game asked to hear, whatever the
// listener volume), and heard through the engine's AudioPlayer when the run
// has one (the window; headless runs and the driver only record). With
// `playOnAwake` the clip plays each time the source becomes enabled on an
// active object; disabling or destroying the source stops it (a loop fades
// out). Headless runs know no clip lengths, so there only a looping source
// counts as playing, until it is stopped.
class AudioSource : public Component {
public:
  std::string clip;
  bool playOnAwake = true;
  bool loop = false;
  float volume = 1;

  // Plays `clip`; nothing for an empty clip or a source that is not enabled.
  void Play();
  void Stop();
  // Plays another clip once, leaving `clip` as it is.
  void PlayOneShot(const std::string& otherClip);
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

private:
  bool playing_ = false;
};

}  // namespace zx
