#include "platform/anim/AnimatorParameterList.h"

namespace zx {

void AnimatorParameterList::Set(AnimatorParameters::Id id, Kind kind, std::uint32_t bits) {
  const std::uint32_t key = Key(id, kind);
  if (Entry* found = Find(key)) {
    found->bits = bits;
    return;
  }
  if (size_ < kInline) {
    inline_[size_] = {key, bits};
  } else {
    if (!more_) more_ = std::make_unique<std::vector<Entry>>();
    more_->push_back({key, bits});
  }
  ++size_;
  if (kind == Kind::Trigger) ++triggers_;
}

void AnimatorParameterList::Erase(AnimatorParameters::Id id, Kind kind) {
  const std::uint32_t key = Key(id, kind);
  Entry* found = Find(key);
  if (!found) return;
  // The last entry takes the erased one's place: order means nothing here.
  *found = At(size_ - 1);
  if (size_ > kInline) more_->pop_back();
  --size_;
  if (kind == Kind::Trigger) --triggers_;
}

}  // namespace zx
