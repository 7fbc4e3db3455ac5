#pragma once
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/Ref.h"

namespace zx {

class AudioSource;
class Engine;

// Makes the sounds the game asks for heard through a Mixer. A run that plays
// audio (the window) attaches one to its engine; headless runs and the
// driver attach none, and sounds are then only recorded. After every frame
// it hands the mixer the listener volume and each playing source's volume,
// and releases the voices of sources that were disabled or destroyed: a
// looping source fades out over kLoopFadeSeconds while the next scene's loop
// fades in over the same time, so music cross-fades between scenes.
class AudioPlayer : public FrameSystem {
public:
  static constexpr float kLoopFadeSeconds = 1.0f;

  explicit AudioPlayer(Mixer& mixer) : mixer_(mixer) {}
  // Adds a player for `mixer` to `engine` (the mixer must outlive the
  // engine); looping sources already started play from then on.
  static AudioPlayer& Attach(Engine& engine, Mixer& mixer);
  // The running engine's player; null when this run plays no audio.
  static AudioPlayer* Current();

  // A clip heard once, bound to nothing.
  void PlayOnce(const std::string& clip, float volume);
  // The source's clip, bound to the source until it stops.
  void PlayFrom(AudioSource& source);
  void StopFrom(const AudioSource& source);
  bool IsPlayingFrom(const AudioSource& source) const;

  void OnLateUpdate() override;
  Mixer& mixer() { return mixer_; }

private:
  struct Binding {
    Ref<AudioSource> source;
    Mixer::VoiceId voice;
    bool loop;
  };
  void ReleaseBinding(const Binding& binding);

  Mixer& mixer_;
  std::vector<Binding> bindings_;
};

}  // namespace zx
