// The driver's reach into components: addressing, calls, fields as shown, presses.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/driver/ValuePresenter.h"
#include "platform/ui/Text.h"
#include "tests/platform/driver/DriverFixture.h"
#include "tests/platform/driver/DriverProbe.h"

namespace zx::drivertest {
namespace {

using DriverMembers = DriverFixture;

// Runs with no scene loaded, so a bare class, a path and a tag all come back as absent. Twice and
// awakened need no instance and still work, but only when no object address is given: a named
// object has to exist even for a static member.
TEST_F(DriverMembers, WithoutTheSceneComponentsAreAbsentButStaticMembersWork) {
  // The counter is static and outlives a single test, so the expected value is read here instead
  // of being written as a number.
  const int awakened = DriverProbe::awakened;
  ExpectReplies({{"call DriverProbe Bump", "{\"absent\":\"DriverProbe\"}"},
                 {"get DriverProbe count", "{\"absent\":\"DriverProbe\"}"},
                 {"get DriverCrate weight", "{\"absent\":\"DriverCrate\"}"},
                 {"get CrateA:DriverCrate weight", "{\"absent\":\"CrateA:DriverCrate\"}"},
                 {"get #Loot:DriverCrate weight", "{\"absent\":\"#Loot:DriverCrate\"}"},
                 {"call DriverProbe Twice 21", "42"},
                 // A static member still needs the object its address names.
                 {"call a/b/c/d:DriverProbe Twice 21", "{\"absent\":\"a/b/c/d:DriverProbe\"}"},
                 {"call #Nobody:DriverProbe Twice 21", "{\"absent\":\"#Nobody:DriverProbe\"}"},
                 {"get a/b:DriverProbe awakened", "{\"absent\":\"a/b:DriverProbe\"}"},
                 {"call a/b/c/d:GameData GetCoins", "{\"absent\":\"a/b/c/d:GameData\"}"}});
  EXPECT_EQ(Run("get DriverProbe awakened"), std::to_string(awakened));
  EXPECT_EQ(Run("set DriverProbe awakened 40"), "null");
  EXPECT_EQ(DriverProbe::awakened, 40);
  // An absent reply is an ordinary answer and does not mark the driver as having failed.
  EXPECT_FALSE(driver_.HadError());
}

// Bump succeeds first, which shows that the probe was reachable before it destroyed its own
// object. Destruction waits for the end of a frame, so the absent reply is only expected after one
// frame has run.
TEST_F(DriverMembers, TheInstanceIsAbsentOnceItsObjectIsDestroyed) {
  LoadScene();
  EXPECT_EQ(Run("call DriverProbe Bump"), "null");
  EXPECT_EQ(Run("call DriverProbe DropObject Probe"), "null");
  EXPECT_EQ(Run("frames 1"), "null");
  EXPECT_EQ(Run("get DriverProbe count"), "{\"absent\":\"DriverProbe\"}");
}

// The count carries through the lines: Add 5 gives 5, Add 1 2 gives 5 + 3 = 8, Bump gives 9, and
// clicking Menu/Play runs its Bump listener for 10. The refused Button Click in between changes
// nothing. Its five candidates leave out Gone, whose object is inactive, but include Quiet, where
// only the component is disabled.
TEST_F(DriverMembers, CallsPickTheOverloadByArgumentCountAndShowTheResult) {
  LoadScene();
  ExpectReplies({{"call DriverProbe Add 5", "5"},
                 {"call DriverProbe Add 1 2", "8"},
                 {"call DriverProbe Bump", "null"},
                 {"get DriverProbe count", "9"},
                 {"call DriverProbe Greet \"Ann Lee\"", "\"Hello, Ann Lee\""},
                 {"call DriverProbe Greet 7", "\"Hello, 7\""},
                 {"call Button Click",
                  "{\"error\":\"5 live Button components (on Menu/Play, Menu/Locked, Menu/Quiet, "
                  "Left/Ok, Right/Ok); address one as OBJECT:Button\"}"},
                 {"call Menu/Play:Button Click", "true"},
                 {"get DriverProbe count", "10"}});
}

// Probe has no parent, so its position equals its localPosition, and writing one is visible
// through the other. Writing through #Loot and reading through CrateB shows that both addresses
// reach the same component.
TEST_F(DriverMembers, ObjectAndTagAddressesFindTheComponentOnThatObject) {
  LoadScene();
  ExpectReplies({{"get CrateB:DriverCrate weight", "2"},
                 // Inactive objects are found when no active one matches.
                 {"get CrateC:DriverCrate weight", "3"},
                 // The first active object with the tag: CrateC comes first but is inactive.
                 {"get #Loot:DriverCrate weight", "2"},
                 {"get #Probed:DriverProbe count", "0"},
                 {"get Panel/Caption:Text text", "\"Hello there\""},
                 {"get Probe:Transform position", "[1.0,2.5,0.1]"},
                 {"set Probe:Transform position [0, -1, 0.5]", "null"},
                 {"get Probe:Transform localPosition", "[0.0,-1.0,0.5]"},
                 {"set #Loot:DriverCrate weight 20", "null"},
                 {"get CrateB:DriverCrate weight", "20"},
                 {"get Nobody:DriverCrate weight", "{\"absent\":\"Nobody:DriverCrate\"}"},
                 {"get #NoSuchTag:DriverCrate weight", "{\"absent\":\"#NoSuchTag:DriverCrate\"}"}});
}

// The expected values come from how the scene wires the probe. target is the inactive Hidden,
// watched holds Probe and Hidden, favourite is the active CrateA, and missing is never assigned,
// so it shows as null. A component reference shows its content: the caption its text, the picture
// its sprite, the bar its fill amount.
TEST_F(DriverMembers, FieldsShowAsThePlayerWouldReadThem) {
  LoadScene();
  ExpectReplies({{"get DriverProbe mood", "\"Calm\""},
                 {"get DriverProbe ratio", "0.1"},
                 {"get DriverProbe label", "\"probe\""},
                 {"get DriverProbe offset", "[1.0,2.5,-0.1]"},
                 {"get DriverProbe numbers", "[1,2,3]"},
                 // Objects as whether they are active; components as what they show.
                 {"get DriverProbe target", "false"},
                 {"get DriverProbe watched", "[true,false]"},
                 {"get DriverProbe caption", "\"Hello there\""},
                 {"get DriverProbe picture", "\"coin\""},
                 {"get DriverProbe bar", "0.25"},
                 {"get DriverProbe favourite", "true"},
                 {"get DriverProbe missing", "null"},
                 {"get Menu/Locked:Button interactable", "false"},
                 {"get DriverProbe doubled", "0"}});
}

// Each set is checked by a get, so the written form and the shown form must agree: the 4 in offset
// comes back as 4.0. An empty list replaces the three default numbers. doubled has no storage of
// its own and follows count, so 12 reads as 24.
TEST_F(DriverMembers, SetFieldsReadBackTheSame) {
  LoadScene();
  ExpectReplies({{"set DriverProbe mood Angry", "null"},
                 {"get DriverProbe mood", "\"Angry\""},
                 {"set DriverProbe ratio 0.3", "null"},
                 {"get DriverProbe ratio", "0.3"},
                 {"set DriverProbe label \"two words\"", "null"},
                 {"get DriverProbe label", "\"two words\""},
                 {"set DriverProbe offset [4, 5.5, 6]", "null"},
                 {"get DriverProbe offset", "[4.0,5.5,6.0]"},
                 {"set DriverProbe numbers []", "null"},
                 {"get DriverProbe numbers", "[]"},
                 {"set DriverProbe count 12", "null"},
                 {"get DriverProbe doubled", "24"}});
}

TEST_F(DriverMembers, HandlesToDestroyedObjectsShowAsFalseAndDeadFieldsAsNull) {
  LoadScene();
  // The ids are taken while both objects exist, because after the frame CrateA can no longer be
  // looked up by name.
  const ObjectId crate = engine().world().Find("CrateA")->id();
  const ComponentId caption = engine().world().Find("Caption")->GetComponent<Text>()->id();
  // DropObject also moves target from the inactive Hidden to CrateA, which is why target reads
  // true until the frame ends and false afterwards.
  EXPECT_EQ(Run("call DriverProbe DropObject CrateA"), "null");
  EXPECT_EQ(Run("get DriverProbe target"), "true");  // destroyed only at the end of the frame
  EXPECT_EQ(Run("frames 1"), "null");
  // The id of the destroyed crate shows as false, while the caption, which still lives, shows its
  // text.
  EXPECT_EQ(ValuePresenter::Present(Value(crate)), false);
  EXPECT_EQ(ValuePresenter::Present(Value(caption)), "Hello there");
  // A field's reference to something destroyed reads as "not active".
  EXPECT_EQ(Run("get DriverProbe target"), "false");
  // favourite still refers to CrateA, so it turns from true to false without being written.
  EXPECT_EQ(Run("get DriverProbe favourite"), "false");
  // The inactive CrateC is listed too, ahead of CrateB because the scene creates it first.
  EXPECT_EQ(Run("list DriverCrate"), "[\"CrateC\",\"CrateB\"]");
}

// The list gives bare object names, not paths, so the two Ok buttons look alike. Inactive objects
// count, which brings in Hidden and Gone. Health carries a FillBar and is found under Image.
TEST_F(DriverMembers, ListNamesTheObjectsCarryingAClassInSceneOrder) {
  LoadScene();
  ExpectReplies({{"list DriverLamp", "[\"Hidden\"]"},
                 {"list Button", "[\"Play\",\"Locked\",\"Gone\",\"Quiet\",\"Ok\",\"Ok\"]"},
                 // Registered base classes count: Image covers the fill bar.
                 {"list Image", "[\"Icon\",\"Health\"]"}});
}

// Play bumps the count to 1, Left/Ok adds 10 for 11, and Menu/Play bumps it to 12. Right/Ok would
// add 100, so a press that reached the wrong Ok would show in the total.
TEST_F(DriverMembers, PressClicksTheOneActiveButtonOfThatName) {
  LoadScene();
  ExpectReplies({{"press Play", "null"},
                 {"get DriverProbe count", "1"},
                 {"count click Menu/Play", "1"},
                 {"press Left/Ok", "null"},
                 {"get DriverProbe count", "11"},
                 {"press Menu/Play", "null"},
                 {"get DriverProbe count", "12"}});
  // Each line is refused for its own reason. Gone sits on an inactive object and Quiet is a
  // disabled component, yet both are reported as not active.
  const struct {
    const char* line;
    const char* error;
  } refused[] = {
      {"press Locked", "press: the button Locked is not interactable"},
      {"press Gone", "press: the button Gone is not active"},
      {"press Quiet", "press: the button Quiet is not active"},
      {"press Ok", "press: 2 active buttons match Ok; name one by its path, such as Left/Ok"},
      {"press Probe", "press: Probe has no button"},
      {"press Nowhere", "press: no object Nowhere"},
  };
  for (const auto& c : refused) EXPECT_EQ(ErrorOf(c.line), c.error) << c.line;
  // The refused presses ran no listener, so the count is still 12, and none was recorded as a
  // click on Locked.
  EXPECT_EQ(Run("get DriverProbe count"), "12");
  EXPECT_EQ(Run("count click Menu/Locked"), "0");
}

}  // namespace
}  // namespace zx::drivertest
