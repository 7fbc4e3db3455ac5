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
    // Tokens rise in the order handlers were added, and compaction keeps
    // that order: the handler is found by halving.
    const auto it = std::lower_bound(handlers_.begin(), handlers_.end(), token,
                                     [](const Entry& h, Token t) { return h.token < t; });
    if (it == handlers_.end() || it->token != token || !it->handler) return;
    it->handler = nullptr;
    ++removed_;
    CompactIfSparse();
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
    removed_ = handlers_.size();
    CompactIfSparse();
  }

  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (auto handler = handlers_[i].handler) handler(args...);
    --raising_;
    CompactIfSparse();
  }

private:
  struct Entry {
    Token token;
    std::function<void(Args...)> handler;
  };
  // Removed handlers leave holes, closed once they are half the list (never
  // while raising), so that removing every handler costs time in proportion
  // to their number.
  void CompactIfSparse() {
    if (raising_ != 0 || removed_ == 0 || 2 * removed_ < handlers_.size()) return;
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const auto& h) { return !h.handler; }),
                    handlers_.end());
    removed_ = 0;
  }
  std::vector<Entry> handlers_;
  std::size_t removed_ = 0;  // holes in handlers_
  Token lastToken_ = 0;
  int raising_ = 0;
};

}  // namespace zx
