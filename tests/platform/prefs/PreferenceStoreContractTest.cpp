// Behaviour every preference store shares, run against each implementation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/support/TempDir.h"

namespace zx {
namespace {

// One implementation under test. The opener receives the test's own directory, which a store
// without files can ignore.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const testsupport::TempDir&)> open;
};

// Each entry runs through every TEST_P below, so a new implementation needs only a line here.
const StoreKind kStoreKinds[] = {
    {"Memory", [](const testsupport::TempDir&) { return std::make_unique<MemoryPreferenceStore>(); }},
    {"Sqlite", [](const testsupport::TempDir& dir) { return SqlitePreferenceStore::Open(dir.File("prefs.db")); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in StoreKind's namespace.
// Without it, failures would show the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
  // Declared before the store because the opener uses it. Members are destroyed in reverse, so the
  // store goes before its directory does.
  testsupport::TempDir dir_;
  std::unique_ptr<PreferenceStore> store_ = GetParam().open(dir_);
};

TEST_P(PreferenceStoreContract, ReadingAnotherTypeGivesTheDefault) {
  store_->SetInt("int", 7);
  store_->SetFloat("float", 2.5f);
  store_->SetString("string", "seven");

  struct Expectation {
    const char* key;
    std::int32_t asInt;
    float asFloat;
    std::string asString;
  };
  // Defaults used below: -3, 9.75f and "fallback".
  const Expectation expectations[] = {
      {"int", 7, 9.75f, "fallback"},
      {"float", -3, 2.5f, "fallback"},
      {"string", -3, 9.75f, "seven"},
      {"missing", -3, 9.75f, "fallback"},
  };
  // Each key is read as all three types, so a conversion would show: the float 2.5 read as an int
  // must give -3, not 2.
  for (const Expectation& e : expectations) {
    SCOPED_TRACE(e.key);
    EXPECT_EQ(store_->GetInt(e.key, -3), e.asInt);
    EXPECT_EQ(store_->GetFloat(e.key, 9.75f), e.asFloat);
    EXPECT_EQ(store_->GetString(e.key, "fallback"), e.asString);
  }
  EXPECT_TRUE(store_->HasKey("string"));
  EXPECT_FALSE(store_->HasKey("missing"));
}

TEST_P(PreferenceStoreContract, DefaultsWhenNoneIsGivenAreZeroAndEmpty) {
  EXPECT_EQ(store_->GetInt("missing"), 0);
  EXPECT_EQ(store_->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store_->GetString("missing"), "");
}

TEST_P(PreferenceStoreContract, WritesAreVisibleAtOnceAndMayChangeTheType) {
  store_->SetInt("volume", 3);
  EXPECT_EQ(store_->GetInt("volume"), 3);
  store_->SetInt("volume", 4);
  EXPECT_EQ(store_->GetInt("volume"), 4);
  store_->SetString("volume", "loud");
  // The default of -1 differs from the earlier 3 and 4, so an old int left beside the new string
  // would be noticed.
  EXPECT_EQ(store_->GetInt("volume", -1), -1);
  EXPECT_EQ(store_->GetString("volume"), "loud");
  // An ASSERT, because the next line dereferences the result.
  ASSERT_TRUE(store_->Read("volume").has_value());
  EXPECT_EQ(*store_->Read("volume"), PrefValue(std::string("loud")));
}

TEST_P(PreferenceStoreContract, DeleteKeyRemovesTheValue) {
  store_->SetFloat("speed", 1.5f);
  store_->DeleteKey("speed");
  EXPECT_FALSE(store_->HasKey("speed"));
  // -2 is neither the stored 1.5 nor the built-in default of 0, so only the caller's default can
  // pass.
  EXPECT_EQ(store_->GetFloat("speed", -2.0f), -2.0f);
}

TEST_P(PreferenceStoreContract, PendingWritesLastUntilCommit) {
  EXPECT_FALSE(store_->HasPendingWrites());
  store_->SetInt("level", 2);
  EXPECT_TRUE(store_->HasPendingWrites());
  EXPECT_TRUE(store_->Commit());
  EXPECT_FALSE(store_->HasPendingWrites());
  EXPECT_EQ(store_->GetInt("level"), 2);

  // Deleting a key that does not exist changes nothing and must leave nothing to commit.
  store_->DeleteKey("never-written");
  EXPECT_FALSE(store_->HasPendingWrites());
  // This key was committed, so removing it is itself a change that stays pending.
  store_->DeleteKey("level");
  EXPECT_TRUE(store_->HasPendingWrites());
  EXPECT_TRUE(store_->Commit());
  EXPECT_FALSE(store_->HasPendingWrites());
  EXPECT_TRUE(store_->Commit());  // Nothing to do is a success too.
}

// The lambda puts the kind's name at the end of each test name, as in
// DeleteKeyRemovesTheValue/Memory. GoogleTest requires these names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllStores, PreferenceStoreContract, ::testing::ValuesIn(kStoreKinds),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
}  // namespace zx
