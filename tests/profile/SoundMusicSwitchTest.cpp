// The settings page's sound and music switches, played through the driver:
// what they show, what they store, and what they do to the listener volume
// and the menu's music.
#include <gtest/gtest.h>

#include "tests/support/DriveScript.h"

namespace zx::apptest {
namespace {

using testsupport::DriveSteps;
using testsupport::ExpectDriveReplies;

// To the menu's settings page, on a store prepared by `prefs` after first launch.
DriveSteps ToSettings(const DriveSteps& prefs) {
  // Launch comes first and the prefs steps go in ahead of "load Menu", so the prepared values are
  // already stored when the menu scene starts up and reads them. Appended after the load, they
  // would come too late to show what the menu does with a stored choice.
  DriveSteps steps = {{"launch", "null"}};
  steps.insert(steps.end(), prefs.begin(), prefs.end());
  // The tween needs time to run, so the clock moves on by 1.2 before currentPage is asked for.
  // That last check makes a page that did not open fail here, and not later as a puzzling sprite
  // mismatch.
  const DriveSteps open = {{"load Menu", "null"}, {"advance 3", "null"}, {"call Menu TweenSettingsPage", "null"},
                           {"advance 1.2", "null"}, {"get Menu currentPage", "\"Settings\""}};
  steps.insert(steps.end(), open.begin(), open.end());
  return steps;
}

// Joins two scripts so that the steps of a run before those of b. The left side is taken by value,
// so the list passed in stays as it was.
DriveSteps operator+(DriveSteps a, const DriveSteps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// No preference is set by the script here, so the two OneTime flags reading 1 show that the
// program itself records the first run of each switch.
TEST(SoundMusicSwitch, AFreshInstallShowsBothOnAndPlaysTheMenuMusic) {
  ExpectDriveReplies(ToSettings({}) + DriveSteps{{"get SoundButton:Image sprite", "\"switch-on\""},
                                                  {"get MusicButton:Image sprite", "\"switch-on\""},
                                                  {"pref OneTimeSoundCheck", "1"},
                                                  {"pref OneTimeMusicCheck", "1"},
                                                  {"get AudioListener volume", "1.0"},
                                                  {"get MenuMusic:AudioSource isPlaying", "true"}});
}

// The OneTime flags decide whether a stored "Off" counts. At 0 the switch overwrites it with "On",
// which is why both the stored text and the sprite read on although the script has just written
// "Off".
TEST(SoundMusicSwitch, TheFirstSwitchesAfterInstallForceOnOnce) {
  // A store that has "Off" but has never seen a switch: they write "On" once.
  ExpectDriveReplies(ToSettings({{"setpref string Sound Off", "null"},
                                 {"setpref string Music Off", "null"},
                                 {"setpref int OneTimeSoundCheck 0", "null"},
                                 {"setpref int OneTimeMusicCheck 0", "null"}}) +
                     DriveSteps{{"pref Sound", "\"On\""}, {"pref Music", "\"On\""},
                                {"get SoundButton:Image sprite", "\"switch-on\""},
                                {"get MenuMusic:AudioSource isPlaying", "true"}});
}

// The restart is played by having the choice in the store before the menu loads. Only the sound
// keys are prepared, so the music switch still goes through its own first run and shows on. One
// press then has to change the stored text, the listener volume and the sprite together.
TEST(SoundMusicSwitch, SoundSwitchedOffStaysOffAfterARestart) {
  // The flag at 1 says that the forced "On" has already happened. With 0 the stored "Off" would be
  // replaced, as in the test above.
  const DriveSteps off = {{"setpref string Sound Off", "null"}, {"setpref int OneTimeSoundCheck 1", "null"}};
  ExpectDriveReplies(ToSettings(off) + DriveSteps{{"get SoundButton:Image sprite", "\"switch-off\""},
                                                   {"get AudioListener volume", "0.0"},
                                                   // Music keeps its own choice.
                                                   {"get MusicButton:Image sprite", "\"switch-on\""},
                                                   {"press SoundButton", "null"},
                                                   {"pref Sound", "\"On\""},
                                                   {"get AudioListener volume", "1.0"},
                                                   {"get SoundButton:Image sprite", "\"switch-on\""}});
}

// The comparison is case-sensitive and does not accept other words for yes: a stored "on" or
// "true" shows switch-off and gives volume 0.0. A press from such a state counts as off to on, so
// it writes "On" and repairs the stored text.
TEST(SoundMusicSwitch, OnlyTheExactTextOnCountsAsOn) {
  struct Case {
    const char* stored;
  };
  for (const Case& c : {Case{"on"}, Case{"ON"}, Case{"\"\""}, Case{"true"}}) {
    // The same steps run for each stored text, so a failure has to name the one it belongs to.
    SCOPED_TRACE(c.stored);
    // Both flags must be 1 here. Otherwise the first-run rule would write "On" over the text under
    // test and the switches would show on in every case.
    ExpectDriveReplies(ToSettings({{std::string("setpref string Sound ") + c.stored, "null"},
                                   {std::string("setpref string Music ") + c.stored, "null"},
                                   {"setpref int OneTimeSoundCheck 1", "null"},
                                   {"setpref int OneTimeMusicCheck 1", "null"}}) +
                       DriveSteps{{"get SoundButton:Image sprite", "\"switch-off\""},
                                  {"get AudioListener volume", "0.0"},
                                  {"get MusicButton:Image sprite", "\"switch-off\""},
                                  {"get MenuMusic:AudioSource isPlaying", "false"},
                                  // The next press turns each on, with the exact text.
                                  {"press SoundButton", "null"},
                                  {"pref Sound", "\"On\""},
                                  {"press MusicButton", "null"},
                                  {"pref Music", "\"On\""},
                                  {"get MenuMusic:AudioSource isPlaying", "true"}});
  }
}

// The music switch acts on the menu's audio source, not on the listener. The source stops without
// a reload of the scene, the volume stays at 1.0, and a second press starts the same source again.
TEST(SoundMusicSwitch, MusicOffStopsTheMenuMusicAtOnceAndLeavesSoundOn) {
  ExpectDriveReplies(ToSettings({}) + DriveSteps{{"press MusicButton", "null"},
                                                  {"pref Music", "\"Off\""},
                                                  {"get MenuMusic:AudioSource isPlaying", "false"},
                                                  {"get MusicButton:Image sprite", "\"switch-off\""},
                                                  {"get AudioListener volume", "1.0"},
                                                  {"pref Sound", "\"On\""},
                                                  {"press MusicButton", "null"},
                                                  {"get MenuMusic:AudioSource isPlaying", "true"}});
}

// The sound switch is the counterpart: it sets the listener volume and leaves the music source and
// the stored Music text alone. Code that needs to know whether music can be heard therefore has to
// look at both isPlaying and the volume.
TEST(SoundMusicSwitch, SoundOffSilencesTheListenerWhileMusicStaysOn) {
  ExpectDriveReplies(ToSettings({}) + DriveSteps{{"press SoundButton", "null"},
                                                  {"pref Sound", "\"Off\""},
                                                  {"get AudioListener volume", "0.0"},
                                                  {"pref Music", "\"On\""},
                                                  // The music source still plays: the listener hears nothing.
                                                  {"get MenuMusic:AudioSource isPlaying", "true"},
                                                  {"get SoundButton:Image sprite", "\"switch-off\""}});
}

// The second load brings up the menu anew from the store. The flag check at the end matters
// because a first-run step repeated on this load would turn both switches back to "On".
TEST(SoundMusicSwitch, TheChoicesAreKeptInTheStoreAcrossMenuLoads) {
  // The volume is read one frame after the load and before the settings page is opened, so the
  // stored choice has to be applied by the menu's own start and not by showing the page.
  // ToSettings cannot be used for the second visit because it begins with another launch.
  ExpectDriveReplies(ToSettings({}) + DriveSteps{{"press SoundButton", "null"},
                                                  {"press MusicButton", "null"},
                                                  {"load Menu", "null"},
                                                  {"frames 1", "null"},
                                                  {"get AudioListener volume", "0.0"},
                                                  {"call Menu TweenSettingsPage", "null"},
                                                  {"advance 1.2", "null"},
                                                  {"get SoundButton:Image sprite", "\"switch-off\""},
                                                  {"get MusicButton:Image sprite", "\"switch-off\""},
                                                  {"get MenuMusic:AudioSource isPlaying", "false"},
                                                  {"pref OneTimeSoundCheck", "1"}});
}

}  // namespace
}  // namespace zx::apptest
