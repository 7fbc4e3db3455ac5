// The game heard through a mixer, as a played window hears it: the sounds
// made for the game, a punch, the menu's music, the sound and music
// switches, and the music's cross-fade into a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/GameManager.h"
#include "menus/Menu.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Math.h"
#include "tests/menus/MenuSceneHarness.h"

namespace zx {
namespace {

struct Heard {
  float rms = 0, peak = 0;
};

Heard Listen(Mixer& mixer, float seconds) {
  std::vector<float> out(2 * static_cast<std::size_t>(seconds * Mixer::kRate));
  mixer.Render(out.data(), out.size() / 2);
  Heard heard;
  double sum = 0;
  for (float s : out) {
    sum += static_cast<double>(s) * s;
    heard.peak = std::max(heard.peak, std::abs(s));
  }
  heard.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
  return heard;
}

constexpr float kSilent = 1e-4f;

TEST(GameSounds, EveryMadeSoundIsAudibleAndWithinFullScale) {
  const std::vector<std::string> loops = {"MenuMusic", "FightMusic"};
  for (const std::string& name : SoundBank::Names()) {
    SCOPED_TRACE(name);
    const auto clip = SoundBank::Get(name);
    ASSERT_NE(clip, nullptr);
    const auto [low, high] = std::minmax_element(clip->samples.begin(), clip->samples.end());
    EXPECT_GT(std::max(-*low, *high), 0.2f);
    EXPECT_LE(std::max(-*low, *high), 1.0f);
    for (float s : clip->samples) ASSERT_TRUE(std::isfinite(s));
    const bool loop = std::find(loops.begin(), loops.end(), name) != loops.end();
    if (loop) {
      EXPECT_GT(clip->Seconds(), 8);
      // Played round, the last sample runs into the first as any two neighbours do: no click.
      float largestStep = 0;
      for (std::size_t i = 1; i < clip->samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(clip->samples[i] - clip->samples[i - 1]));
      EXPECT_LE(std::abs(clip->samples.front() - clip->samples.back()), largestStep);
    } else {
      // A one-shot ends in silence, not cut off mid-sound.
      EXPECT_LT(std::abs(clip->samples.back()), 0.01f);
      EXPECT_LT(clip->Seconds(), 4);
    }
  }
}

TEST(GameSounds, TheSoundsTheGameNamesAreAllMade) {
  for (const char* name : {"PunchHit", "PunchHitHard", "KickHit", "KickHitHard", "GroundHit", "EnemyPunchHit",
                           "EnemyPunchHitHard", "EnemyKickHit", "EnemyGroundPunchHit", "DefendHit", "WeaponSwing",
                           "Whoosh", "HealthPickup", "WeaponPickup", "CrateHit", "BottleBreak", "PipeBreak",
                           "BatBreak", "FootStep", "Drop", "HitVoice", "KnockDownVoice", "DeathVoice", "JumpVoice",
                           "EnemyDeath", "SlidingDoorOpen", "SlidingDoorClose", "ShutterOpen", "ShutterClose",
                           "ButtonClick", "Coin", "LevelComplete", "LevelFailed", "MenuMusic", "FightMusic"})
    EXPECT_TRUE(SoundBank::Has(name)) << name;
}

// A headless engine whose sounds are heard through a mixer, on the menu.
class HeardMenu : public ::testing::Test {
protected:
  Heard ListenFor(float seconds) { return Listen(mixer_, seconds); }
  void Press(const std::string& path) {
    harness_.Press(path);
    harness_.engine().Frame();  // the player passes the listener volume on after the frame
  }

  void SetUp() override {
    harness_.menu().TweenSettingsPage();  // where the switches are
    harness_.Settle();
  }

  Mixer mixer_;  // outlives the engine, as the window's does
  MenuSceneHarness harness_{[this] { AudioPlayer::Attach(*Engine::Current(), mixer_); }};
};

TEST_F(HeardMenu, APunchIsHeardAtOnceAndDiesAway) {
  Press("SoundButton");  // sound off, then on again: only the punch is heard, not the music
  Press("MusicButton");
  Press("SoundButton");
  ListenFor(1.5f);  // the music fades out
  ASSERT_LT(ListenFor(0.05f).peak, kSilent);
  Sound::PlayClipAtPoint("PunchHit", {});
  const Heard attack = ListenFor(0.03f);
  EXPECT_GT(attack.peak, 0.5f);
  EXPECT_GT(attack.rms, 0.1f);
  EXPECT_LT(ListenFor(0.3f).rms, attack.rms / 4);
  EXPECT_LT(ListenFor(0.5f).peak, kSilent);
}

TEST_F(HeardMenu, TheMenuMusicPlaysWhileMusicIsOn) {
  ASSERT_EQ(Prefs::GetString("Music"), "On");
  ListenFor(1.2f);  // past the fade-in
  EXPECT_GT(ListenFor(2).rms, 0.03f);
}

TEST_F(HeardMenu, SoundOffSilencesEverythingWhileMusicStaysOn) {
  ListenFor(1.2f);
  Press("SoundButton");
  EXPECT_EQ(Prefs::GetString("Sound"), "Off");
  EXPECT_EQ(Prefs::GetString("Music"), "On");
  Sound::PlayClipAtPoint("PunchHit", {});
  Press("SettingsButton");  // its click
  ListenFor(0.02f);         // the listener volume glides down
  EXPECT_LT(ListenFor(1).peak, kSilent);
  ASSERT_TRUE(Menu::instance->bgMusic->isPlaying()) << "the music plays on, unheard";
  Press("SoundButton");
  ListenFor(0.02f);
  EXPECT_GT(ListenFor(1).rms, 0.03f) << "the music is heard again";
}

TEST_F(HeardMenu, MusicOffSilencesOnlyTheMenuMusic) {
  ListenFor(1.2f);
  Press("MusicButton");
  EXPECT_EQ(Prefs::GetString("Music"), "Off");
  ListenFor(AudioPlayer::kLoopFadeSeconds + 0.05f);
  EXPECT_LT(ListenFor(0.5f).peak, kSilent);
  Sound::PlayClipAtPoint("ButtonClick", {});
  EXPECT_GT(ListenFor(0.03f).peak, 0.2f) << "other sounds are still heard";
  Sound::PlayClipAtPoint("PunchHit", {});
  EXPECT_GT(ListenFor(0.03f).peak, 0.5f);
}

TEST_F(HeardMenu, TheMusicCrossFadesIntoTheLevelsLoop) {
  ListenFor(1.2f);
  const float menu = ListenFor(0.5f).rms;
  harness_.engine().LoadScene("InGame");
  harness_.engine().Frame();
  harness_.engine().Frame();
  // Half-way through the fade both loops sound, neither at full level.
  ListenFor(AudioPlayer::kLoopFadeSeconds / 2);
  EXPECT_EQ(mixer_.VoiceCount(), 2u);
  ListenFor(AudioPlayer::kLoopFadeSeconds / 2 + 0.05f);
  EXPECT_EQ(mixer_.VoiceCount(), 1u) << "the menu's theme is gone";
  const float fight = ListenFor(1).rms;
  EXPECT_GT(fight, 0.03f);
  EXPECT_GT(menu, 0.03f);
}

TEST_F(HeardMenu, TheLevelsMusicDucksUnderTheJingleAndComesBack) {
  harness_.engine().LoadScene("InGame");
  harness_.engine().Advance(1);
  ListenFor(1.5f);
  zx::GameObject* object = harness_.engine().world().Find("FightMusic", true);
  ASSERT_NE(object, nullptr);
  AudioSource& music = *object->GetComponent<AudioSource>();
  const float full = music.volume;
  const float before = ListenFor(0.5f).rms;
  GameManager::instance->OnLevelCompleted();
  harness_.engine().Frame();
  EXPECT_FLOAT_EQ(music.volume, full * 0.25f);
  ListenFor(0.05f);  // the volume glides down
  EXPECT_GT(ListenFor(0.5f).rms, 0.03f) << "the jingle";
  ListenFor(4);  // the jingle is over
  harness_.engine().Frame();
  EXPECT_FLOAT_EQ(music.volume, full);
  EXPECT_NEAR(ListenFor(0.5f).rms, before, before * 0.5f);
}

TEST_F(HeardMenu, NoSoundTheMenuPlaysIsMissing) {
  ListenFor(0.5f);
  for (const char* button : {"SettingsButton", "SoundButton", "SoundButton", "MusicButton", "MusicButton"})
    Press(button);
  for (const Log::Entry& line : Log::Entries()) EXPECT_EQ(line.text.find("No sound is made"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace zx
