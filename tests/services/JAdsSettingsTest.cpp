// The notification settings: their defaults, the stored form of the dialog
// theme, and where the game keeps them.
#include "services/JAdsSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

// The component is added to a bare object with no scene loaded, so these are the values of the
// class itself and not values a scene has stored.
TEST(JAdsSettingsFields, StartWithTheirDefaults) {
  zx::Engine engine;
  const auto& settings = engine.world().CreateObject("Settings").AddComponent<JAdsSettings>();
  EXPECT_EQ(settings.LocalNotificationLargeIcon, "");
  EXPECT_EQ(settings.LocalNotificationSmallIcon, "");
  EXPECT_EQ(settings.LocalNotificationSound, "");
  EXPECT_FALSE(settings.ShowWhenAppIsForeground);
  EXPECT_FALSE(settings.EnableVibrationLocal);
  EXPECT_EQ(settings.LocalNotificationWakeLockTimer, 2);
  EXPECT_EQ(settings.DialogTheme, JAdsSettings::Theme::DeviceDefaultDark);
}

// The field is written as a number and read back as a name, for example 3 goes in and "HoloLight"
// comes out. The order of the names is therefore part of the stored form: inserting a theme in the
// middle would change what existing numbers mean.
TEST(JAdsSettingsFields, DialogThemesAreStoredAsZeroToFour) {
  zx::Engine engine;
  auto& settings = engine.world().CreateObject("Settings").AddComponent<JAdsSettings>();
  const zx::FieldInfo* theme = zx::ClassDB::Get().FindField("JAdsSettings", "DialogTheme");
  ASSERT_NE(theme, nullptr);
  const char* names[] = {"DeviceDefaultDark", "DeviceDefaultLight", "HoloDark", "HoloLight", "Traditional"};
  for (int stored = 0; stored < 5; ++stored) {
    std::string error;
    ASSERT_TRUE(theme->set(&settings, zx::Value(std::int64_t{stored}), error)) << error;
    EXPECT_EQ(static_cast<int>(settings.DialogTheme), stored);
    const zx::Value shown = theme->get(&settings);
    ASSERT_TRUE(shown.Is<std::string>());
    EXPECT_EQ(shown.As<std::string>(), names[stored]);
  }
  std::string error;
  // The refused write must leave the field alone, so it still holds Traditional, the value 4 from
  // the last round of the loop.
  EXPECT_FALSE(theme->set(&settings, zx::Value(std::int64_t{5}), error)) << "there are five themes";
  EXPECT_EQ(settings.DialogTheme, JAdsSettings::Theme::Traditional);
}

TEST(JAdsSettingsPlace, LivesOnThePersistentAdsObject) {
  zx::Engine engine;
  engine.Launch();
  engine.Frame();
  // Loading another scene after the launch is the point of the test: the settings object must
  // still be found under AdsParent once the menu has replaced the first scene.
  engine.LoadScene("Menu");
  engine.Frame();
  zx::GameObject* settings = engine.world().Find("AdsParent/JAdsSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_NE(settings->GetComponent<JAdsSettings>(), nullptr);
}

}  // namespace
