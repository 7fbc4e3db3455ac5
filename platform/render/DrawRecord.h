#pragma once
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace zx {

// What a run of drawing calls would draw, noted as bytes: each call's kind
// and arguments. The same calls with the same arguments, onto the same kind
// of target, draw the same pixels, so two equal records draw equal pictures.
// A call whose picture can't be told from its arguments makes the record
// unkeepable: it then equals no other.
class DrawRecord {
public:
  template <class T>
    requires std::is_trivially_copyable_v<T>
  void Add(const T& value) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + sizeof(T));
    std::memcpy(bytes_.data() + at, &value, sizeof(T));
  }
  void Add(const std::string& text) {
    Add(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }
  // Another record's bytes after this one's; unkeepable if either is.
  void Append(const DrawRecord& other) {
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
    keepable_ = keepable_ && other.keepable_;
  }
  void MarkUnkeepable() { keepable_ = false; }
  bool keepable() const { return keepable_; }
  bool SameAs(const DrawRecord& other) const { return keepable_ && other.keepable_ && bytes_ == other.bytes_; }
  void Clear() {
    bytes_.clear();
    keepable_ = true;
  }
  void Swap(DrawRecord& other) {
    bytes_.swap(other.bytes_);
    std::swap(keepable_, other.keepable_);
  }

private:
  std::vector<unsigned char> bytes_;
  bool keepable_ = true;
};

}  // namespace zx
