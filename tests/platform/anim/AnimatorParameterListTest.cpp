// An animator's flat parameter list against a map of the same operations,
// across the boundary where the entries kept in the list itself run out.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>

#include "platform/anim/AnimatorParameterList.h"
#include "platform/anim/AnimatorParameters.h"

namespace zx {
namespace {

using Kind = AnimatorParameterList::Kind;

TEST(AnimatorParameterList, AgreesWithAMapThroughSetsAndErases) {
  std::mt19937 random(7);
  AnimatorParameterList list;
  AnimatorParameterList::Rest rest;
  std::map<std::pair<AnimatorParameters::Id, Kind>, std::uint32_t> model;
  // Few ids and kinds, so keys are set again, erased and set anew often,
  // while the list grows well past its inline entries and shrinks back.
  for (int step = 0; step < 20000; ++step) {
    const auto id = static_cast<AnimatorParameters::Id>(random() % 9);
    const auto kind = static_cast<Kind>(random() % 4);
    const std::uint32_t bits = random() % 3;
    if (random() % 3 == 0) {
      list.Erase(id, kind, rest);
      model.erase({id, kind});
    } else {
      list.Set(id, kind, bits, rest);
      model[{id, kind}] = bits;
    }
    bool anyTrigger = false;
    for (AnimatorParameters::Id probe = 0; probe < 9; ++probe)
      for (int k = 0; k < 4; ++k) {
        const auto it = model.find({probe, static_cast<Kind>(k)});
        ASSERT_EQ(list.Has(probe, static_cast<Kind>(k), rest), it != model.end()) << step;
        ASSERT_EQ(list.Get(probe, static_cast<Kind>(k), rest), it == model.end() ? 0u : it->second) << step;
        anyTrigger |= it != model.end() && k == static_cast<int>(Kind::Trigger);
      }
    ASSERT_EQ(list.AnyTrigger(), anyTrigger) << step;
  }
}

TEST(AnimatorParameters, NamesKeepTheirIds) {
  const AnimatorParameters::Id speed = AnimatorParameters::IdOf("ParameterListTestSpeed");
  EXPECT_EQ(AnimatorParameters::IdOf("ParameterListTestSpeed"), speed);
  EXPECT_EQ(AnimatorParameters::Find("ParameterListTestSpeed"), speed);
  EXPECT_EQ(AnimatorParameters::NameOf(speed), "ParameterListTestSpeed");
  EXPECT_NE(AnimatorParameters::IdOf("ParameterListTestJump"), speed);
  // Asking for a name that was never set gives it no id.
  EXPECT_EQ(AnimatorParameters::Find("ParameterListTestNeverSet"), AnimatorParameters::kNone);
  EXPECT_EQ(AnimatorParameters::Find("ParameterListTestNeverSet"), AnimatorParameters::kNone);
  EXPECT_EQ(AnimatorParameters::NameOf(AnimatorParameters::kNone), "");
}

}  // namespace
}  // namespace zx
