#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The panel on the hero page that offers a locked hero for rewarded videos:
// it says how many videos the hero takes and, when accepted, asks the menu to
// run the video sequence. The menu opens it, rewrites its message after each
// video and closes it once the hero is unlocked. Closed, it is scaled to 0.
class VideoPopUp : public zx::Component {
public:
  static constexpr const char* kCountToken = "XTIME";
  // Videos per hero when the panel lists none.
  static constexpr int kDefaultVideos = 5;
  static constexpr float kOpenDelay = 0.45f;
  static constexpr float kOpenSeconds = 0.45f;
  static constexpr float kCloseSeconds = 0.35f;

  std::string upgradeUnlockStr = "Watch XTIME video to unlock this Bus";
  // Videos per hero, indexed by the menu's hero number.
  std::vector<int> nVideosToWatch;
  zx::Ref<zx::Text> msg;

  void ShowPopUp();
  void UpdateMsg();
  void Close();
  // The accept button: starts the menu's video sequence for the shown hero.
  void Ok();

  int GetNVideoCount(int upgradeIndex) const;
  std::string GetExpectedStr(std::string str) const;

private:
  // The hero the menu shows now (1 without a menu).
  static int CurrentPlayer();
};
