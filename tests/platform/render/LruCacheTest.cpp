/*
 * Checks that a full LruCache drops the entry used longest ago, where both Find and Put count as
 * use, and that dropped values are released at once.
 */
#include "platform/render/LruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zx {
namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedWhenFull) {
  LruCache<std::string, int> cache(2);
  cache.Put("a", 1);
  cache.Put("b", 2);
  ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now fresher than "b"
  cache.Put("c", 3);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_EQ(*cache.Find("a"), 1);
  EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCache, PuttingAKeyAgainReplacesItsValueWithoutGrowing) {
  LruCache<int, std::string> cache(2);
  cache.Put(1, "one");
  cache.Put(2, "two");
  // Replacing also makes key 1 the freshest, which leaves 2 as the one to drop when 3 arrives.
  cache.Put(1, "uno");
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(*cache.Find(1), "uno");
  cache.Put(3, "three");  // 2 was used least recently
  EXPECT_EQ(cache.Find(2), nullptr);
}

TEST(LruCache, ReleasesWhatDroppedValuesOwn) {
  auto resource = std::make_shared<int>(7);
  {
    LruCache<int, std::shared_ptr<int>> cache(1);
    cache.Put(1, resource);
    EXPECT_EQ(resource.use_count(), 2);
    // With room for one entry, key 2 pushes out key 1 and its share of the resource, taking the
    // count from 2 back to 1.
    cache.Put(2, nullptr);
    EXPECT_EQ(resource.use_count(), 1);
    cache.Put(3, resource);
  }
  EXPECT_EQ(resource.use_count(), 1);
}

TEST(LruCache, ACapacityOfZeroStillHoldsOne) {
  LruCache<int, int> cache(0);
  cache.Put(1, 1);
  EXPECT_EQ(cache.capacity(), 1u);
  EXPECT_NE(cache.Find(1), nullptr);
}

}  // namespace
}  // namespace zx
