#pragma once
#include <cstddef>
#include <new>
#include <utility>

#include "platform/core/RecordPool.h"

#ifndef ZX_POOL_RECORDS
#define ZX_POOL_RECORDS 1
#endif

namespace zx {

// Where components and scene objects are allocated. A class created through
// GameObject::AddComponent (and every GameObject) gets a pool of its own, so
// that a walk over one kind reads neighbouring blocks; anything else of the
// same base comes from a pool shared by its size class (multiples of 16
// bytes). Records too large or too strictly aligned for a pool, and every
// record when pooling is built off (ZX_POOL_RECORDS=0, as under the address
// sanitizer, which must see records' use after free and leaks), come from the
// global operator new.
//
// Freeing needs only the block and its size: a size a pool could hold means
// the block lies in a pool's slab, which names that pool.
// How to allocate one class: its pool, or null where it is not pooled, with
// its size and alignment (what a constructor that throws must free by).
struct RecordKind {
  RecordPool* pool = nullptr;
  std::size_t size = 0;
  std::size_t alignment = 0;
};

class RecordPools {
public:
  static constexpr bool kEnabled = ZX_POOL_RECORDS != 0;

  static constexpr bool Poolable(std::size_t size, std::size_t alignment) {
    return kEnabled && size <= RecordPool::kLargestBlock && alignment <= RecordPool::kLargestAlignment;
  }

  // T's own pool, or null where T is not pooled. Never destroyed: records may
  // outlive the statics of the program's end.
  template <class T>
  static RecordPool* For() {
    if constexpr (Poolable(sizeof(T), alignof(T))) {
      static RecordPool* const pool = new RecordPool(sizeof(T), alignof(T));
      return pool;
    } else {
      return nullptr;
    }
  }
  template <class T>
  static RecordKind KindOf() {
    return {For<T>(), sizeof(T), alignof(T)};
  }

  // From the size class's pool, or globally where that is not pooled.
  static void* Allocate(std::size_t size, std::size_t alignment);
  // From the kind's pool, or as Allocate where it has none.
  static void* Allocate(const RecordKind& kind);
  // A block of Allocate(size, alignment), or of a kind of that size and alignment.
  static void Free(void* block, std::size_t size, std::size_t alignment) noexcept;

  // The shared pool of blocks of `size` and `alignment` (rounded up to their
  // class); both must be Poolable.
  static RecordPool& OfSizeClass(std::size_t size, std::size_t alignment);

  // A new T (a Component or GameObject, whose operator new takes a kind)
  // from T's own pool.
  template <class T, class... Args>
  static T* New(Args&&... args) {
    return new (KindOf<T>()) T(std::forward<Args>(args)...);
  }
};

}  // namespace zx
