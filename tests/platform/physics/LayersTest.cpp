// The fixed layer table, masks built from names, and unknown names.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Layers.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

TEST(PhysicsLayers, NamesAndNumbersRoundTrip) {
  const struct {
    const char* name;
    int layer;
  } table[] = {{"Default", 0}, {"UI", 5}, {"Player", 8}, {"Enemy", 9}, {"DestroyableObject", 10}, {"Environment", 11}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Layers::NameToLayer(row.name), row.layer);
    EXPECT_EQ(Layers::LayerToName(row.layer), row.name);
  }
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::LayerToName(32), "");
  EXPECT_EQ(Layers::LayerToName(-1), "");
}

TEST(PhysicsLayers, MaskHasOneBitPerNamedLayer) {
  const LayerMask fight = Layers::Mask("Enemy", "DestroyableObject");
  EXPECT_EQ(fight, (1u << 9) | (1u << 10));
  EXPECT_TRUE(Layers::Contains(fight, 9));
  EXPECT_FALSE(Layers::Contains(fight, 8));
  EXPECT_FALSE(Layers::Contains(kAllLayers, 32));
  EXPECT_FALSE(Layers::Contains(kAllLayers, -1));
  EXPECT_EQ(Layers::Mask("Default"), 1u);
}

TEST(PhysicsLayers, UnknownNamesAreLoggedAndLeftOut) {
  Engine engine(testsupport::QuietOptions());
  EXPECT_EQ(Layers::NameToLayer("Enemies"), -1);
  EXPECT_EQ(Layers::Mask("Player", "Enemies"), 1u << 8);
  int logged = 0;
  for (const auto& e : Log::Entries()) logged += e.text == "Layer Enemies is not defined";
  EXPECT_EQ(logged, 2);
}

}  // namespace
}  // namespace zx
