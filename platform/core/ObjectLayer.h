#pragma once
#include <atomic>
#include <cstdint>

namespace zx {

// An object's layer number (GameObject::layer). It reads and assigns like an
// int; every assignment that changes a number also moves a global change
// count on, so that the physics, which keeps colliders grouped by layer,
// notices with one comparison per query instead of reading every layer.
class ObjectLayer {
public:
  constexpr ObjectLayer(int number = 0) : number_(number) {}  // NOLINT: reads and writes like an int
  ObjectLayer(const ObjectLayer& other) : number_(other.number_) {}
  ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.number_; }
  ObjectLayer& operator=(int number) {
    if (number != number_) {
      number_ = number;
      changes_.fetch_add(1, std::memory_order_relaxed);
    }
    return *this;
  }
  constexpr operator int() const { return number_; }  // NOLINT: reads like an int

  // How many times any object's layer number changed since the program started.
  static std::uint64_t Changes() { return changes_.load(std::memory_order_relaxed); }

private:
  int number_;
  static inline std::atomic<std::uint64_t> changes_{0};
};

}  // namespace zx
