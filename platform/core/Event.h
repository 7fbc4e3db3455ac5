#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zx {

// A multicast event: handlers added with Add (which returns a token for
// Remove) are called in the order they were added. Raising is safe while
// handlers add or remove others: removed handlers are not called, added ones
// wait for the next raise.
template <class... Args>
class Event {
public:
  using Token = std::uint64_t;

  Token Add(std::function<void(Args...)> handler) {
    handlers_.push_back({++lastToken_, std::move(handler)});
    return lastToken_;
  }
  void Remove(Token token) {
    for (auto& h : handlers_)
      if (h.token == token) h.handler = nullptr;
    if (raising_ == 0) Compact();
  }
  bool HasHandlers() const {
    return std::any_of(handlers_.begin(), handlers_.end(), [](const auto& h) { return h.handler != nullptr; });
  }
  std::size_t Count() const {
    return static_cast<std::size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [](const auto& h) { return h.handler != nullptr; }));
  }
  void Clear() {
    for (auto& h : handlers_) h.handler = nullptr;
    if (raising_ == 0) Compact();
  }

  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (auto handler = handlers_[i].handler) handler(args...);
    if (--raising_ == 0) Compact();
  }

private:
  struct Entry {
    Token token;
    std::function<void(Args...)> handler;
  };
  void Compact() {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const auto& h) { return !h.handler; }),
                    handlers_.end());
  }
  std::vector<Entry> handlers_;
  Token lastToken_ = 0;
  int raising_ = 0;
};

}  // namespace zx
