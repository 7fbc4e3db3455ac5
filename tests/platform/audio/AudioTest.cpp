// Audio sources, one-shot sounds and the listener volume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/World.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

using Sounds = std::vector<std::string>;

// Drives audio sources, point sounds and the listener volume against a live engine, and checks
// what was asked to play through the "sound" records instead of listening. Source builds a speaker
// object, the tests call its methods, and Played reads back the clip names in order. Just one test
// attaches an AudioPlayer to the mixer; the others run without one, so records and isPlaying have
// to work with no output at all.
class AudioPlayback : public ::testing::Test {
protected:
  // The batch stays open until the function returns, so clip and playOnAwake are set before the
  // new source starts. The play-on-awake test depends on this, as the clip is assigned only after
  // AddComponent.
  AudioSource& Source(const std::string& clip, bool playOnAwake) {
    World::Batch scene(engine_.world());
    AudioSource& s = engine_.world().CreateObject("Speaker").AddComponent<AudioSource>();
    s.clip = clip;
    s.playOnAwake = playOnAwake;
    return s;
  }
  static Sounds Played() { return Records::Recent("sound"); }

  // Members are destroyed in reverse order, so the mixer must stay declared above the engine.
  Mixer mixer_;  // outlives the engine, for the tests that attach a player
  Engine engine_{testsupport::QuietOptions()};
};

TEST_F(AudioPlayback, PlayRecordsTheClip) {
  AudioSource& s = Source("Punch", false);
  EXPECT_EQ(Played(), Sounds{});
  s.Play();
  s.Play();
  // A one-shot takes its own clip name and leaves s.clip alone. The empty name below adds no
  // record, so four calls give three entries.
  s.PlayOneShot("Drop");
  s.PlayOneShot("");
  EXPECT_EQ(Played(), (Sounds{"Punch", "Punch", "Drop"}));
  EXPECT_EQ(s.clip, "Punch");
}

TEST_F(AudioPlayback, EmptyOrDisabledSourcePlaysNothing) {
  AudioSource& silent = Source("", false);
  silent.Play();
  AudioSource& off = Source("Music", false);
  off.SetEnabled(false);
  off.Play();
  EXPECT_EQ(Played(), Sounds{});
  int logged = 0;
  // The match is on the whole text, so rewording the message breaks the count.
  for (const auto& e : Log::Entries()) logged += e.text == "AudioSource on Speaker is not enabled; Music not played";
  EXPECT_EQ(logged, 1);
}

TEST_F(AudioPlayback, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  AudioSource& music = Source("MenuMusic", true);
  music.loop = true;
  EXPECT_EQ(Played(), (Sounds{"MenuMusic"}));
  EXPECT_TRUE(music.isPlaying());
  music.SetEnabled(false);
  EXPECT_FALSE(music.isPlaying());
  // Enabling again starts the clip without a call to Play, hence the second record.
  music.SetEnabled(true);
  EXPECT_EQ(Played(), (Sounds{"MenuMusic", "MenuMusic"}));
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

// A second that dies away, as every sound in the bank does.
AudioClip MakeTestHum() {
  AudioClip clip;
  clip.samples.resize(AudioClip::kRate);
  // Dividing by size - 1 brings the last sample to exactly 0: the level runs from 0.3 at the start
  // through about 0.15 halfway.
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = 0.3f * (1.0f - static_cast<float>(i) / static_cast<float>(clip.samples.size() - 1));
  return clip;
}
ZX_SOUND("TestHum", MakeTestHum);

// The window attaches its player after the first frame: a looping source the
// first scene started before then is heard from the attach on; a one-shot
// that already went, and a looping source that is off, are not.
TEST_F(AudioPlayback, APlayerAttachedLaterTakesUpTheLoopsAlreadyStarted) {
  AudioSource& music = Source("TestHum", false);
  music.loop = true;
  music.Play();
  AudioSource& shot = Source("TestHum", false);
  shot.Play();
  AudioSource& off = Source("TestHum", false);
  off.loop = true;
  off.Play();
  off.SetEnabled(false);
  // Has to follow the Play calls, since the test is about what an attach picks up afterwards.
  AudioPlayer& player = AudioPlayer::Attach(engine_, mixer_);
  EXPECT_TRUE(player.IsPlayingFrom(music));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(player.IsPlayingFrom(shot));
  EXPECT_FALSE(player.IsPlayingFrom(off));
}

TEST_F(AudioPlayback, OneShotSoundsWithoutASource) {
  Sound::PlayClipAtPoint("EnemyGroundPunchHit", {1, 2, 3});
  Sound::PlayClipAtPoint("", {0, 0, 0});
  EXPECT_EQ(Played(), (Sounds{"EnemyGroundPunchHit"}));
}

TEST_F(AudioPlayback, ListenerVolumeIsAStaticFieldHeldToZeroToOne) {
  const FieldInfo* field = ClassDB::Get().FindField("AudioListener", "volume");
  ASSERT_TRUE(field && field->isStatic && field->set);
  std::string error;
  const struct {
    double set;
    float effective;
  } cases[] = {{0.0, 0.0f}, {0.4, 0.4f}, {1.5, 1.0f}, {-2.0, 0.0f}};
  // The field keeps the raw number and only EffectiveVolume limits it: after writing 1.5 the field
  // reads 1.5 while the effective volume is 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    ASSERT_TRUE(field->set(nullptr, Value(c.set), error));
    EXPECT_FLOAT_EQ(AudioListener::EffectiveVolume(), c.effective);
    EXPECT_FLOAT_EQ(static_cast<float>(field->get(nullptr).AsNumber()), static_cast<float>(c.set));
  }
  // The volume is static and would carry over into later tests in the same process.
  AudioListener::volume = 1;
}

}  // namespace
}  // namespace zx
