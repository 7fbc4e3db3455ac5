#include "popups/Feedback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"

namespace {

// A rate panel with six star images (position 0 the row) and a thank-you
// element, without a game manager: what the panel shows and stores.
struct RatePanel {
  RatePanel() {
    zx::World& world = engine.world();
    zx::GameObject& panel = world.CreateObject("RatePanel");
    feedback = &panel.AddComponent<Feedback>();
    for (int i = 0; i <= 5; ++i) {
      zx::GameObject& star = world.CreateObject("Star" + std::to_string(i), &panel);
      star.SetActive(i == 0);
      feedback->starImages.push_back(star.AddComponent<zx::Image>());
    }
    zx::GameObject& thanks = world.CreateObject("Thanks", &panel);
    thanks.SetActive(false);
    feedback->thanksObj = thanks;
  }

  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (std::size_t i = 1; i < feedback->starImages.size(); ++i)
      lit.push_back(feedback->starImages[i]->gameObject().activeSelf());
    return lit;
  }

  zx::Engine engine;
  Feedback* feedback = nullptr;
};

TEST(Feedback, TheChosenStarsLightTheThanksShowAndOnlyLowRatingsAreStoredHere) {
  struct Case {
    int stars;
    std::vector<bool> lit;
    std::string rated;  // a good rating is stored by the level flow's YesRateIt
  };
  const std::vector<Case> cases = {{1, {true, false, false, false, false}, "true"},
                                   {3, {true, true, true, false, false}, "true"},
                                   {4, {true, true, true, true, false}, ""},
                                   {5, {true, true, true, true, true}, ""}};
  for (const Case& c : cases) {
    RatePanel panel;
    panel.feedback->Rate(c.stars);
    EXPECT_EQ(panel.Lit(), c.lit) << c.stars;
    EXPECT_TRUE(panel.feedback->thanksObj->activeSelf());
    EXPECT_TRUE(panel.feedback->starImages[0]->gameObject().activeSelf()) << "position 0 is never changed";
    EXPECT_EQ(zx::Prefs::GetString("IsRatedTheGame"), c.rated) << c.stars;
    // A second tap while the panel leaves changes nothing.
    panel.feedback->Rate(1);
    EXPECT_EQ(panel.Lit(), c.lit) << c.stars;
  }
}

}  // namespace
