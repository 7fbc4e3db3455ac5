#pragma once
#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace zx {

// A map that keeps at most `capacity` entries, dropping the one used least
// recently when a new one comes in. Values that own resources release them
// as they are dropped.
template <class Key, class Value>
class LruCache {
public:
  explicit LruCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

  // The value for `key` (now the most recently used), or null.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    items_.splice(items_.begin(), items_, it->second);
    return &it->second->second;
  }

  Value& Put(const Key& key, Value value) {
    if (Value* existing = Find(key)) return *existing = std::move(value);
    items_.emplace_front(key, std::move(value));
    index_[key] = items_.begin();
    while (items_.size() > capacity_) {
      index_.erase(items_.back().first);
      items_.pop_back();
    }
    return items_.front().second;
  }

  std::size_t size() const { return items_.size(); }
  std::size_t capacity() const { return capacity_; }
  void Clear() {
    index_.clear();
    items_.clear();
  }

private:
  using Items = std::list<std::pair<Key, Value>>;
  std::size_t capacity_;
  Items items_;  // most recently used first
  std::map<Key, typename Items::iterator> index_;
};

}  // namespace zx
