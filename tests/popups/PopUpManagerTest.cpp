// The message popup: each message's texts, button set and yes action, and
// how it scales in and out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/driver/Driver.h"
#include "popups/PopUpManager.h"
#include "scenes/PopUpBuilder.h"
#include "services/JAllCalls.h"

namespace {

using Button = PopUpManager::TypeOfButton;
using Message = PopUpManager::TypeOfMessage;

// The popup as the scene builds it, with the facade beside it.
class PopUpScene : public ::testing::Test {
protected:
  PopUpScene() {
    zx::World& world = engine_.world();
    zx::World::Batch batch(world);
    world.CreateObject("JAllCalls").AddComponent<JAllCalls>();
    popup_ = &BuildPopUp(world, nullptr);
  }

  // Waits slightly longer than the scaling takes, so callers see the popup at its final size and
  // not part of the way there.
  void Show(Button tB, Message tm) {
    popup_->SetMessage(tB, tm);
    engine_.Advance(PopUpManager::kScaleSeconds + 0.1);
  }
  // One axis stands for the whole scale, which is enough to tell hidden (0) from fully shown (1).
  float Scale() const { return popup_->transform().localScale.x; }
  // The order is title, top, middle, bottom, and the expected lists in the text table depend on
  // it.
  std::vector<std::string> Texts() const {
    return {popup_->titleTxt->text, popup_->destTTxt->text, popup_->destMTxt->text, popup_->destBTxt->text};
  }
  // Which of ok set, yes/no set and retry button are shown.
  std::vector<bool> Sets() const {
    return {popup_->okGroup->activeSelf(), popup_->yesNoGroup->activeSelf(),
            popup_->retryBtn->gameObject().activeSelf()};
  }

  zx::Engine engine_;
  PopUpManager* popup_ = nullptr;
};

TEST_F(PopUpScene, EachMessageWritesItsFourTexts) {
  struct Case {
    Message message;
    std::vector<std::string> texts;
  };
  const std::string rate = "Would you like to rate this game?";
  const std::string login = "You just reward 250 coins for first time login";
  // The apostrophe in the waiting message is the curly one, U+2019, written as its three UTF-8
  // bytes. The last escape ends before the "t" because that is not a hexadecimal digit.
  const Case cases[] = {
      {Message::levelisUnlock_Succ, {"AWESOME", "CONGRATULATIONS!", "You just unlock a new Level", rate}},
      {Message::playerIsUnlock_Succ, {"AWESOME", "CONGRATULATIONS!", "You just unlock a new Hero", rate}},
      {Message::insufficentCoins,
       {"OOPS!", "INSUFFICIENT COINS!", "You have insufficient Coins",
        "Would you like to get some Coins for free or purchase ?"}},
      {Message::GetCoins_Succ,
       {"AWESOME", "CONGRATULATIONS!", "You just reward some Coins", "Would you like to get some more free Coins ?"}},
      {Message::GetGems_Succ,
       {"AWESOME", "CONGRATULATIONS!", "You just reward some Gems", "Would you like to get some more free GEMS ?"}},
      {Message::pleaseWait, {"LOADING", "PLEASE WAIT!", "If Video don\xE2\x80\x99t load please click retry\n", ""}},
      {Message::insufficentGems,
       {"OOPS!", "INSUFFICIENT GEMS!", "You have insufficient Gems",
        "Would you like to get some Gems for free or purchase ?"}},
      {Message::facebookloginSucc, {"AWESOME", "CONGRATULATIONS!", login, ""}},
      {Message::googleloginsucc, {"AWESOME", "CONGRATULATIONS!", login, ""}},
      {Message::youtubsubsSucc,
       {"AWESOME", "CONGRATULATIONS!", "You just rewarded some 1,000 coins for subscribing our channel", ""}},
      {Message::sucModeisUnlock, {"AWESOME", "CONGRATULATIONS!", "You just unlock a new Map", rate}},
      {Message::pickupitem,
       {"HELP", "PRESS PUNCH BUTTON TO USE!", "Press Punch Button To Pickup The Item", ""}},
  };
  // One popup takes every message in turn, so an expected empty text matters: the bottom line must
  // be cleared, or the previous message's question would remain under the new one. No time is
  // advanced, as the texts are written during the call.
  for (const Case& c : cases) {
    popup_->SetMessage(Button::yesNo, c.message);
    EXPECT_EQ(Texts(), c.texts) << static_cast<int>(c.message);
  }
}

TEST_F(PopUpScene, TheButtonSetShowsAloneAndThePopupScalesIn) {
  struct Case {
    Button set;
    std::vector<bool> shown;  // ok set, yes/no set, retry
  };
  const Case cases[] = {{Button::ok, {true, false, false}},
                        {Button::yesNo, {false, true, false}},
                        {Button::retry, {false, false, true}}};
  EXPECT_EQ(Scale(), 0) << "hidden until a message comes";
  // The popup is reused from case to case, so each set has to hide the one shown before it as well
  // as show itself. The message stays the same to keep the button set the only thing that varies.
  for (const Case& c : cases) {
    Show(c.set, Message::insufficentCoins);
    EXPECT_EQ(Sets(), c.shown) << static_cast<int>(c.set);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // Hiding is done by scale alone, so code that asks whether the popup is open cannot go by
    // activeSelf().
    EXPECT_TRUE(popup_->gameObject().activeSelf()) << "never deactivated";
  }
}

TEST_F(PopUpScene, EachMessageBindsItsAction) {
  struct Case {
    Message message;
    const char* kind;  // what pressing its button leaves behind
    const char* record;
    bool staysOpen;
  };
  // The unlock messages open the store page and the waiting message asks for a rewarded ad, and
  // these leave the popup open. For the others the record is the "hideall" that closing itself
  // leaves, so the same press must also bring the scale to 0.
  const Case cases[] = {
      {Message::levelisUnlock_Succ, "url", "market://details?id=com.zentharox.beatemup", true},
      {Message::playerIsUnlock_Succ, "url", "market://details?id=com.zentharox.beatemup", true},
      {Message::sucModeisUnlock, "url", "market://details?id=com.zentharox.beatemup", true},
      {Message::pleaseWait, "ad", "rewarded", true},
      {Message::insufficentCoins, "ad", "hideall", false},
      {Message::insufficentGems, "ad", "hideall", false},
      {Message::GetCoins_Succ, "ad", "hideall", false},
      {Message::GetGems_Succ, "ad", "hideall", false},
      {Message::pickupitem, "ad", "hideall", false},
      {Message::facebookloginSucc, "ad", "hideall", false},
      {Message::googleloginsucc, "ad", "hideall", false},
      {Message::youtubsubsSucc, "ad", "hideall", false},
  };
  for (const Case& c : cases) {
    // The waiting message puts its action on the retry button; the other messages put theirs on
    // the yes button.
    const bool retry = c.message == Message::pleaseWait;
    Show(retry ? Button::retry : Button::yesNo, c.message);
    // Cleared after showing and before the press, so that the count of 1 covers what the press
    // caused and nothing from an earlier case.
    zx::Records::Clear();
    ASSERT_TRUE((retry ? popup_->retryBtn : popup_->yesBtn)->Click()) << static_cast<int>(c.message);
    // Gives a popup that is closing the full scaling time; the popups meant to stay open get the
    // same wait, so a late close would be noticed too.
    engine_.Advance(PopUpManager::kScaleSeconds + 0.1);
    EXPECT_EQ(zx::Records::Count(c.kind, c.record), 1) << static_cast<int>(c.message);
    EXPECT_FLOAT_EQ(Scale(), c.staysOpen ? 1 : 0) << static_cast<int>(c.message);
  }
}

TEST_F(PopUpScene, ShowingAgainLeavesOneYesActionAndTheSceneActionsAlone) {
  Show(Button::yesNo, Message::levelisUnlock_Succ);
  Show(Button::yesNo, Message::levelisUnlock_Succ);
  // Actions bound by SetMessage are counted as code listeners, apart from those the scene builder
  // attached. Showing a message must replace the earlier code listener; adding to it would run the
  // action twice on one press.
  EXPECT_EQ(popup_->yesBtn->CodeListenerCount(), 1u);
  zx::Records::Clear();
  popup_->yesBtn->Click();
  EXPECT_EQ(zx::Records::Recent("url").size(), 1u) << "one rate, not two";

  Show(Button::retry, Message::pleaseWait);
  EXPECT_EQ(popup_->yesBtn->CodeListenerCount(), 0u) << "the retry message binds the retry button only";
  EXPECT_EQ(popup_->retryBtn->CodeListenerCount(), 1u);
  // The ok and no buttons keep the single listener from the scene. Clearing too broadly when a
  // message is shown would leave them unable to close the popup.
  for (zx::Button* sceneBound : {popup_->okBtn.get(), popup_->noBtn.get()}) {
    EXPECT_EQ(sceneBound->SceneListenerCount(), 1u);
    EXPECT_EQ(sceneBound->CodeListenerCount(), 0u);
  }
  // Going back to a yes/no message must also take the action off the retry button, so the clean-up
  // covers both buttons whichever one is bound next.
  Show(Button::yesNo, Message::GetCoins_Succ);
  EXPECT_EQ(popup_->retryBtn->CodeListenerCount(), 0u);
}

TEST_F(PopUpScene, NoAndOkClose) {
  for (Button set : {Button::yesNo, Button::ok}) {
    Show(set, Message::googleloginsucc);
    (set == Button::ok ? popup_->okBtn : popup_->noBtn)->Click();
    engine_.Advance(PopUpManager::kScaleSeconds + 0.1);
    EXPECT_EQ(Scale(), 0) << static_cast<int>(set);
  }
}

TEST_F(PopUpScene, AMessageOutsideTheTableChangesNoTextAndBindsNothing) {
  Show(Button::yesNo, Message::GetCoins_Succ);
  const auto before = Texts();
  // 99 names no message. The texts of the previous message stay, but its yes action is removed, so
  // a press cannot run an action left over from before.
  Show(Button::yesNo, static_cast<Message>(99));
  EXPECT_EQ(Texts(), before);
  EXPECT_EQ(popup_->yesBtn->CodeListenerCount(), 0u);
}

TEST_F(PopUpScene, TheLabelOverloadPointsTheReferencesAtThePopupsLabels) {
  // The references start empty and are filled by the call, which takes no button set. The message
  // is still applied in full, with its texts and its one yes action.
  zx::Ref<zx::Text> title, top, middle, bottom;
  popup_->SetMessage(title, top, middle, bottom, Message::sucModeisUnlock);
  EXPECT_EQ(title, popup_->titleTxt);
  EXPECT_EQ(top, popup_->destTTxt);
  EXPECT_EQ(middle, popup_->destMTxt);
  EXPECT_EQ(bottom, popup_->destBTxt);
  EXPECT_EQ(middle->text, "You just unlock a new Map");
  EXPECT_EQ(popup_->yesBtn->CodeListenerCount(), 1u);
}

TEST_F(PopUpScene, ClosingWhilePausedHidesAtOnce) {
  Show(Button::yesNo, Message::GetCoins_Succ);
  zx::Time::SetTimeScale(0);
  popup_->OnClosePopUP();
  // Read before any frame has run. A tween in scaled time would stand still while the game is
  // paused, so closing has to set the scale itself; the frame that follows checks that nothing
  // brings the popup back.
  EXPECT_EQ(Scale(), 0);
  engine_.Frame();
  EXPECT_EQ(Scale(), 0);
}

// No message is shown first, so this also covers closing a popup that is already hidden: the ads
// are hidden each time, while the click depends on the Sound preference.
TEST_F(PopUpScene, ClosingClicksOnlyWithSoundOnAndHidesTheAds) {
  for (const char* sound : {"On", "Off"}) {
    zx::Prefs::SetString("Sound", sound);
    zx::Records::Clear();
    popup_->OnClosePopUP();
    EXPECT_EQ(zx::Records::Count("sound", "ButtonClick"), std::string(sound) == "On" ? 1 : 0) << sound;
    EXPECT_EQ(zx::Records::Count("ad", "hideall"), 1) << sound;
  }
}

TEST_F(PopUpScene, ShareGoesThroughTheFacade) {
  Show(Button::yesNo, Message::GetCoins_Succ);
  engine_.world().Find("PopUp/Frame/ShareButton")->GetComponent<zx::Button>()->Click();
  EXPECT_EQ(zx::Records::Count("share", "sheet"), 1);
}

TEST(PopUpWithoutFacade, ButtonsStillCloseThePopup) {
  zx::Engine engine;
  PopUpManager* popup = nullptr;
  {
    // The batch has its own scope so that building is finished before the first message is set.
    zx::World::Batch batch(engine.world());
    popup = &BuildPopUp(engine.world(), nullptr);
  }
  popup->SetMessage(Button::yesNo, Message::insufficentCoins);
  engine.Advance(1);
  popup->yesBtn->Click();
  engine.Advance(1);
  EXPECT_EQ(popup->transform().localScale.x, 0);
  // The popup still closes, but with no JAllCalls in the world the request to hide the ads leaves
  // no record.
  EXPECT_TRUE(zx::Records::Recent("ad").empty());
}

// In the menu, the store action opens the coin store page.
TEST(PopUpInTheMenu, IsThereHiddenAndItsStoreActionOpensTheStore) {
  zx::Driver driver([] { return std::make_unique<zx::Engine>(); });
  // Each pair is a command and its expected reply. Replies are written as JSON, so a text keeps
  // its quotes and a command with nothing to return gives null. The order matters, as each line
  // works on the state left by those before it; the second's wait lets the popup scale in before
  // its button is pressed.
  const char* const lines[][2] = {
      {"load Menu", "null"},
      {"frames 1", "null"},
      {"list PopUpManager", "[\"PopUp\"]"},
      {"get Menu isInStorePage", "false"},
      {"call PopUpManager SetMessage yesNo insufficentCoins", "null"},
      {"advance 1", "null"},
      {"get PopUpManager destTTxt", "\"INSUFFICIENT COINS!\""},
      {"press YesButton", "null"},
      {"get Menu isInStorePage", "true"},
  };
  for (const auto& line : lines) EXPECT_EQ(driver.Execute(line[0]), line[1]) << line[0];
}

}  // namespace
