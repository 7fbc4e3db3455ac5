/*
 * Hands out blocks from the free list first, then by moving next_ through the newest slab, and
 * adds a slab when too little is left. The mutex guards lists and counts; OwnerOf needs no lock,
 * since a slab's owner is written once, before its first block goes out.
 */
#include "platform/core/RecordPool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace zx {
namespace {
// For example, 10 rounded to 8 is 17 / 8 * 8 = 16, and 16 stays 16.
std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }
}  // namespace

RecordPool::RecordPool(std::size_t blockSize, std::size_t alignment)
    : alignment_(std::max(alignment, alignof(FreeBlock))),
      blockSize_(RoundUp(std::max(blockSize, sizeof(FreeBlock)), alignment_)),
      firstBlock_(RoundUp(sizeof(SlabHead), alignment_)) {}

RecordPool::~RecordPool() {
  for (void* slab : slabs_) std::free(slab);
}

void RecordPool::AddSlab() {
  void* slab = std::aligned_alloc(kSlabBytes, kSlabBytes);
  if (!slab) throw std::bad_alloc();
  slabs_.push_back(slab);
  static_cast<SlabHead*>(slab)->owner = this;
  next_ = static_cast<char*>(slab) + firstBlock_;
  end_ = static_cast<char*>(slab) + kSlabBytes;
}

void* RecordPool::Allocate() {
  std::lock_guard lock(mutex_);
  ++inUse_;
  if (free_) {
    FreeBlock* block = free_;
    free_ = block->next;
    return block;
  }
  // Both pointers start null, so the first call finds 0 bytes left and adds a slab.
  if (static_cast<std::size_t>(end_ - next_) < blockSize_) {
    try {
      AddSlab();
    } catch (...) {
      --inUse_;
      throw;
    }
  }
  void* block = next_;
  next_ += blockSize_;
  return block;
}

RecordPool& RecordPool::OwnerOf(const void* block) noexcept {
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  // Clears the low 16 bits: a block at 0x7A31240 has its slab head at 0x7A30000.
  return *reinterpret_cast<const SlabHead*>(address & ~(std::uintptr_t{kSlabBytes} - 1))->owner;
}

void RecordPool::Free(void* block) noexcept {
  if (block) OwnerOf(block).Release(block);
}

void RecordPool::Release(void* block) noexcept {
  std::lock_guard lock(mutex_);
  --inUse_;
  free_ = ::new (block) FreeBlock{free_};
}

std::size_t RecordPool::slabCount() const {
  std::lock_guard lock(mutex_);
  return slabs_.size();
}

std::size_t RecordPool::blocksInUse() const {
  std::lock_guard lock(mutex_);
  return inUse_;
}

}  // namespace zx
