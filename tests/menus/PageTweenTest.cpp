/*
 * Checks how a page of tweened parts is brought in and taken out, by stepping a headless engine
 * and reading where the parts end up. The fixture builds an inactive root with a PageTween on it;
 * a test adds part records, calls TweenPage or DeTweenPage, and advances the clock past the delays
 * and durations it chose. Entrances end at the local origin or at full scale, exits at an
 * off-screen point or at zero scale, while animator parts just have a flag switched. The last test
 * reads and writes the same records through the class database instead of the struct.
 */
#include "menus/PageTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {

// A page with parts under one root, built in a fresh engine.
class PageTweenTest : public ::testing::Test {
protected:
  // The root starts inactive so that a test can tell whether TweenPage switched it on. `page_`
  // points into the engine's world and is valid as long as `engine_` lives.
  PageTweenTest() : engine_(std::make_unique<zx::Engine>()) {
    zx::GameObject& root = engine_->world().CreateObject("Page");
    page_ = &root.AddComponent<PageTween>();
    root.SetActive(false);
  }

  // A part of the page, parked at its exit.
  TweenComponentDetail& AddPart(TweenComponentDetail part) {
    // The name takes the list's size before the record is added, so the parts are called Part0,
    // Part1 and so on. The object becomes a child of the page, which makes its local position
    // relative to the page's root.
    zx::GameObject& object = engine_->world().CreateObject("Part" + std::to_string(page_->tweeContents.size()),
                                                           &page_->gameObject());
    part.tweenObj = object;
    page_->tweeContents.push_back(part);
    // The reference points into the vector, so the next AddPart may leave it dangling. Tests that
    // hold on to it add a single part.
    return page_->tweeContents.back();
  }
  static TweenComponentDetail Slide(TweenDirection side, float time, float inDelay = 0, float outDelay = 0) {
    TweenComponentDetail d;
    d.tweenType = TweenType::moveTo;
    d.tweenDirection = side;
    d.time = time;
    d.inDelay = inDelay;
    d.outDelay = outDelay;
    return d;
  }
  // Looks the part up by index at each call, so it keeps working after the vector has grown. The
  // record must have an object.
  zx::Transform& PartTransform(std::size_t i) { return page_->tweeContents[i].tweenObj->transform(); }
  void Advance(double s) { engine_->Advance(s); }

  std::unique_ptr<zx::Engine> engine_;
  PageTween* page_ = nullptr;
};

TEST(TweenComponentDetailDirection, OffScreenPositionBySideAndDistance) {
  struct Case {
    TweenDirection side;
    bool custom;
    float customDistance;
    zx::Vec3 expected;
  };
  const Case cases[] = {
      {TweenDirection::left, false, 0, {-2048, 0, 0}},   {TweenDirection::right, false, 0, {2048, 0, 0}},
      {TweenDirection::up, false, 0, {0, 2048, 0}},      {TweenDirection::down, false, 0, {0, -2048, 0}},
      {TweenDirection::left, true, 900, {-900, 0, 0}},   {TweenDirection::down, true, 900, {0, -900, 0}},
      {TweenDirection::up, false, 900, {0, 2048, 0}},  // a custom distance counts only when asked for
  };
  for (const Case& c : cases) {
    TweenComponentDetail d;
    d.tweenDirection = c.side;
    d.useCustomDirection = c.custom;
    d.customDirection = c.customDistance;
    EXPECT_EQ(d.GetDirection(), c.expected) << static_cast<int>(c.side) << " custom " << c.custom;
  }
}

TEST_F(PageTweenTest, SlidingPartLeavesToItsSideAndComesBackToTheOriginWithZeroDepth) {
  AddPart(Slide(TweenDirection::up, 0.3f));
  // The odd start shows that the exit target is absolute: x and depth are dropped as well, giving
  // (0, 2048, 0) and not an offset from (10, 20, 5).
  PartTransform(0).localPosition = {10, 20, 5};
  page_->DeTweenPage();
  Advance(0.5);
  EXPECT_EQ(PartTransform(0).localPosition, zx::Vec3(0, 2048, 0));
  // Depth is disturbed again because the exit already left it at zero; without this the entrance
  // could leave z alone and still pass.
  PartTransform(0).localPosition.z = 7;
  page_->TweenPage();
  Advance(0.5);
  EXPECT_EQ(PartTransform(0).localPosition, zx::Vec3::Zero());
}

TEST_F(PageTweenTest, MovesEaseInCircularlyAfterTheirDelay) {
  AddPart(Slide(TweenDirection::left, 1.0f, 0.5f));
  PartTransform(0).localPosition = {-1000, 0, 0};
  page_->TweenPage();
  // 0.45 s is just short of the 0.5 s delay, so the part has not moved. The next 0.55 s bring the
  // clock to 1.0 s, which is 0.5 s into a move lasting 1 s.
  Advance(0.45);
  EXPECT_FLOAT_EQ(PartTransform(0).localPosition.x, -1000) << "still waiting out its delay";
  Advance(0.55);  // half-way through the move
  // The circular ease-in covers 1 - sqrt(1 - t * t) of the way. At t = 0.5 that is about 0.134, so
  // x is near -866 where a linear move would be at -500. The part moves at roughly 577 units per
  // second there, so the tolerance of 20 allows about 0.035 s of frame rounding.
  const float covered = 1.0f - std::sqrt(1.0f - 0.25f);
  EXPECT_NEAR(PartTransform(0).localPosition.x, -1000 + 1000 * covered, 20);
}

TEST_F(PageTweenTest, MovesAreLocalWhateverIsLocalHolds) {
  // Shifting the page makes local and world positions differ. A part moved in world space would
  // end its entrance at local (-100, -50, 0) instead of zero.
  page_->gameObject().transform().localPosition = {100, 50, 0};
  for (bool isLocal : {false, true}) {
    TweenComponentDetail part = Slide(TweenDirection::right, 0.2f);
    part.isLocal = isLocal;
    AddPart(part);
  }
  page_->DeTweenPage();
  Advance(0.3);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(PartTransform(i).localPosition, zx::Vec3(2048, 0, 0)) << i;
  page_->TweenPage();
  Advance(0.3);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(PartTransform(i).localPosition, zx::Vec3::Zero()) << i;
    EXPECT_EQ(PartTransform(i).position(), zx::Vec3(100, 50, 0)) << "at its parent's origin";
  }
}

TEST_F(PageTweenTest, ZeroTimeJumpsOnceTheDelayIsOver) {
  AddPart(Slide(TweenDirection::right, 0, 0, 0.4f));
  page_->DeTweenPage();
  // The exit has a delay of 0.4 s and no duration: at 0.3 s the part has not left, and at 0.45 s
  // it is already at its exit with nothing in between.
  Advance(0.3);
  EXPECT_EQ(PartTransform(0).localPosition, zx::Vec3::Zero());
  Advance(0.15);
  EXPECT_EQ(PartTransform(0).localPosition, zx::Vec3(2048, 0, 0));
}

TEST_F(PageTweenTest, ScalingPartGrowsInAndShrinksOut) {
  TweenComponentDetail pop;
  pop.tweenType = TweenType::scaleTo;
  pop.time = 0.2f;
  AddPart(pop);
  PartTransform(0).localScale = zx::Vec3::Zero();
  PartTransform(0).localPosition = {100, 50, 0};
  page_->TweenPage();
  Advance(0.3);
  EXPECT_EQ(PartTransform(0).localScale, zx::Vec3::One());
  EXPECT_EQ(PartTransform(0).localPosition, zx::Vec3(100, 50, 0)) << "a scaling part stays where it is";
  page_->DeTweenPage();
  Advance(0.3);
  EXPECT_EQ(PartTransform(0).localScale, zx::Vec3::Zero());
}

TEST_F(PageTweenTest, PageWithoutPartsIsNotActivated) {
  // The part list is empty, so the root stays as inactive as the fixture made it.
  page_->TweenPage();
  EXPECT_FALSE(page_->gameObject().activeSelf());
}

TEST_F(PageTweenTest, PageWithPartsIsActivatedAndStaysActiveWhenTakenOut) {
  AddPart(Slide(TweenDirection::left, 0.1f));
  page_->TweenPage();
  EXPECT_TRUE(page_->gameObject().activeSelf());
  page_->DeTweenPage();
  Advance(0.3);
  EXPECT_TRUE(page_->gameObject().activeSelf());
  EXPECT_TRUE(page_->tweeContents[0].tweenObj->activeSelf()) << "parts stay active off screen";
}

TEST_F(PageTweenTest, EnableOnTweenActivatesThePartWhenItsEntranceStarts) {
  // The entrance starts 0.5 s after the call. The checks at 0.4 s and 0.6 s lie on either side of
  // that moment.
  TweenComponentDetail& part = AddPart(Slide(TweenDirection::left, 0.2f, 0.5f));
  part.enableOnTween = true;
  part.tweenObj->SetActive(false);
  page_->TweenPage();
  Advance(0.4);
  EXPECT_FALSE(part.tweenObj->activeSelf());
  Advance(0.2);
  EXPECT_TRUE(part.tweenObj->activeSelf());
  page_->DeTweenPage();
  Advance(0.5);
  EXPECT_TRUE(part.tweenObj->activeSelf()) << "taking the page out does not deactivate it";
}

TEST_F(PageTweenTest, EnableOnTweenWithoutDelayActivatesAtOnce) {
  TweenComponentDetail& part = AddPart(Slide(TweenDirection::left, 0.2f));
  part.enableOnTween = true;
  part.tweenObj->SetActive(false);
  page_->TweenPage();
  // There is no Advance before this check, so the activation has to happen inside TweenPage itself
  // and cannot wait for the next frame.
  EXPECT_TRUE(part.tweenObj->activeSelf());
}

TEST_F(PageTweenTest, AnimatorPartSwitchesItsInFlagAtOnceWhateverItsTiming) {
  TweenComponentDetail animated;
  animated.tweenType = TweenType::animator;
  // A duration of 5 s and delays of 3 s would be far from over if they counted, yet the flag is
  // checked right after each call.
  animated.time = 5;
  animated.inDelay = 3;
  animated.outDelay = 3;
  TweenComponentDetail& part = AddPart(animated);
  auto& animator = part.tweenObj->AddComponent<zx::Animator>();
  PartTransform(0).localPosition = {30, 0, 0};
  page_->TweenPage();
  EXPECT_TRUE(animator.GetBool("In"));
  page_->DeTweenPage();
  EXPECT_FALSE(animator.GetBool("In"));
  Advance(0.5);
  EXPECT_EQ(PartTransform(0).localPosition, zx::Vec3(30, 0, 0)) << "an animator part is never moved";
}

TEST_F(PageTweenTest, PartsWithoutObjectsOrAnimatorsAreSkipped) {
  // The broken records come first, so the sliding part at index 2 is reached only if the page goes
  // on past both of them.
  TweenComponentDetail noObject;
  page_->tweeContents.push_back(noObject);
  TweenComponentDetail animated;
  animated.tweenType = TweenType::animator;
  AddPart(animated);  // no Animator on it
  AddPart(Slide(TweenDirection::down, 0));
  page_->TweenPage();
  // Called in the same frame as the entrance, the exit is the later order and decides where the
  // part ends.
  page_->DeTweenPage();
  Advance(0.1);
  EXPECT_EQ(PartTransform(2).localPosition, zx::Vec3(0, -2048, 0));
}

TEST_F(PageTweenTest, EntranceDuringExitEndsShown) {
  AddPart(Slide(TweenDirection::left, 0.4f, 0, 0.1f));
  page_->TweenPage();
  Advance(0.5);
  page_->DeTweenPage();
  // The exit waits 0.1 s and slides for 0.4 s, so after 0.25 s the part is 0.15 s into its slide.
  // The entrance must take over from that unfinished move, or the part could still be pulled off
  // the screen.
  Advance(0.25);
  page_->TweenPage();
  Advance(0.5);
  EXPECT_EQ(PartTransform(0).localPosition, zx::Vec3::Zero());
}

TEST_F(PageTweenTest, RecordsTravelThroughTheClassDatabaseByFieldName) {
  AddPart(Slide(TweenDirection::left, 0.3f));
  const zx::FieldInfo* field = zx::ClassDB::Get().FindField("PageTween", "tweeContents");
  ASSERT_NE(field, nullptr);
  zx::Value list = field->get(page_);
  ASSERT_TRUE(list.Is<std::vector<zx::Value>>());
  // Change one record's side and distance by name and write the list back whole.
  std::vector<zx::Value> records = list.As<std::vector<zx::Value>>();
  // Each record is a list of name and value pairs. This is a copy, so the edited pairs have to be
  // put back into `records` before the list is set.
  std::vector<zx::Value> pairs = records[0].As<std::vector<zx::Value>>();
  for (zx::Value& pair : pairs) {
    // Taken by reference so that the assignments below change the pair itself.
    auto& nameAndValue = std::get<std::vector<zx::Value>>(pair.data);
    const std::string& name = nameAndValue[0].As<std::string>();
    if (name == "tweenDirection") nameAndValue[1] = "down";
    if (name == "useCustomDirection") nameAndValue[1] = true;
    if (name == "customDirection") nameAndValue[1] = 900;
  }
  records[0] = pairs;
  std::string error;
  ASSERT_TRUE(field->set(page_, std::vector<zx::Value>(records), error)) << error;
  EXPECT_EQ(page_->tweeContents[0].GetDirection(), zx::Vec3(0, -900, 0));
  EXPECT_FLOAT_EQ(page_->tweeContents[0].time, 0.3f);
  EXPECT_TRUE(page_->tweeContents[0].tweenObj) << "the part's object survives the round trip";

  // A record with an unknown field name makes the set fail as a whole. The side stays "down" from
  // the earlier write and does not fall back to a default.
  records[0] = std::vector<zx::Value>{std::vector<zx::Value>{"noSuchField", 1}};
  EXPECT_FALSE(field->set(page_, std::vector<zx::Value>(records), error));
  EXPECT_EQ(page_->tweeContents[0].tweenDirection, TweenDirection::down) << "a refused list changes nothing";
}

}  // namespace
