#pragma once
#include <cstddef>
#include <mutex>
#include <vector>

namespace zx {

// Blocks of one size and alignment carved from slabs of kSlabBytes, each slab
// aligned to its own size so that a block's address finds its slab, and the
// slab's first line names the pool it belongs to: freeing needs no header per
// block. Blocks given back go on a free list and are handed out again first,
// so a pool grows only to its peak and never past it. Slabs are kept until
// the pool itself goes.
//
// Why: the frame's walks read one kind of record for every enemy in turn;
// records of one kind from one pool lie side by side, where from malloc they
// interleave with the rest of each enemy's records.
class RecordPool {
public:
  static constexpr std::size_t kSlabBytes = 64 * 1024;
  // Larger blocks, or stricter alignments, are not pooled (RecordPools).
  static constexpr std::size_t kLargestBlock = 2048;
  static constexpr std::size_t kLargestAlignment = 256;

  // `blockSize` and `alignment` at most the largest above; the alignment a
  // power of two. The block size is rounded up to a multiple of the alignment.
  RecordPool(std::size_t blockSize, std::size_t alignment);
  ~RecordPool();
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;

  void* Allocate();
  // Gives a block back to the pool that handed it out, whichever that is.
  static void Free(void* block) noexcept;
  // The pool a block came from.
  static RecordPool& OwnerOf(const void* block) noexcept;

  std::size_t blockSize() const { return blockSize_; }
  std::size_t alignment() const { return alignment_; }
  std::size_t slabCount() const;
  std::size_t blocksInUse() const;

private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct SlabHead {
    RecordPool* owner;
  };

  void Release(void* block) noexcept;
  void AddSlab();

  const std::size_t alignment_;  // before blockSize_, which is rounded to it
  const std::size_t blockSize_;
  const std::size_t firstBlock_;  // offset of a slab's first block, past its head
  mutable std::mutex mutex_;
  FreeBlock* free_ = nullptr;
  char* next_ = nullptr;  // bump pointer into the newest slab
  char* end_ = nullptr;
  std::vector<void*> slabs_;
  std::size_t inUse_ = 0;
};

}  // namespace zx
