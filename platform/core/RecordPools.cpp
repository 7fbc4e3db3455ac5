/*
 * Hands out raw blocks for records and takes them back, choosing between a pool and the global
 * operator new. Allocate by size and Free put the same Poolable question to the size and
 * alignment, so a block goes back the way it came. That holds only if the caller frees with the
 * values it allocated with.
 */
#include "platform/core/RecordPools.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace zx {
namespace {
constexpr std::size_t kSizeClassStep = 16;

std::size_t ClassAlignment(std::size_t alignment) { return alignment < kSizeClassStep ? kSizeClassStep : alignment; }
}  // namespace

RecordPool& RecordPools::OfSizeClass(std::size_t size, std::size_t alignment) {
  const std::size_t align = ClassAlignment(alignment);
  // Rounds up to a multiple of the alignment: 33 and 40 bytes at alignment 8 both become 48 at 16
  // and share a pool.
  const std::size_t rounded = (size + align - 1) / align * align;
  // Left to the end of the program, like the pools of classes.
  static std::mutex& mutex = *new std::mutex;
  static auto& pools = *new std::map<std::pair<std::size_t, std::size_t>, std::unique_ptr<RecordPool>>;
  // Covers only finding or creating the pool. The reference outlives the lock because entries are
  // never erased.
  std::lock_guard lock(mutex);
  std::unique_ptr<RecordPool>& pool = pools[{rounded, align}];
  if (!pool) pool = std::make_unique<RecordPool>(rounded, align);
  return *pool;
}

void* RecordPools::Allocate(std::size_t size, std::size_t alignment) {
  if (!Poolable(size, alignment)) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(size, std::align_val_t{alignment});
    return ::operator new(size);
  }
  return OfSizeClass(size, alignment).Allocate();
}

void* RecordPools::Allocate(const RecordKind& kind) {
  return kind.pool ? kind.pool->Allocate() : Allocate(kind.size, kind.alignment);
}

void RecordPools::Free(void* block, std::size_t size, std::size_t alignment) noexcept {
  if (!block) return;
  if (Poolable(size, alignment)) {
    RecordPool::Free(block);
  } else if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    // The unsized forms: clang declares the sized ones only with -fsized-deallocation.
    ::operator delete(block, std::align_val_t{alignment});
  } else {
    ::operator delete(block);
  }
}

}  // namespace zx
