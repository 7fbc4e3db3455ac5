// The pools components and objects come from: block layout, alignment, reuse,
// and the records the world makes from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/RecordPools.h"
#include "platform/core/Ref.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// Checks storage from the bottom up: single pools first, then the front that sends each request to
// a pool or past it, and finally the components and objects a world builds on them. Blocks are
// filled with bytes and their addresses compared, so overlap, poor alignment and missing reuse
// become visible. Pools reached through RecordPools outlive one test, so the world tests compare
// counts with earlier ones and do not assume an empty pool.
bool AlignedTo(const void* p, std::size_t alignment) {
  return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

struct PoolShape {
  std::size_t size;
  std::size_t alignment;
};

class RecordPoolShapes : public ::testing::TestWithParam<PoolShape> {};

TEST_P(RecordPoolShapes, BlocksAreAlignedDisjointAndSideBySideAcrossSeveralSlabs) {
  const auto [size, alignment] = GetParam();
  RecordPool pool(size, alignment);
  EXPECT_GE(pool.blockSize(), size);
  EXPECT_EQ(pool.blockSize() % pool.alignment(), 0u);
  // Three slabs' worth of blocks and five more. A slab cannot hold more than kSlabBytes /
  // blockSize() blocks, so at least a fourth slab is needed.
  const std::size_t count = 3 * RecordPool::kSlabBytes / pool.blockSize() + 5;
  std::vector<char*> blocks;
  for (std::size_t i = 0; i < count; ++i) {
    auto* block = static_cast<char*>(pool.Allocate());
    ASSERT_TRUE(AlignedTo(block, alignment)) << "block " << i;
    // The fill is the low byte of the block's index, so nearby blocks hold different values and
    // the later check notices when one has written into another.
    std::memset(block, static_cast<int>(i), size);  // every byte of it is ours
    // The owner is found from the block's address alone. Free depends on this, as it is static and
    // is not told the pool.
    EXPECT_EQ(&RecordPool::OwnerOf(block), &pool);
    blocks.push_back(block);
  }
  std::size_t neighbours = 0;
  // Counts blocks that begin exactly where the one before ends. There are count - 1 pairs, and
  // each slab after the first may break one: 20 blocks in 4 slabs leave at least 16.
  for (std::size_t i = 1; i < count; ++i) neighbours += blocks[i] == blocks[i - 1] + pool.blockSize();
  EXPECT_GE(neighbours, count - pool.slabCount()) << "only a new slab may break the run";
  EXPECT_GE(pool.slabCount(), 4u);
  for (std::size_t i = 0; i < count; ++i)
    EXPECT_EQ(blocks[i][size - 1], static_cast<char>(i)) << "block " << i << " was overwritten";
  EXPECT_EQ(pool.blocksInUse(), count);
  for (char* block : blocks) RecordPool::Free(block);
  EXPECT_EQ(pool.blocksInUse(), 0u);
}

// Several sizes are not multiples of their alignment. Blocks of 200 bytes aligned to 64, for
// example, can only lie side by side if each takes up at least 256.
INSTANTIATE_TEST_SUITE_P(Blocks, RecordPoolShapes,
                         ::testing::Values(PoolShape{1, 1}, PoolShape{8, 8}, PoolShape{24, 8}, PoolShape{40, 16},
                                           PoolShape{100, 4}, PoolShape{192, 64}, PoolShape{200, 64},
                                           PoolShape{300, 128}, PoolShape{512, 256},
                                           PoolShape{RecordPool::kLargestBlock, 16}));

TEST(RecordPool, FreedBlocksAreHandedOutAgainSoALongRunStaysWithinItsPeak) {
  RecordPool pool(96, 16);
  std::vector<void*> wave;
  for (int i = 0; i < 1000; ++i) wave.push_back(pool.Allocate());
  const std::size_t peakSlabs = pool.slabCount();
  const std::set<void*> first(wave.begin(), wave.end());
  // Each round frees every block and takes as many again. A pool that did not reuse them would
  // need more slabs with every round.
  for (int round = 0; round < 50; ++round) {
    for (void* block : wave) RecordPool::Free(block);
    wave.clear();
    for (int i = 0; i < 1000; ++i) wave.push_back(pool.Allocate());
  }
  EXPECT_EQ(pool.slabCount(), peakSlabs);
  // Compared as sets because the same blocks may come back in another order.
  EXPECT_EQ(std::set<void*>(wave.begin(), wave.end()), first);
  void* last = wave.back();
  RecordPool::Free(last);
  EXPECT_EQ(pool.Allocate(), last) << "the latest block freed is the first reused";
}

TEST(RecordPool, EachBlockGoesBackToThePoolItCameFromAmongPoolsOfOneSize) {
  // Equal shapes, so neither size nor alignment can tell which pool a block belongs to.
  RecordPool a(64, 16), b(64, 16);
  void* fromA = a.Allocate();
  void* fromB = b.Allocate();
  RecordPool::Free(fromA);
  EXPECT_EQ(a.blocksInUse(), 0u);
  EXPECT_EQ(b.blocksInUse(), 1u);
  EXPECT_EQ(a.Allocate(), fromA);
  RecordPool::Free(fromB);
  EXPECT_EQ(b.blocksInUse(), 0u);
}

TEST(RecordPools, EverySizeAndAlignmentRoundTripsWhetherPooledOrNot) {
  // The sizes run across the largest poolable block, as the alignments below do for theirs, so
  // both the pooled and the unpooled route are taken.
  const std::size_t sizes[] = {1, 15, 16, 17, 100, 1000, RecordPool::kLargestBlock, RecordPool::kLargestBlock + 1,
                               64 * 1024, 1 << 20};
  const std::size_t alignments[] = {1, 8, 16, 32, 64, RecordPool::kLargestAlignment,
                                    2 * RecordPool::kLargestAlignment};
  for (std::size_t size : sizes) {
    for (std::size_t alignment : alignments) {
      SCOPED_TRACE(testing::Message() << size << " bytes aligned to " << alignment);
      void* block = RecordPools::Allocate(size, alignment);
      ASSERT_NE(block, nullptr);
      EXPECT_TRUE(AlignedTo(block, alignment));
      std::memset(block, 0x5a, size);
      // Only a poolable request has a pool behind it whose block size and alignment can be
      // checked.
      if (RecordPools::Poolable(size, alignment)) {
        const RecordPool& pool = RecordPool::OwnerOf(block);
        EXPECT_GE(pool.blockSize(), size);
        EXPECT_GE(pool.alignment(), alignment);
      }
      // Unlike RecordPool::Free, this is told the size and alignment again, because not every
      // block here comes from a pool.
      RecordPools::Free(block, size, alignment);
    }
  }
  EXPECT_FALSE(RecordPools::Poolable(RecordPool::kLargestBlock + 1, 8));
  EXPECT_FALSE(RecordPools::Poolable(8, 2 * RecordPool::kLargestAlignment));
}

// Components of several sizes and alignments, one past what a pool takes.
template <std::size_t Size, std::size_t Alignment>
class alignas(Alignment) Ballast : public Component {
public:
  unsigned char bytes[Size] = {};
};
using Small = Ballast<8, 8>;
using Wide = Ballast<120, 16>;
using Lined = Ballast<40, 64>;
using Paged = Ballast<600, 256>;
using Huge = Ballast<RecordPool::kLargestBlock + 64, 16>;

class ThrowsOnBuild : public Component {
public:
  // Throws once the storage has been taken and the Component base built, the point at which the
  // block could be lost.
  ThrowsOnBuild() { throw std::runtime_error("refused"); }
  int padding[7] = {};
};

class PooledRecords : public ::testing::Test {
protected:
  World& world() { return engine_.world(); }
  void Frame() { engine_.Frame(0.02); }
  Engine engine_{testsupport::QuietOptions()};
};

template <class T>
void ExpectAlignedAndWritable(World& world, int count) {
  SCOPED_TRACE(testing::Message() << sizeof(T) << " bytes aligned to " << alignof(T));
  for (int i = 0; i < count; ++i) {
    T& c = world.CreateObject("Ballast").AddComponent<T>();
    EXPECT_TRUE(AlignedTo(&c, alignof(T)));
    // Writes only the payload, leaving the Component part of the record intact for the lookups
    // below.
    std::memset(c.bytes, 0xee, sizeof(c.bytes));
    const GameObject& object = c.gameObject();
    EXPECT_EQ(object.GetComponent<T>(), &c);
  }
}

TEST_F(PooledRecords, EveryClassOfComponentIsAlignedAsItAsks) {
  ExpectAlignedAndWritable<Small>(world(), 50);
  ExpectAlignedAndWritable<Wide>(world(), 50);
  ExpectAlignedAndWritable<Lined>(world(), 50);
  ExpectAlignedAndWritable<Paged>(world(), 50);
  ExpectAlignedAndWritable<Huge>(world(), 5);
  // Its payload alone is 64 bytes over the largest block. For returns a pointer so that such a
  // class can answer with null.
  EXPECT_EQ(RecordPools::For<Huge>(), nullptr) << "too large to pool";
}

TEST_F(PooledRecords, ComponentsOfOneClassLieSideBySide) {
  if (!RecordPools::kEnabled) GTEST_SKIP() << "records are not pooled in this build";
  // Kept as signed integers, so the distance between two separate records can be taken in either
  // direction.
  std::vector<std::intptr_t> at;
  for (int i = 0; i < 20; ++i)
    at.push_back(reinterpret_cast<std::intptr_t>(&world().CreateObject("W").AddComponent<Wide>()));
  // Blocks freed by an earlier test come back latest first, so the run may go down.
  const auto step = static_cast<std::intptr_t>(RecordPools::For<Wide>()->blockSize());
  int neighbours = 0;
  // Every round also creates an object, so neighbouring addresses show that objects are stored
  // apart from this class.
  for (std::size_t i = 1; i < at.size(); ++i) neighbours += std::abs(at[i] - at[i - 1]) == step;
  // Twenty components make 19 pairs, which leaves room for one break, such as the step to another
  // slab.
  EXPECT_GE(neighbours, 18) << "another class's records, or an object's, came between them";
}

TEST_F(PooledRecords, DestroyedRecordsGoBackToTheirPoolsAndTheirHandlesStayDead) {
  if (!RecordPools::kEnabled) GTEST_SKIP() << "records are not pooled in this build";
  RecordPool& lined = *RecordPools::For<Lined>();
  RecordPool& objects = *RecordPools::For<GameObject>();
  // Other records may already be in use, so the test looks for a return to these counts and not to
  // zero.
  const std::size_t linedBefore = lined.blocksInUse(), objectsBefore = objects.blocksInUse();
  GameObject& first = world().CreateObject("First");
  Lined& c = first.AddComponent<Lined>();
  // Has no pool, so destroying this object has to release pooled and unpooled records together.
  first.AddComponent<Huge>();
  const void* block = &c;
  const Ref<Lined> ref(c);
  const ObjectRef objectRef(first);
  EXPECT_EQ(lined.blocksInUse(), linedBefore + 1);
  world().Destroy(first);
  // Destroy only marks the object; its records are released when the frame ends.
  Frame();
  EXPECT_EQ(lined.blocksInUse(), linedBefore) << "deleted through the base, freed to the class's pool";
  EXPECT_EQ(objects.blocksInUse(), objectsBefore);

  GameObject& second = world().CreateObject("Second");
  Lined& reused = second.AddComponent<Lined>();
  // The latest block freed is the first reused, so the new component has the address of the old
  // one. The checks below therefore fail if a handle compares nothing but addresses.
  EXPECT_EQ(static_cast<const void*>(&reused), block) << "the freed block is handed out again";
  EXPECT_FALSE(ref) << "a handle to the destroyed component must not find its successor";
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(Ref<Lined>(reused).get(), &reused);
}

TEST_F(PooledRecords, AConstructorThatThrowsGivesItsBlockBack) {
  GameObject& object = world().CreateObject("Thrower");
  // Null when the class is not pooled, in which case there is no count to compare but the rest
  // still holds.
  RecordPool* pool = RecordPools::For<ThrowsOnBuild>();
  const std::size_t before = pool ? pool->blocksInUse() : 0;
  EXPECT_THROW(object.AddComponent<ThrowsOnBuild>(), std::runtime_error);
  if (pool) {
    EXPECT_EQ(pool->blocksInUse(), before);
  }
  EXPECT_EQ(object.components().size(), 1u) << "only the transform";
}

}  // namespace
}  // namespace zx
