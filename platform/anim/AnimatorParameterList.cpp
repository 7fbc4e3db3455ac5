/*
 * Stores and removes parameters in one flat list that spills from the inline slots into `rest`.
 * Both paths look the key up first, so a key is held at most once.
 */
#include "platform/anim/AnimatorParameterList.h"

namespace zx {

void AnimatorParameterList::Set(AnimatorParameters::Id id, Kind kind, std::uint32_t bits, Rest& rest) {
  const std::uint32_t key = Key(id, kind);
  if (Entry* found = Find(key, rest)) {
    found->bits = bits;
    return;
  }
  if (size_ < kInline)
    inline_[size_] = {key, bits};
  else
    rest.push_back({key, bits});
  ++size_;
  if (kind == Kind::Trigger) ++triggers_;
}

void AnimatorParameterList::Erase(AnimatorParameters::Id id, Kind kind, Rest& rest) {
  const std::uint32_t key = Key(id, kind);
  Entry* found = Find(key, rest);
  if (!found) return;
  // The last entry takes the erased one's place: order means nothing here.
  *found = size_ > kInline ? rest.back() : inline_[size_ - 1];
  // With 3 entries, `rest` holds one; it has just been copied over the erased entry, so its old
  // slot can go.
  if (size_ > kInline) rest.pop_back();
  --size_;
  if (kind == Kind::Trigger) --triggers_;
}

}  // namespace zx
