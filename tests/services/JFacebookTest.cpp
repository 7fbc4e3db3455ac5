/*
 * Shares through the native sheet while an image check turns the picture down, then follows the
 * fallback: one sheet with the full text, the copied toast and a single log line.
 */
#include "services/JFacebook.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Records.h"
#include "platform/core/World.h"
#include "platform/share/ShareSheet.h"

namespace {

TEST(JFacebook, SharesTheStoreLinkAndTheInvitationAndRetriesWithoutAPictureThatCannotBeAttached) {
  zx::Engine engine;
  auto& facebook = engine.world().CreateObject("JFacebook").AddComponent<JFacebook>();
  std::vector<std::string> asked;
  // The check keeps a reference to the local list, so it must be taken out again before the test
  // ends.
  zx::ShareSheet::SetImageCheck([&asked](const std::string& image) {
    asked.push_back(image);
    return false;
  });
  facebook.OnShareNative();
  zx::ShareSheet::SetImageCheck(nullptr);
  // One entry means that the retry went ahead without offering the picture again.
  EXPECT_EQ(asked, std::vector<std::string>{"icon"});
  EXPECT_EQ(zx::Records::Count("share", "sheet"), 1);
  EXPECT_EQ(zx::ShareSheet::LastText(),
            "https://play.google.com/store/apps/details?id=com.zentharox.beatemup\n"
            "Try this awesome game,  I am Enjoying a lot playing this game with friends ");
  EXPECT_EQ(zx::Records::Last("toast"), zx::ShareSheet::kCopiedToast);
  EXPECT_EQ(zx::Records::Count("log", "JFacebook: sharing without the picture (the picture \"icon\" cannot be attached)"),
            1);
}

}  // namespace
