/*
 * Builds the page of coin offers once, as a hidden child of the ads object. Each offer is a row
 * with its text and a button that calls a method, given by name, on the page's JFreeCredit or on
 * the JAllCalls facade. The page only lays out and connects: the amounts here are text, and the
 * handlers do the work. The facade must already be under the ads object, or its two offers are
 * left out.
 */
#include "scenes/FreeCreditPage.h"

#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "popups/JFreeCredit.h"
#include "services/JAllCalls.h"
#include "scenes/Palette.h"
#include "scenes/SceneWidgets.h"

namespace {

using namespace palette;

// Above the menus and level pages, below the platform's own sheets.
constexpr int kSortOrder = 500;
constexpr float kRowWidth = 560;

// The maker's videos the watch button picks from.
const std::vector<std::string> kVideoIds = {"Zx7fTq1aB2c", "Zx9kLm3nP4q", "Zx2rSt5uV6w",
                                            "Zx4xYz7aB8d", "Zx6eFg9hI0j", "Zx8kLm1nO2p"};

// One offer: what it pays on the left, the button on the right.
zx::Button& Offer(zx::World& world, zx::GameObject& page, const std::string& name, const std::string& what,
                  const std::string& pays, const std::string& caption, float y, zx::Color colour,
                  zx::Component& target, const std::string& handler) {
  // The name is the prefix for the row's objects, so each offer needs its own.
  Card(world, page, name + "Row", 0, y, kRowWidth, 68, kRow);
  zx::Text& label = Label(world, page, name + "What", what, 24, -80, y + 12, kBody, true);
  label.width = 380;
  label.align = zx::Text::Align::Left;
  zx::Text& coins = Label(world, page, name + "Pays", pays, 22, -80, y - 18, kGold);
  coins.width = 380;
  coins.align = zx::Text::Align::Left;
  zx::Button& button = CreateButton(world, page, name + "Button", caption, 170, y, 200, 58, colour, 24);
  // The handler is found by its name as text, so renaming the method means changing the string
  // here too; the compiler won't notice a mismatch.
  button.AddSceneListener(target, handler);
  return button;
}

}  // namespace

zx::GameObject& CreateFreeCreditPage(zx::World& world, zx::GameObject& adsParent) {
  zx::GameObject& page = world.CreateObject("FreeCreditPage", &adsParent);
  page.AddComponent<zx::Canvas>().sortOrder = kSortOrder;
  auto& panel = page.AddComponent<JFreeCredit>();
  Rect(world, page, "Dim", 0, 0, zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight, kDim);
  Card(world, page, "Frame", 0, -15, 640, 690, kPanel);
  Label(world, page, "Title", "FREE CREDIT", 48, 0, 282, kTitle, true);
  Rect(world, page, "Accent", 0, 250, 300, 5, kAccent);
  Label(world, page, "Hint", "Earn coins for a little help", 24, 0, 215, kMuted);
  // The panel keeps the buttons of its own four offers. Rows are 80 apart, from 150 down to -250,
  // so a new one needs room above the close button at -318.
  panel.subscribeYT = Offer(world, page, "FreeCreditSubscribe", "Subscribe to our channel", "+1,000 coins, once",
                            "SUBSCRIBE", 150, kPrimary, panel, "OnYoutubeSubscribeBy");
  panel.watchBtn = Offer(world, page, "FreeCreditWatch", "Watch one of our videos", "+50 coins, every time", "WATCH",
                         70, kSecondary, panel, "WatchYouTubeVideo");
  panel.signInG = Offer(world, page, "FreeCreditSignInG", "Sign in to Play Games", "+250 coins, once", "SIGN IN", -10,
                        kGood, panel, "OnSignInGoogle");
  // The game has no social-network sign-in: the button is there, greyed.
  panel.signInF = Offer(world, page, "FreeCreditSignInF", "Connect a social account", "not available", "CONNECT", -90,
                        kQuiet, panel, "OnSignInFacebook");
  // The handler stays connected, so turning this flag back on is enough to bring the button to
  // life.
  panel.signInF->interactable = false;
  // The facade's share rewards, paid when the player comes back.
  zx::GameObject* facadeObject = adsParent.FindChild("JAllCalls");
  // A missing child and a child without the component both end as null here, and the page is then
  // built without the share rows.
  if (JAllCalls* facade = facadeObject ? facadeObject->GetComponent<JAllCalls>() : nullptr) {
    // These two call the facade and not the panel, and their buttons are not kept.
    Offer(world, page, "FreeCreditShareGroup", "Share in a group", "+1,000 coins, once", "SHARE", -170, kGood, *facade,
          "WhatsAppGroupShareToGetCoins");
    Offer(world, page, "FreeCreditShareFriend", "Share with a friend", "+200 coins, once", "SHARE", -250, kGood,
          *facade, "WhatsAppNormalShareToGetCoins");
  }
  CreateButton(world, page, "FreeCreditCloseButton", "CLOSE", 0, -318, 240, 56, kQuiet, 26)
      .AddSceneListener(panel, "Close");
  // The panel gets full addresses made from the ids, so a new video only needs its id in the list
  // above.
  for (const std::string& id : kVideoIds) panel.youTubeVideoUrl.push_back("https://www.youtube.com/watch?v=" + id);
  // The page is switched off once all its parts are in place, and whoever shows it has to activate
  // it.
  page.SetActive(false);
  return page;
}
