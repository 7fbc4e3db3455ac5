// The animator: transitions by trigger and bool, clip events and ends, time
// scale, enabling, receivers that change the animator, and the parameters.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// Receives the animation events and writes down each call with the game
// time at which it came; `after` runs after each call.
class AnimTestReceiver : public Component {
public:
  // `method` holds the argument as well when the event carried one, as in "Take 3".
  struct Call {
    std::string method;
    double time;
  };
  std::vector<Call> calls;
  // Runs inside the animator's event call, so a test can use it to change the animator in the
  // middle of a frame. It is empty unless a test sets it.
  std::function<void(const std::string&)> after;

  void CheckForHit() { Note("CheckForHit"); }
  void Ready() { Note("Ready"); }
  void CameraFinish() { Note("CameraFinish"); }
  void Shown() { Note("Shown"); }
  void FootStep() { Note("FootStep"); }
  void Interrupt() { Note("Interrupt"); }
  void Take(int amount) { Note("Take " + std::to_string(amount)); }

  // Compares the whole text, so an event with an argument is found as "Take 3" and not as "Take".
  int Count(const std::string& method) const {
    int n = 0;
    for (const Call& c : calls) n += c.method == method;
    return n;
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.method);
    return out;
  }

private:
  void Note(const std::string& method) {
    // The call is written down before `after` runs, so it stays on record whatever `after` does to
    // the animator.
    calls.push_back({method, Time::timeExact()});
    if (after) after(method);
  }
};

// Clips name their methods as strings, and this table ties those names to the functions. A method
// that a new clip is to call has to be added here as well.
ZX_REGISTER(AnimTestReceiver) {
  c.method("CheckForHit", &AnimTestReceiver::CheckForHit);
  c.method("Ready", &AnimTestReceiver::Ready);
  c.method("CameraFinish", &AnimTestReceiver::CameraFinish);
  c.method("Shown", &AnimTestReceiver::Shown);
  c.method("FootStep", &AnimTestReceiver::FootStep);
  c.method("Interrupt", &AnimTestReceiver::Interrupt);
  c.method("Take", &AnimTestReceiver::Take);
}

// The hero's attack clips: a looping idle and a punch whose impact at 0.2 s
// checks for a hit and whose end reports "Ready" and returns to idle.
std::shared_ptr<AnimatorController> FighterController() {
  auto c = std::make_shared<AnimatorController>();
  // The state added first is the one an animator starts in, so "Idle" has to stay at the top.
  c->AddState("Idle", 1, true);
  c->AddState("Punch1", 0.5f).Event(0.2f, "CheckForHit").AtEnd("Ready").Then("Idle");
  // This clip has no AtEnd, so unlike the first punch it returns to idle without a "Ready". The
  // chaining test depends on that to stop after one extra punch.
  c->AddState("Punch2", 0.4f).Event(0.1f, "CheckForHit").Then("Idle");
  // No source state is given, so a punch can start from any state, including from itself.
  c->OnTrigger("Punch1", "Punch1").OnTrigger("Punch2", "Punch2");
  return c;
}

// A looping idle and walk, walking while "MovementSpeed" is above 0.1.
std::shared_ptr<AnimatorController> WalkingController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", 1, true);
  c->AddState("Walk", 1, true);
  c->AddTransition({"Idle", "Walk", {{AnimatorCondition::Kind::FloatGreater, "MovementSpeed", 0.1f}}});
  // This is transitions[1], which a later test edits by its index. A transition added before it
  // would change what that test edits.
  c->AddTransition({"Walk", "Idle", {{AnimatorCondition::Kind::FloatLess, "MovementSpeed", 0.1f}}});
  return c;
}

class AnimatorFixture : public ::testing::Test {
protected:
  // The receiver sits on the animator's own object, which is where events go while no other
  // receiver is set. A second call makes receiver() refer to the newer unit. A null controller is
  // accepted.
  Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller) {
    GameObject& o = engine_.world().CreateObject("Unit");
    receiver_ = &o.AddComponent<AnimTestReceiver>();
    Animator& a = o.AddComponent<Animator>();
    a.controller = std::move(controller);
    return a;
  }
  AnimTestReceiver& receiver() { return *receiver_; }

  Engine engine_{testsupport::QuietOptions()};
  AnimTestReceiver* receiver_ = nullptr;
};

TEST_F(AnimatorFixture, TriggerPlaysTheClipWhoseEventsAndEndComeOnTime) {
  Animator& a = MakeAnimator(FighterController());
  engine_.Frame();
  EXPECT_TRUE(a.IsInState("Idle"));
  // Taken before the frame that accepts the trigger, so the times below are measured from the
  // press.
  const double pressed = Time::timeExact();
  a.SetTrigger("Punch1");
  engine_.Frame();  // taken in the frame it was set, after the components' Update
  EXPECT_EQ(a.CurrentStateName(), "Punch1");
  EXPECT_FALSE(a.IsTriggerSet("Punch1"));
  // Two seconds outlast the 0.5 s clip by far, so an event or end that fired a second time would
  // show up in the list.
  engine_.Advance(2);
  ASSERT_EQ(receiver().Methods(), (std::vector<std::string>{"CheckForHit", "Ready"}));
  // Within one frame after the clip time reaches the event and the end.
  EXPECT_GE(receiver().calls[0].time - pressed, 0.2 - 1e-6);
  EXPECT_LT(receiver().calls[0].time - pressed, 0.2 + Engine::kHeadlessFrame);
  EXPECT_GE(receiver().calls[1].time - pressed, 0.5 - 1e-6);
  EXPECT_LT(receiver().calls[1].time - pressed, 0.5 + Engine::kHeadlessFrame);
  EXPECT_TRUE(a.IsInState("Idle"));
}

TEST(AnimatorFrames, EventsFireOncePerPlayWhateverTheFrameLength) {
  // The lengths run from far shorter than the clip to far longer. A single frame of 1.3 s passes
  // the event at 0.2 s and the end at 0.5 s together, and both must still be reported once and in
  // order.
  for (double frame : {1.0 / 60, 1.0 / 30, 0.07, 0.2, 0.5, 1.3}) {
    SCOPED_TRACE(frame);
    Engine engine(testsupport::QuietOptions());
    GameObject& o = engine.world().CreateObject("Unit");
    AnimTestReceiver& receiver = o.AddComponent<AnimTestReceiver>();
    Animator& a = o.AddComponent<Animator>();
    a.controller = FighterController();
    a.SetTrigger("Punch1");
    for (double t = 0; t < 3; t += frame) engine.Frame(frame);
    EXPECT_EQ(receiver.Methods(), (std::vector<std::string>{"CheckForHit", "Ready"}));
    EXPECT_TRUE(a.IsInState("Idle"));
  }
}

TEST(AnimatorFrames, EventAndEndComeInTheFrameThatReachesThem) {
  // 0.1 and 0.4 are not exact as floats, nor are sums of frame times.
  const struct {
    double frame;
    std::uint64_t eventFrames, endFrames;
  } cases[] = {{1.0 / 60, 6, 24}, {0.02, 5, 20}, {0.05, 2, 8}};
  // The expected numbers are the clip times divided by the frame length: 0.1 s is 6 frames of 1/60
  // s and 0.4 s is 24. A sum of frame times that falls a hair short must still count as reached,
  // or the event would slip into the next frame.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    Engine engine(testsupport::QuietOptions());
    GameObject& o = engine.world().CreateObject("Unit");
    AnimTestReceiver& receiver = o.AddComponent<AnimTestReceiver>();
    Animator& a = o.AddComponent<Animator>();
    a.controller = FighterController();
    a.SetTrigger("Punch2");
    std::vector<std::uint64_t> frames;
    // The frame number is read inside the event call, so it belongs to the frame that fired the
    // event.
    receiver.after = [&](const std::string&) { frames.push_back(Time::frameCount()); };
    std::uint64_t idleFrame = 0;
    // Zero stands for "not idle yet". The trigger set above is taken within the first frame, so
    // the first sight of "Idle" means the punch has ended. Forty frames leave room beyond the
    // longest case of 24.
    for (int i = 0; i < 40 && !idleFrame; ++i) {
      engine.Frame(c.frame);
      if (a.IsInState("Idle")) idleFrame = Time::frameCount();
    }
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{c.eventFrames}));
    EXPECT_EQ(idleFrame, c.endFrames);
  }
}

TEST_F(AnimatorFixture, TimeScaleZeroFreezesTheClip) {
  Animator& a = MakeAnimator(FighterController());
  a.SetTrigger("Punch1");
  engine_.Advance(0.1);
  const double clipTime = a.StateTime();
  Time::SetTimeScale(0);
  engine_.Advance(2);
  EXPECT_EQ(a.StateTime(), clipTime);
  EXPECT_EQ(receiver().Count("CheckForHit"), 0);
  Time::SetTimeScale(1);
  // The clip goes on from 0.1 s to about 0.25 s, past the hit at 0.2 s but short of the end at 0.5
  // s. Had the frozen 2 s counted, the punch would be long over.
  engine_.Advance(0.15);
  EXPECT_EQ(receiver().Count("CheckForHit"), 1);
  EXPECT_TRUE(a.IsInState("Punch1"));
}

TEST_F(AnimatorFixture, SpeedScalesTheClip) {
  Animator& a = MakeAnimator(FighterController());
  a.speed = 2;
  a.SetTrigger("Punch1");
  engine_.Advance(0.27);  // 0.54 s of clip time: ended
  EXPECT_EQ(receiver().Methods(), (std::vector<std::string>{"CheckForHit", "Ready"}));
  EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorFixture, BoolSelectsTheStateAndHoldingItDoesNotRestartIt) {
  // A page part with an "In" flag: shown and hidden clips.
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Out", 0.3f);
  // An event at time 0 fires on entering the state, so counting "Shown" counts the entries.
  c->AddState("In", 0.3f).Event(0, "Shown");
  // Each transition names the state it leaves, so a flag that stays set has nothing more to
  // trigger once its state is reached.
  c->OnBool("In", true, "In", "Out").OnBool("In", false, "Out", "In");
  Animator& a = MakeAnimator(c);
  engine_.Advance(0.5);
  EXPECT_TRUE(a.IsInState("Out"));
  a.SetBool("In", true);
  engine_.Advance(1);
  EXPECT_TRUE(a.IsInState("In"));
  EXPECT_EQ(receiver().Count("Shown"), 1);
  // The clip lasts 0.3 s, does not loop and names no next state, so after 1 s the animator rests
  // on its end with the normalized time held at 1.
  EXPECT_TRUE(a.IsAtEnd());
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 1);
  a.SetBool("In", false);
  engine_.Frame();
  EXPECT_TRUE(a.IsInState("Out"));
  a.SetBool("In", true);
  engine_.Frame();
  EXPECT_TRUE(a.IsInState("In"));
  EXPECT_EQ(receiver().Count("Shown"), 2);
}

TEST_F(AnimatorFixture, AnyStateBoolTransitionDoesNotRestartItsOwnState) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Dark", 1, true);
  c->AddState("Lit", 1, true);
  c->OnBool("Light", true, "Lit");
  Animator& a = MakeAnimator(c);
  a.SetBool("Light", true);
  engine_.Advance(0.5);
  EXPECT_TRUE(a.IsInState("Lit"));
  // If the held bool entered "Lit" again each frame, the state time would stay near zero instead
  // of reaching 0.5 s.
  EXPECT_NEAR(a.StateTime(), 0.5, Engine::kHeadlessFrame);
}

// The menu camera: the intro chosen by "Menu" or "Com" plays once the
// animator is enabled and reports its end once.
TEST(AnimatorIntro, DisabledAnimatorWaitsUntilEnabled) {
  const struct {
    const char* flag;
    double intro;
  } cases[] = {{"Menu", 1.5}, {"Com", 1.0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.flag);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Wait", 1, true);
    c->AddState("MenuIntro", 1.5f).AtEnd("CameraFinish").Then("Done");
    c->AddState("ComIntro", 1.0f).AtEnd("CameraFinish").Then("Done");
    c->AddState("Done", 1, true);
    c->OnBool("Menu", true, "MenuIntro", "Wait").OnBool("Com", true, "ComIntro", "Wait");

    Engine engine(testsupport::QuietOptions());
    // Pointers are used because the objects are made inside the batch's scope below but are needed
    // after it.
    AnimTestReceiver* receiverPtr = nullptr;
    Animator* animator = nullptr;
    {
      World::Batch scene(engine.world());  // as a scene builds it: disabled from the start
      GameObject& camera = engine.world().CreateObject("Camera");
      receiverPtr = &camera.AddComponent<AnimTestReceiver>();
      animator = &camera.AddComponent<Animator>();
      animator->controller = c;
      animator->SetEnabled(false);
    }
    AnimTestReceiver& receiver = *receiverPtr;
    Animator& a = *animator;
    // Parameters can be set while the animator is off. The flag is kept, and it picks the intro
    // once the animator is enabled.
    a.SetBool(row.flag, true);
    engine.Advance(3);
    EXPECT_EQ(receiver.Count("CameraFinish"), 0);
    // The animator has been off from the start, so no state has been entered, not even "Wait".
    EXPECT_EQ(a.CurrentStateName(), "");

    a.SetEnabled(true);
    // Stops 0.1 s before the intro's end; the next 0.2 s step then passes the end by the same
    // amount.
    engine.Advance(row.intro - 0.1);
    EXPECT_EQ(receiver.Count("CameraFinish"), 0);
    engine.Advance(0.2);
    EXPECT_EQ(receiver.Count("CameraFinish"), 1);
    a.SetEnabled(true);  // a claim during or after the intro changes nothing
    engine.Advance(3);
    EXPECT_EQ(receiver.Count("CameraFinish"), 1);
    EXPECT_TRUE(a.IsInState("Done"));
  }
}

TEST_F(AnimatorFixture, EnablingAgainStartsOverUnlessTheStateIsKept) {
  Animator& a = MakeAnimator(FighterController());
  a.SetTrigger("Punch1");
  engine_.Advance(0.1);
  a.SetEnabled(false);
  a.SetEnabled(true);
  // No frame runs between switching off and on, so it is the enabling itself that returns to the
  // first state. With `keepStateOnDisable` set, the same steps leave the punch playing.
  EXPECT_TRUE(a.IsInState("Idle"));
  a.keepStateOnDisable = true;
  a.SetTrigger("Punch1");
  engine_.Advance(0.1);
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_TRUE(a.IsInState("Punch1"));
}

TEST_F(AnimatorFixture, TriggerWaitsForATransitionThatTakesItOrIsReset) {
  auto c = FighterController();
  c->AddState("Busy", 0.3f).Then("Idle");
  // Drops the transitions that start from any state, which would interrupt "Busy" at once. What is
  // left leaves from idle only, so the trigger has to wait.
  c->transitions.clear();
  c->OnTrigger("Punch1", "Punch1", "Idle");  // only from idle
  Animator& a = MakeAnimator(c);
  a.Play("Busy");
  a.SetTrigger("Punch1");
  // "Busy" lasts 0.3 s: at 0.2 s the trigger is still pending, and at 0.4 s the clip has ended and
  // idle has passed the trigger on.
  engine_.Advance(0.2);
  EXPECT_TRUE(a.IsInState("Busy"));
  EXPECT_TRUE(a.IsTriggerSet("Punch1"));
  engine_.Advance(0.2);  // back to idle, then the waiting trigger
  EXPECT_TRUE(a.IsInState("Punch1"));

  // Lets the 0.5 s punch finish so that the second half starts from idle.
  engine_.Advance(1);
  a.Play("Busy");
  a.SetTrigger("Punch1");
  a.ResetTrigger("Punch1");
  engine_.Advance(1);
  EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorFixture, TriggerRestartsTheStateItIsIn) {
  Animator& a = MakeAnimator(FighterController());
  a.SetTrigger("Punch2");
  engine_.Advance(0.2);
  EXPECT_EQ(receiver().Count("CheckForHit"), 1);
  a.SetTrigger("Punch2");
  engine_.Frame();
  EXPECT_TRUE(a.IsInState("Punch2"));
  // The state is the same as before the trigger, so only the small clip time shows that it began
  // again. The hit at 0.1 s can then fire a second time.
  EXPECT_LT(a.StateTime(), 0.02);
  engine_.Advance(0.2);
  EXPECT_EQ(receiver().Count("CheckForHit"), 2);
}

TEST_F(AnimatorFixture, LoopingClipFiresItsEventsOncePerLoop) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Walk", 0.5f, true).Event(0.25f, "FootStep");
  Animator& a = MakeAnimator(c);
  engine_.Advance(2.1);
  // The steps fall at 0.25, 0.75, 1.25 and 1.75 s; the next would come at 2.25 s.
  EXPECT_EQ(receiver().Count("FootStep"), 4);
  // For a looping clip the normalized time keeps counting whole loops: 2.1 s over a 0.5 s clip
  // gives 4.2.
  EXPECT_NEAR(a.NormalizedTime(), 4.2, 0.05);
}

TEST_F(AnimatorFixture, EndOfClipCarriesTheRestOfTheFrameOn) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Wind", 0.1f).Then("Swing");
  c->AddState("Swing", 0.3f).Event(0.05f, "CheckForHit");
  Animator& a = MakeAnimator(c);
  // One frame covers both clips. "Wind" uses 0.1 s and the other 0.1 s goes to "Swing", which
  // takes it past its event at 0.05 s. Dropping the remainder would delay each chained clip by
  // part of a frame.
  engine_.Frame(0.2);
  EXPECT_TRUE(a.IsInState("Swing"));
  EXPECT_NEAR(a.StateTime(), 0.1, 1e-6);
  EXPECT_EQ(receiver().Count("CheckForHit"), 1);
}

TEST_F(AnimatorFixture, EventArgumentsAndReceivers) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Act", 1).Event(0.1f, "Take", 3).Event(0.2f, "Shown", "ignored");
  Animator& a = MakeAnimator(c);
  engine_.Advance(0.5);
  // A method without parameters also answers an event that carries one.
  EXPECT_EQ(receiver().Methods(), (std::vector<std::string>{"Take 3", "Shown"}));

  // Events go to the receiver object when one is set, and nowhere once it is gone.
  GameObject& other = engine_.world().CreateObject("Body");
  AnimTestReceiver& elsewhere = other.AddComponent<AnimTestReceiver>();
  a.eventReceiver = other;
  a.Play("Act");
  engine_.Advance(0.5);
  EXPECT_EQ(elsewhere.Methods(), (std::vector<std::string>{"Take 3", "Shown"}));
  // The two calls are those from before `eventReceiver` was set; the animator's own object no
  // longer hears anything.
  EXPECT_EQ(receiver().calls.size(), 2u);
  engine_.world().Destroy(other);
  // Runs a frame after the destruction before the clip is played again. The events must then reach
  // nobody, without falling back to the animator's own object.
  engine_.Frame();
  a.Play("Act");
  engine_.Advance(0.5);
  EXPECT_EQ(receiver().calls.size(), 2u);
}

TEST_F(AnimatorFixture, ReceiverThatChangesTheStateStopsTheOldClip) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", 1, true);
  // Both events lie at 0.1 s, so they come due together. The first one switches to idle, and the
  // second must not fire for a clip that is no longer playing.
  c->AddState("Punch", 0.5f).Event(0.1f, "Interrupt").Event(0.1f, "CheckForHit").Then("Idle");
  Animator& a = MakeAnimator(c);
  receiver().after = [&](const std::string& method) {
    if (method == "Interrupt") a.Play("Idle");
  };
  a.Play("Punch");
  engine_.Advance(1);
  EXPECT_EQ(receiver().Methods(), (std::vector<std::string>{"Interrupt"}));
  EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorFixture, EndMethodMayChainTheNextAttack) {
  Animator& a = MakeAnimator(FighterController());
  receiver().after = [&](const std::string& method) {
    // The trigger is set while the first punch is reporting its end at 0.5 s. At 0.55 s the second
    // punch is already playing, so a trigger set from the end method is not lost in the return to
    // idle.
    if (method == "Ready") a.SetTrigger("Punch2");
  };
  a.SetTrigger("Punch1");
  engine_.Advance(0.55);
  EXPECT_TRUE(a.IsInState("Punch2"));
  engine_.Advance(0.5);
  // One hit comes from each punch.
  EXPECT_EQ(receiver().Count("CheckForHit"), 2);
  EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorFixture, ParametersKeepTheirKindAndDefault) {
  // Parameters are kept by the animator itself, so they can be set and read with no controller at
  // all.
  Animator& a = MakeAnimator(nullptr);
  EXPECT_FALSE(a.GetBool("isGrounded"));
  EXPECT_EQ(a.GetFloat("MovementSpeed"), 0);
  EXPECT_EQ(a.GetInteger("Direction"), 0);
  a.SetBool("isGrounded", true);
  a.SetFloat("MovementSpeed", 2.5f);
  a.SetInteger("Direction", -1);
  // "Direction" is already an integer here. Setting a trigger of that name must leave the -1 alone
  // and must not make the bool of that name true.
  a.SetTrigger("Direction");  // a trigger is its own kind
  EXPECT_TRUE(a.GetBool("isGrounded"));
  EXPECT_EQ(a.GetFloat("MovementSpeed"), 2.5f);
  EXPECT_EQ(a.GetInteger("Direction"), -1);
  EXPECT_TRUE(a.IsTriggerSet("Direction"));
  EXPECT_FALSE(a.GetBool("Direction"));
  engine_.Advance(0.5);  // no controller: nothing to play, nothing breaks
  EXPECT_EQ(a.CurrentStateName(), "");
}

TEST_F(AnimatorFixture, NumberConditionsAndUnknownStates) {
  auto c = WalkingController();
  // The target state does not exist. Once "Mode" is 2 the condition holds, and the animator must
  // stay where it is, just as it must when Play is given an unknown name.
  c->AddTransition({"", "Nowhere", {{AnimatorCondition::Kind::IntEquals, "Mode", 2}}});
  Animator& a = MakeAnimator(c);
  a.SetFloat("MovementSpeed", 3);
  engine_.Frame();
  EXPECT_TRUE(a.IsInState("Walk"));
  a.SetFloat("MovementSpeed", 0);
  engine_.Frame();
  EXPECT_TRUE(a.IsInState("Idle"));
  a.SetInteger("Mode", 2);
  a.Play("Missing");
  engine_.Advance(0.5);
  EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorFixture, ReachableByNameThroughTheClassDatabase) {
  Animator& a = MakeAnimator(FighterController());
  // The class database takes arguments as Values, so the trigger's name is wrapped instead of
  // passed as a string.
  const Value args[] = {Value("Punch1")};
  ASSERT_TRUE(ClassDB::Get().Call(a, "SetTrigger", args, nullptr, nullptr));
  engine_.Frame();
  Value state;
  ASSERT_TRUE(ClassDB::Get().FindField("Animator", "currentState"));
  state = ClassDB::Get().FindField("Animator", "currentState")->get(&a);
  EXPECT_EQ(state.As<std::string>(), "Punch1");
}

TEST_F(AnimatorFixture, ConditionsChangedAfterPlayingTestTheirNewParameters) {
  // The controller remembers which parameter each condition tests; a
  // condition renamed, or moved by a transition put before it, must not go
  // on testing the old one.
  auto c = WalkingController();
  // The test keeps its own pointer to the controller, so its later edits reach the one the
  // animator is using.
  Animator& a = MakeAnimator(c);
  a.SetFloat("MovementSpeed", 1);
  engine_.Frame();
  engine_.Frame();  // in "Walk", the way back has been tested too
  ASSERT_TRUE(a.IsInState("Walk"));

  // A float that was never set reads as 0, which is below 0.1, so the way back to idle opens
  // although "MovementSpeed" is still 1.
  c->transitions[1].conditions[0].parameter = "Pace";  // never set: below the threshold
  engine_.Frame();
  EXPECT_TRUE(a.IsInState("Idle"));

  // Every condition gets the next number: "MovementSpeed" is now the second.
  c->transitions.insert(c->transitions.begin(), {"Idle", "Walk", {{AnimatorCondition::Kind::BoolTrue, "Run"}}});
  // The new transition tests "Run", which nobody set, so it does not fire. The walk must come from
  // the old transition, now at index 1, still testing "MovementSpeed" at 1. A remembered "Run" in
  // its place would leave the animator in idle.
  engine_.Frame();
  EXPECT_TRUE(a.IsInState("Walk"));
}

TEST_F(AnimatorFixture, ParametersByIdAndByNameAreTheSame) {
  Animator& a = MakeAnimator(FighterController());
  const Animator::ParameterId punch = AnimatorParameters::IdOf("Punch1");
  const Animator::ParameterId speed = AnimatorParameters::IdOf("MovementSpeed");
  a.SetTriggerById(punch);
  // Set by id and read by name; the frame below then takes the trigger, and its reset is read by
  // id again.
  EXPECT_TRUE(a.IsTriggerSet("Punch1"));
  a.SetFloat("MovementSpeed", 2.5f);
  EXPECT_EQ(a.GetFloatById(speed), 2.5f);
  EXPECT_FALSE(a.GetBoolById(speed));  // each kind its own set, by id too
  a.SetBoolById(AnimatorParameters::kNone, true);  // sets nothing
  EXPECT_FALSE(a.GetBoolById(AnimatorParameters::kNone));
  engine_.Frame();
  EXPECT_TRUE(a.IsInState("Punch1"));
  EXPECT_FALSE(a.IsTriggerSetById(punch));
}

// A looping clip with an event at its very start.
std::shared_ptr<AnimatorController> EventAtStartController() {
  auto c = std::make_shared<AnimatorController>();
  // Being at time 0, the event fires in the first frame that ticks the animator, which lets a test
  // act in the middle of the walk over all animators.
  c->AddState("Loop", 1, true).Event(0, "Interrupt");
  return c;
}

// `count` units, each an animator playing that clip with a receiver of its events.
struct EventUnits {
  // The same index in both lists means the same unit. The world owns the objects, so a pointer
  // must not be used once its unit is destroyed.
  std::vector<Animator*> animators;
  std::vector<AnimTestReceiver*> receivers;
};
EventUnits MakeEventUnits(Engine& engine, int count) {
  EventUnits units;
  for (int i = 0; i < count; ++i) {
    GameObject& o = engine.world().CreateObject("Unit" + std::to_string(i));
    units.receivers.push_back(&o.AddComponent<AnimTestReceiver>());
    units.animators.push_back(&o.AddComponent<Animator>());
    units.animators.back()->controller = EventAtStartController();
  }
  return units;
}

TEST(AnimatorWalk, AFrameTicksTheAnimatorsThatWereOnWhenItBegan) {
  // The first animator's event turns the second off and a new one on: the
  // frame skips the second, does not tick the new one yet, and still ticks
  // the one after them all.
  Engine engine(testsupport::QuietOptions());
  EventUnits units = MakeEventUnits(engine, 3);
  std::vector<Animator*>& animators = units.animators;
  std::vector<AnimTestReceiver*>& receivers = units.receivers;
  GameObject& late = engine.world().CreateObject("Late");
  Animator& lateAnimator = late.AddComponent<Animator>();
  lateAnimator.controller = EventAtStartController();
  // Switched off before the first frame, so the event below is what turns it on.
  lateAnimator.SetEnabled(false);
  // Limits the switching to the first event, so a later one cannot turn the second animator off or
  // the late one on again.
  bool done = false;
  receivers[0]->after = [&](const std::string&) {
    if (done) return;
    done = true;
    animators[1]->SetEnabled(false);
    lateAnimator.SetEnabled(true);
  };
  engine.Frame();
  EXPECT_GT(animators[0]->StateTime(), 0);
  EXPECT_EQ(receivers[1]->calls.size(), 0u);
  EXPECT_EQ(receivers[2]->calls.size(), 1u);
  EXPECT_GT(animators[2]->StateTime(), 0);
  // It is enabled by now but was not on when the frame began, so its clip time is still zero. The
  // next frame ticks it as usual.
  EXPECT_EQ(lateAnimator.StateTime(), 0);
  engine.Frame();
  EXPECT_GT(lateAnimator.StateTime(), 0);
  EXPECT_EQ(receivers[1]->calls.size(), 0u);
}

TEST(AnimatorWalk, OneTurnedOffAndOnAgainInTheFrameStillPlaysAndGoneOnesAreLeftOut) {
  Engine engine(testsupport::QuietOptions());
  EventUnits units = MakeEventUnits(engine, 4);
  std::vector<Animator*>& animators = units.animators;
  std::vector<AnimTestReceiver*>& receivers = units.receivers;
  receivers[0]->after = [&](const std::string&) {
    animators[1]->SetEnabled(false);
    animators[1]->SetEnabled(true);
  };
  engine.Frame();
  // One call and not two: switching off and on again within the frame neither loses the unit its
  // turn nor gives it a second one.
  EXPECT_EQ(receivers[1]->calls.size(), 1u);
  EXPECT_GT(animators[1]->StateTime(), 0);

  // Destroyed animators leave the list before they go; the others play on.
  receivers[0]->after = nullptr;
  // Two ways to go are covered: here the animator component alone is destroyed, and below a whole
  // object with its animator.
  engine.world().Destroy(*animators[1]);
  engine.world().Destroy(animators[2]->gameObject());
  engine.Frame();
  const double before = animators[3]->StateTime();
  engine.Advance(0.5);
  EXPECT_GT(animators[3]->StateTime(), before);
  // Both survivors started in the same frame, so the time noted for the last one serves for the
  // first too. The whole run stays under the 1 s loop.
  EXPECT_GT(animators[0]->StateTime(), before);
}

}  // namespace
}  // namespace zx
