/*
 * Drives the static Pointer through frames and checks its state: BeginFrame clears the down and up
 * edges, while the held state and position carry over.
 */
#include "platform/input/Pointer.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

class PointerTest : public ::testing::Test {
protected:
  // The state is shared by the whole process, so it is reset on both sides of a test to keep a
  // held button from leaking into the next one.
  void SetUp() override { Pointer::Reset(); }
  void TearDown() override { Pointer::Reset(); }
};

TEST_F(PointerTest, APressIsNewForOneFrameAndHeldUntilReleased) {
  Pointer::BeginFrame();
  Pointer::MoveTo(-100, 50);
  Pointer::Press();
  EXPECT_TRUE(Pointer::wentDown());
  EXPECT_TRUE(Pointer::held());
  EXPECT_EQ(Pointer::x(), -100);
  EXPECT_EQ(Pointer::y(), 50);

  Pointer::BeginFrame();
  EXPECT_FALSE(Pointer::wentDown());
  EXPECT_TRUE(Pointer::held());
  Pointer::Press();  // a second button-down while held is no new press
  EXPECT_FALSE(Pointer::wentDown());

  Pointer::Release();
  EXPECT_TRUE(Pointer::wentUp());
  EXPECT_FALSE(Pointer::held());
  Pointer::BeginFrame();
  EXPECT_FALSE(Pointer::wentUp());
  EXPECT_EQ(Pointer::x(), -100);  // the position stays where it was last seen
}

TEST_F(PointerTest, ATapWithinOneFrameStillCountsAsDownAndUp) {
  Pointer::BeginFrame();
  Pointer::Press();
  // Release ends the hold but leaves wentDown set, so a quick tap is not lost to code that looks
  // once a frame.
  Pointer::Release();
  EXPECT_TRUE(Pointer::wentDown());
  EXPECT_TRUE(Pointer::wentUp());
  EXPECT_FALSE(Pointer::held());
}

TEST_F(PointerTest, AReleaseWithoutAPressIsNoRelease) {
  Pointer::Release();
  EXPECT_FALSE(Pointer::wentUp());
}

}  // namespace
}  // namespace zx
