#pragma once
#include <cstdint>
#include <vector>

#include "platform/anim/AnimatorParameters.h"

namespace zx {

// One animator's parameters: (id, kind) keys with 32 bits of value each, in
// a flat list. The first two entries (a fighter's speed and death flag, say)
// live in the list itself, inside the animator's first cache line; the rest
// go to `Rest`, which the animator keeps apart with its seldom-read fields.
// A key never set reads 0. The list is short, so a scan beats any search.
class AnimatorParameterList {
public:
  enum class Kind : std::uint8_t { Trigger, Bool, Float, Int };
  struct Entry {
    std::uint32_t key;
    std::uint32_t bits;
  };
  using Rest = std::vector<Entry>;

  bool Has(AnimatorParameters::Id id, Kind kind, const Rest& rest) const {
    return Find(Key(id, kind), rest) != nullptr;
  }
  std::uint32_t Get(AnimatorParameters::Id id, Kind kind, const Rest& rest) const {
    const Entry* e = Find(Key(id, kind), rest);
    return e ? e->bits : 0;
  }
  void Set(AnimatorParameters::Id id, Kind kind, std::uint32_t bits, Rest& rest);
  void Erase(AnimatorParameters::Id id, Kind kind, Rest& rest);
  // Whether any trigger is set: most frames none is, and trigger tests end here.
  bool AnyTrigger() const { return triggers_ != 0; }

private:
  static constexpr std::uint32_t kInline = 2;

  // Ids stay far below 2^30: each is a distinct name somebody set.
  static std::uint32_t Key(AnimatorParameters::Id id, Kind kind) { return (id << 2) | static_cast<std::uint32_t>(kind); }
  const Entry* Find(std::uint32_t key, const Rest& rest) const {
    const std::uint32_t inlineCount = size_ < kInline ? size_ : kInline;
    for (std::uint32_t i = 0; i < inlineCount; ++i)
      if (inline_[i].key == key) return &inline_[i];
    if (size_ > kInline)
      for (const Entry& e : rest)
        if (e.key == key) return &e;
    return nullptr;
  }
  // The same for changing it: this list and `rest` are both ours to change.
  Entry* Find(std::uint32_t key, Rest& rest) {
    return const_cast<Entry*>(static_cast<const AnimatorParameterList&>(*this).Find(key, static_cast<const Rest&>(rest)));
  }

  std::uint32_t size_ = 0;
  std::uint32_t triggers_ = 0;  // trigger entries in the list
  Entry inline_[kInline]{};
};

}  // namespace zx
