// Layer masks, names the game defined, and what the table refuses.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Layers.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// Counts entries whose whole text equals the given one. Each comparison adds 0 or 1, so an
// expected count of 1 also fails when the message was logged twice.
int LogLines(const std::string& text) {
  int lines = 0;
  for (const auto& e : Log::Entries()) lines += e.text == text;
  return lines;
}

TEST(PhysicsLayers, MaskHasOneBitPerNamedLayer) {
  const LayerMask fight = Layers::Mask("Enemy", "DestroyableObject");
  EXPECT_EQ(fight, Layers::Bit(Layers::NameToLayer("Enemy")) | Layers::Bit(Layers::NameToLayer("DestroyableObject")));
  EXPECT_EQ(Layers::Bit(9), 1u << 9);
  EXPECT_TRUE(Layers::Contains(Layers::Bit(9), 9));
  EXPECT_FALSE(Layers::Contains(Layers::Bit(9), 8));
  // The numbers just past either end of 0 to 31 are in no mask, not even the full one, and their
  // name is empty.
  EXPECT_FALSE(Layers::Contains(kAllLayers, 32));
  EXPECT_FALSE(Layers::Contains(kAllLayers, -1));
  EXPECT_EQ(Layers::LayerToName(32), "");
  EXPECT_EQ(Layers::LayerToName(-1), "");
}

TEST(PhysicsLayers, EachLayerOfAMaskIsVisitedOnceLowestFirst) {
  // Collects the layers in callback order, so comparing the vectors checks order and repeats as
  // well as membership.
  auto visited = [](LayerMask mask) {
    std::vector<int> layers;
    Layers::ForEachIn(mask, [&](int layer) { layers.push_back(layer); });
    return layers;
  };
  EXPECT_TRUE(visited(0).empty());
  EXPECT_EQ(visited(Layers::Bit(0) | Layers::Bit(9) | Layers::Bit(31)), (std::vector<int>{0, 9, 31}));
  // Holds 0 up to kCount - 1: a full mask visits unnamed layers too.
  std::vector<int> all(Layers::kCount);
  for (int layer = 0; layer < Layers::kCount; ++layer) all[static_cast<std::size_t>(layer)] = layer;
  EXPECT_EQ(visited(kAllLayers), all);
}

TEST(PhysicsLayers, UnknownNamesAreLoggedAndLeftOut) {
  Engine engine(testsupport::QuietOptions());
  EXPECT_EQ(Layers::NameToLayer("Enemies"), -1);
  EXPECT_EQ(Layers::Mask("Player", "Enemies"), Layers::Bit(Layers::NameToLayer("Player")));
  // Both lookups above, the direct one and the one inside Mask, log their own line. The -1 that
  // Mask gets for the unknown name must add no bit.
  EXPECT_EQ(LogLines("Layer Enemies is not defined"), 2);
  EXPECT_EQ(Layers::NameToLayer(""), -1);
}

TEST(PhysicsLayers, DefineRefusesBadNumbersEmptyNamesAndTakenOnes) {
  Engine engine(testsupport::QuietOptions());
  const int player = Layers::NameToLayer("Player");
  // The rows below need Player to be defined and layer 31 to be unnamed. Otherwise they could be
  // refused for a different reason than the one they expect.
  ASSERT_GE(player, 0);
  const int free = 31;
  ASSERT_EQ(Layers::LayerToName(free), "");
  const struct {
    const char* what;
    int layer;
    const char* name;
    const char* logged;
  } refused[] = {
      {"number below 0", -1, "Below", "Layer -1 \"Below\" cannot be defined: layers are 0 to 31 and need a name"},
      {"number above 31", 32, "Above", "Layer 32 \"Above\" cannot be defined: layers are 0 to 31 and need a name"},
      {"empty name", free, "", "Layer 31 \"\" cannot be defined: layers are 0 to 31 and need a name"},
      {"name of another layer", free, "Player", "Layer 31 \"Player\" cannot be defined: the layer or the name is taken"},
  };
  // No two rows share a message, so a count of 1 belongs to that row's call alone.
  for (const auto& row : refused) {
    SCOPED_TRACE(row.what);
    EXPECT_FALSE(Layers::Define(row.layer, row.name));
    EXPECT_EQ(LogLines(row.logged), 1);
  }
  EXPECT_FALSE(Layers::Define(player, "Hero")) << "a named layer keeps its name";
  EXPECT_EQ(Layers::LayerToName(player), "Player");
  // Two rows tried to name layer 31, and a refused call must leave no trace in the table.
  EXPECT_EQ(Layers::LayerToName(free), "");
  EXPECT_TRUE(Layers::Define(player, "Player")) << "naming a layer again as it is changes nothing";
}

}  // namespace
}  // namespace zx
