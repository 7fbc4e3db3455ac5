#include "platform/audio/AudioPlayer.h"

#include <algorithm>
#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"

namespace zx {
namespace {
// A one-shot cut short by its source still fades, briefly, rather than click.
constexpr float kShotFadeSeconds = 0.02f;
}  // namespace

AudioPlayer& AudioPlayer::Attach(Engine& engine, Mixer& mixer) {
  // A looping source started before there was a player (the music of a
  // scene loaded first) is heard from now on. Asked before the player is
  // there, a source says whether it was started and loops.
  std::vector<AudioSource*> started;
  for (AudioSource* source : engine.world().FindObjectsOfType<AudioSource>())
    if (source->isActiveAndEnabled() && source->isPlaying()) started.push_back(source);
  AudioPlayer& player = engine.AddSystem(std::make_unique<AudioPlayer>(mixer));
  for (AudioSource* source : started) player.PlayFrom(*source);
  return player;
}

AudioPlayer* AudioPlayer::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<AudioPlayer>() : nullptr;
}

void AudioPlayer::PlayOnce(const std::string& clip, float volume) {
  mixer_.SetListenerVolume(AudioListener::EffectiveVolume());
  mixer_.Play(SoundBank::Get(clip), volume, false);
}

void AudioPlayer::PlayFrom(AudioSource& source) {
  StopFrom(source);  // a source plays one clip at a time, as Play restarts it
  mixer_.SetListenerVolume(AudioListener::EffectiveVolume());
  const float fadeIn = source.loop ? kLoopFadeSeconds : 0.0f;
  const Mixer::VoiceId voice = mixer_.Play(SoundBank::Get(source.clip), source.volume, source.loop, fadeIn);
  if (voice != 0) bindings_.push_back({Ref<AudioSource>(source), voice, source.loop});
}

void AudioPlayer::StopFrom(const AudioSource& source) {
  const ComponentId id = source.id();
  std::erase_if(bindings_, [&](const Binding& b) {
    if (b.source.id() != id) return false;
    ReleaseBinding(b);
    return true;
  });
}

bool AudioPlayer::IsPlayingFrom(const AudioSource& source) const {
  const ComponentId id = source.id();
  return std::any_of(bindings_.begin(), bindings_.end(),
                     [&](const Binding& b) { return b.source.id() == id && mixer_.IsPlaying(b.voice); });
}

void AudioPlayer::ReleaseBinding(const Binding& binding) {
  mixer_.Release(binding.voice, binding.loop ? kLoopFadeSeconds : kShotFadeSeconds);
}

void AudioPlayer::OnLateUpdate() {
  mixer_.SetListenerVolume(AudioListener::EffectiveVolume());
  std::erase_if(bindings_, [&](const Binding& b) {
    AudioSource* source = b.source.get();
    if (!source || !source->isActiveAndEnabled()) {
      ReleaseBinding(b);
      return true;
    }
    if (!mixer_.IsPlaying(b.voice)) return true;  // a one-shot that ran out
    mixer_.SetVolume(b.voice, source->volume);
    return false;
  });
}

}  // namespace zx
