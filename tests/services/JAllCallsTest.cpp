/*
 * Checks the reward flags and the shared instance of the facade. The flags are texts in the
 * preference store, read and written by static functions, so they need an engine but no facade
 * object; one table drives the same checks over each of them. The instance tests follow
 * JAllCalls::instance from creation through destruction to a new engine. Both halves are then
 * repeated by name, through the class database and the driver, because callers outside C++ depend
 * on those names. Engines are made anew within the tests, as they bring an empty store and world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "services/JAllCalls.h"

namespace {

// Ties the static functions to the names they are registered under, so that one row can be tested
// both directly and by name.
struct Flag {
  const char* key;
  bool (*isSet)();
  void (*set)(std::string);
  const char* getterName;
  const char* setterName;
};

// Key and getter name agree in each row, but the setter name cannot be derived from them:
// IsSubscribeChannel is set by SetIsSubscribeChannelTo. A new flag needs its own row to be
// covered.
const Flag kFlags[] = {
    {"IsWhatsAppGroupCreditGet", &JAllCalls::IsWhatsAppGroupCreditGet, &JAllCalls::SetIsWhatsAppGroupCreditGet,
     "IsWhatsAppGroupCreditGet", "SetIsWhatsAppGroupCreditGet"},
    {"IsWhatsAppNormalCreditGet", &JAllCalls::IsWhatsAppNormalCreditGet, &JAllCalls::SetIsWhatsAppNormalCreditGet,
     "IsWhatsAppNormalCreditGet", "SetIsWhatsAppNormalCreditGet"},
    {"IsSubscribeChannel", &JAllCalls::IsSubscribeChannel, &JAllCalls::SetIsSubscribeChannelTo, "IsSubscribeChannel",
     "SetIsSubscribeChannelTo"},
    {"IsSignInGoogleCreditGet", &JAllCalls::IsSignInGoogleCreditGet, &JAllCalls::SetIsSignInGoogleCreditGet,
     "IsSignInGoogleCreditGet", "SetIsSignInGoogleCreditGet"},
    {"IsSignInFacebookCreditGet", &JAllCalls::IsSignInFacebookCreditGet, &JAllCalls::SetIsSignInFacebookCreditGet,
     "IsSignInFacebookCreditGet", "SetIsSignInFacebookCreditGet"},
};

TEST(JAllCallsFlags, EmptyStoreHasNoFlagSet) {
  zx::Engine engine;
  for (const Flag& flag : kFlags) EXPECT_FALSE(flag.isSet()) << flag.key;
}

TEST(JAllCallsFlags, OnlyTheExactTextTrueSetsAFlag) {
  struct Case {
    const char* text;
    bool set;
  };
  // The comparison is exact: "True" fails on case and " true" on the leading space, as nothing is
  // trimmed or converted.
  const Case cases[] = {{"true", true}, {"True", false}, {"TRUE", false}, {"false", false},
                        {"", false},    {"1", false},    {" true", false}};
  for (const Flag& flag : kFlags) {
    for (const Case& c : cases) {
      // Renewed for each text, so a "true" stored by an earlier case cannot make a later one look
      // set.
      zx::Engine engine;
      flag.set(c.text);
      EXPECT_EQ(zx::Prefs::GetString(flag.key), c.text) << flag.key << " stores the text as given";
      EXPECT_EQ(flag.isSet(), c.set) << flag.key << " = '" << c.text << "'";
    }
  }
}

TEST(JAllCallsFlags, ValuesOfTheWrongKindAreNotSetAndTheSetterReplacesThem) {
  for (const Flag& flag : kFlags) {
    for (bool asFloat : {false, true}) {
      zx::Engine engine;
      if (asFloat) zx::Prefs::SetFloat(flag.key, 1.0f);
      else zx::Prefs::SetInt(flag.key, 1);
      // The key exists but holds a number, and the getter must answer false without converting 1
      // to true. The setter then has to replace the value together with its kind.
      EXPECT_FALSE(flag.isSet()) << flag.key << (asFloat ? " as a float" : " as an int");
      flag.set("true");
      EXPECT_TRUE(flag.isSet()) << flag.key;
    }
  }
}

// A flag stored as a number does not count as rewarded: the share goes ahead.
TEST(JAllCallsFlags, AShareWithAFlagOfTheWrongKindOpensTheSheet) {
  zx::Engine engine;
  auto& facade = engine.world().CreateObject("JAllCalls").AddComponent<JAllCalls>();
  zx::Prefs::SetInt("IsWhatsAppGroupCreditGet", 1);
  facade.WhatsAppGroupShareToGetCoins();
  // The pending type and the sheet together show that the request took the normal path and not the
  // "already rewarded" one.
  EXPECT_EQ(facade.freeCreditType, JAllCalls::kWhatsAppGroup);
  EXPECT_EQ(zx::Records::Count("share", "sheet"), 1);
}

TEST(JAllCallsFlags, EachSetterWritesOnlyItsOwnKey) {
  for (const Flag& flag : kFlags) {
    zx::Engine engine;
    flag.set("true");
    // Compares addresses, so the expected answer is true for the row just set and false for the
    // other four.
    for (const Flag& other : kFlags) EXPECT_EQ(other.isSet(), &other == &flag) << "after setting " << flag.key;
  }
}

TEST(JAllCallsFlags, WorkWithoutTheFacade) {
  zx::Engine engine;
  // Makes sure that no facade exists, since otherwise the calls below would prove nothing about
  // working without one.
  ASSERT_FALSE(JAllCalls::instance);
  JAllCalls::SetIsSignInGoogleCreditGet("true");
  EXPECT_TRUE(JAllCalls::IsSignInGoogleCreditGet());
}

TEST(JAllCallsFlags, AreReachableByName) {
  const zx::ClassDB& db = zx::ClassDB::Get();
  for (const Flag& flag : kFlags) {
    zx::Engine engine;
    // The lookup takes the argument count too: 1 for the setter, 0 for the getter.
    const zx::MethodInfo* setter = db.FindMethod("JAllCalls", flag.setterName, 1);
    const zx::MethodInfo* getter = db.FindMethod("JAllCalls", flag.getterName, 0);
    ASSERT_NE(setter, nullptr) << flag.setterName;
    ASSERT_NE(getter, nullptr) << flag.getterName;
    EXPECT_TRUE(setter->isStatic && getter->isStatic) << flag.key;
    std::string error;
    const std::vector<zx::Value> args{"true"};
    // Static methods are invoked with a null object. The argument travels as text, while the
    // getter has to answer with a real bool.
    setter->invoke(nullptr, args, error);
    const zx::Value answer = getter->invoke(nullptr, {}, error);
    EXPECT_EQ(error, "") << flag.key;
    EXPECT_TRUE(flag.isSet()) << flag.setterName << " writes " << flag.key;
    ASSERT_TRUE(answer.Is<bool>()) << flag.getterName;
    EXPECT_TRUE(answer.As<bool>()) << flag.getterName;
  }
}

TEST(JAllCallsInstance, IsSetOnCreationAndGoneWithItsObject) {
  zx::Engine engine;
  zx::World& world = engine.world();
  zx::GameObject& object = world.CreateObject("JAllCalls");
  auto& facade = object.AddComponent<JAllCalls>();
  EXPECT_EQ(JAllCalls::instance.get(), &facade);

  const zx::ClassInfo* info = zx::ClassDB::Get().Find("JAllCalls");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->instance);
  EXPECT_EQ(info->instance(), &facade) << "the class database names the same instance";

  world.Destroy(object);
  // Destroy alone only requests the removal; this carries it out, and the instance is expected to
  // be empty from here on.
  world.ApplyDestroys();
  EXPECT_FALSE(JAllCalls::instance) << "an object that is gone counts as absent";
  EXPECT_EQ(info->instance(), nullptr);
}

TEST(JAllCallsInstance, DoesNotCarryOverToANewEngine) {
  {
    zx::Engine engine;
    engine.world().CreateObject("JAllCalls").AddComponent<JAllCalls>();
    ASSERT_TRUE(JAllCalls::instance);
  }
  // The first engine ended with its block. Were the instance still set, it would point into a
  // world that no longer exists.
  zx::Engine next;
  EXPECT_FALSE(JAllCalls::instance);
}

TEST(JAllCallsByDriver, FlagsAndInstanceAnswerByName) {
  zx::Driver driver([] { return std::make_unique<zx::Engine>(); });
  struct Step {
    const char* command;
    const char* reply;
  };
  // The steps share one driver, so their order matters. The flag calls come before "launch" to
  // show that they answer with no facade present; the list then goes from empty to one entry.
  const Step steps[] = {
      {"call JAllCalls IsSubscribeChannel", "false"},
      {"call JAllCalls SetIsSubscribeChannelTo true", "null"},
      {"call JAllCalls IsSubscribeChannel", "true"},
      {"list JAllCalls", "[]"},
      {"launch", "null"},
      {"list JAllCalls", "[\"JAllCalls\"]"},
  };
  for (const Step& step : steps) EXPECT_EQ(driver.Execute(step.command), step.reply) << step.command;
}

}  // namespace
