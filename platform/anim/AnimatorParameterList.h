#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/anim/AnimatorParameters.h"

namespace zx {

// One animator's parameters: (id, kind) keys with 32 bits of value each, in
// a flat list whose first entries live inside the animator itself, so that
// reading them costs no walk through the heap. A key never set reads 0. The
// list is short (a fighter sets about ten), so a scan beats any search.
class AnimatorParameterList {
public:
  enum class Kind : std::uint8_t { Trigger, Bool, Float, Int };

  AnimatorParameterList() = default;
  AnimatorParameterList(const AnimatorParameterList&) = delete;
  AnimatorParameterList& operator=(const AnimatorParameterList&) = delete;

  bool Has(AnimatorParameters::Id id, Kind kind) const { return Find(Key(id, kind)) != nullptr; }
  std::uint32_t Get(AnimatorParameters::Id id, Kind kind) const {
    const Entry* e = Find(Key(id, kind));
    return e ? e->bits : 0;
  }
  void Set(AnimatorParameters::Id id, Kind kind, std::uint32_t bits);
  void Erase(AnimatorParameters::Id id, Kind kind);
  // Whether any trigger is set: most frames none is, and trigger tests end here.
  bool AnyTrigger() const { return triggers_ != 0; }

private:
  struct Entry {
    std::uint32_t key;
    std::uint32_t bits;
  };
  // With the counts and the pointer to the rest: one cache line.
  static constexpr std::uint32_t kInline = 6;

  // Ids stay far below 2^30: each is a distinct name somebody set.
  static std::uint32_t Key(AnimatorParameters::Id id, Kind kind) { return (id << 2) | static_cast<std::uint32_t>(kind); }
  const Entry* Find(std::uint32_t key) const {
    const std::uint32_t inlineCount = size_ < kInline ? size_ : kInline;
    for (std::uint32_t i = 0; i < inlineCount; ++i)
      if (inline_[i].key == key) return &inline_[i];
    if (size_ > kInline)
      for (const Entry& e : *more_)
        if (e.key == key) return &e;
    return nullptr;
  }
  Entry* Find(std::uint32_t key) { return const_cast<Entry*>(std::as_const(*this).Find(key)); }
  Entry& At(std::uint32_t index) { return index < kInline ? inline_[index] : (*more_)[index - kInline]; }

  std::uint32_t size_ = 0;
  std::uint32_t triggers_ = 0;  // trigger entries in the list
  Entry inline_[kInline]{};
  std::unique_ptr<std::vector<Entry>> more_;  // entries past the inline ones
};

}  // namespace zx
