/*
 * Splits and reads small pieces of text without copying them. The returned views point into the
 * caller's text, which must outlive them.
 */
#include "promo/TextPieces.h"

#include <charconv>

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
}  // namespace

// Text beyond the limit is dropped, not joined to the last piece: "a#b#c" with limit 2 gives "a"
// and "b".
std::vector<std::string_view> TextPieces::Split(std::string_view text, char separator, std::size_t limit) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (pieces.size() < limit) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string_view TextPieces::ValueOf(std::string_view labelled) {
  const std::size_t colon = labelled.find(':');
  return colon == std::string_view::npos ? labelled : labelled.substr(colon + 1);
}

bool TextPieces::ParseWholeNumber(std::string_view text, int& out) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // std::from_chars accepts no leading '+', so it is removed here; without the next check "+-5"
  // would pass as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;  // one sign only
  }
  if (text.empty()) return false;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over, as in "12a", is a failure too; `out` then keeps its old value.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}
