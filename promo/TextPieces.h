#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Splitting the ads-data text. Splits never look past the pieces the caller
// wants, so a text with millions of separators costs no more memory than the
// pieces kept.
class TextPieces {
public:
  // The first `limit` pieces of `text` split at every `separator` (an empty
  // text is one empty piece; "a#" is "a" and "").
  static std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t limit);
  // Everything after the first ':', or the whole piece when it has none.
  static std::string_view ValueOf(std::string_view labelled);
  // A whole number with an optional sign and white space around it; false
  // for anything else, including numbers outside an int.
  static bool ParseWholeNumber(std::string_view text, int& out);
  // Exactly "Yes" or "yes".
  static bool IsYes(std::string_view text) { return text == "Yes" || text == "yes"; }
};
