// Messages by method name to every component of an object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Messaging.h"
#include "platform/core/World.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// Listeners append to this shared list as SendMessage reaches them, so its order is the order of
// delivery. The tests compare it with the number SendMessage returns and with the log. Being
// global, it outlives each test, which is why the fixture empties it both before and after.
std::vector<std::string> gHeard;

class MessageListenerA : public Component {
public:
  void Death() { gHeard.push_back("A.Death"); }
  void Take(int amount) { gHeard.push_back("A.Take " + std::to_string(amount)); }
  void Grow() {
    gHeard.push_back("A.Grow");
    // Adds a component to the very object whose components are being visited.
    gameObject().AddComponent<MessageListenerA>();
  }
};
class MessageListenerB : public Component {
public:
  void Death() { gHeard.push_back("B.Death"); }
  // Same name as A's Take but without a parameter, to show that a message with an argument reaches
  // both forms.
  void Take() { gHeard.push_back("B.Take"); }
};
class MessageBystander : public Component {};

ZX_REGISTER(MessageListenerA) {
  c.method("Death", &MessageListenerA::Death);
  c.method("Take", &MessageListenerA::Take);
  c.method("Grow", &MessageListenerA::Grow);
}
ZX_REGISTER(MessageListenerB) {
  c.method("Death", &MessageListenerB::Death);
  c.method("Take", &MessageListenerB::Take);
}
ZX_REGISTER(MessageBystander) {}

class SendMessaging : public ::testing::Test {
protected:
  // The order of these calls is the component order the tests expect: B before A, with a component
  // that has no methods between them.
  SendMessaging() {
    gHeard.clear();
    unit_.AddComponent<MessageListenerB>();
    unit_.AddComponent<MessageBystander>();
    unit_.AddComponent<MessageListenerA>();
  }
  ~SendMessaging() override { gHeard.clear(); }

  static int LogLines(const std::string& text) {
    int n = 0;
    for (const auto& e : Log::Entries()) n += e.text == text;
    return n;
  }

  Engine engine_{testsupport::QuietOptions()};
  // Must stay below engine_, since members are initialised in the order of their declaration and
  // this one needs the world.
  GameObject& unit_ = engine_.world().CreateObject("Unit");
};

TEST_F(SendMessaging, EveryComponentWithTheMethodRunsItInComponentOrder) {
  EXPECT_EQ(SendMessage(unit_, "Death"), 2);
  EXPECT_EQ(gHeard, (std::vector<std::string>{"B.Death", "A.Death"}));
}

TEST_F(SendMessaging, MissingReceiverIsNotAnError) {
  const std::size_t lines = Log::Entries().size();
  EXPECT_EQ(SendMessage(unit_, "NoSuchMethod"), 0);
  EXPECT_EQ(SendMessage(unit_, ""), 0);
  EXPECT_EQ(Log::Entries().size(), lines);
}

TEST_F(SendMessaging, ArgumentGoesToTakersAndMethodsWithoutParametersAnswerToo) {
  EXPECT_EQ(SendMessage(unit_, "Take", Value(5)), 2);
  EXPECT_EQ(gHeard, (std::vector<std::string>{"B.Take", "A.Take 5"}));
}

TEST_F(SendMessaging, ArgumentThatDoesNotFitIsLogged) {
  // Only B counts as having run. A's failure neither stops the delivery nor raises an error to the
  // caller; it leaves one line in the log.
  EXPECT_EQ(SendMessage(unit_, "Take", Value("five")), 1);
  EXPECT_EQ(gHeard, (std::vector<std::string>{"B.Take"}));
  EXPECT_EQ(LogLines("SendMessage Take to Unit failed: expected an integer, got string"), 1);
}

TEST_F(SendMessaging, DisabledComponentsHearItButDoomedObjectsDoNot) {
  unit_.GetComponent<MessageListenerB>()->SetEnabled(false);
  EXPECT_EQ(SendMessage(unit_, "Death"), 2);
  // Destroy takes effect for messages at once, with no frame needed in between.
  engine_.world().Destroy(unit_);
  EXPECT_EQ(SendMessage(unit_, "Death"), 0);
}

TEST_F(SendMessaging, ComponentAddedByAReceiverWaitsForTheNextMessage) {
  EXPECT_EQ(SendMessage(unit_, "Grow"), 1);
  // The first Grow reaches one A and adds a second, which does not hear that message. The second
  // Grow reaches both, giving three lines in all.
  EXPECT_EQ(SendMessage(unit_, "Grow"), 2);
  EXPECT_EQ(gHeard, (std::vector<std::string>{"A.Grow", "A.Grow", "A.Grow"}));
}

}  // namespace
}  // namespace zx
