#include "platform/driver/CommandTokenizer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zx {
namespace {
constexpr std::size_t kNone = std::string::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool EndsArgument(const std::string& line, std::size_t at) { return at >= line.size() || IsSpace(line[at]); }

// One past the quote that closes the string opened at `open`, or kNone.
std::size_t QuotedEnd(const std::string& line, std::size_t open) {
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
      continue;
    }
    if (line[i] == '"') return i + 1;
  }
  return kNone;
}

// Where each list that one scan met closes (one past its bracket, or kNone).
// A later list that starts outside a string of an earlier scan closes where
// that scan saw it close, so each line is scanned about once, however many
// unclosed brackets it holds.
using ListCloses = std::unordered_map<std::size_t, std::size_t>;

// One past the bracket that closes the list opened at `open`, or kNone.
std::size_t ListEnd(const std::string& line, std::size_t open, ListCloses& closes) {
  if (const auto known = closes.find(open); known != closes.end()) return known->second;
  std::vector<std::size_t> opened;
  std::size_t i = open;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      const std::size_t end = QuotedEnd(line, i);
      if (end == kNone) break;
      i = end - 1;
    } else if (c == '[') {
      opened.push_back(i);
    } else if (c == ']' && !opened.empty()) {
      closes[opened.back()] = i + 1;
      opened.pop_back();
      if (opened.empty()) break;
    }
  }
  // Lists still open here close nowhere: the line ended or a string never did.
  for (const std::size_t unclosed : opened) closes[unclosed] = kNone;
  return closes[open];
}

// Deeper lists than any field takes; the limit keeps a pathological line from
// exhausting the stack.
constexpr int kMaxListDepth = 32;

std::optional<Value> FromJson(const nlohmann::json& j, int depth = 0) {
  using Type = nlohmann::json::value_t;
  switch (j.type()) {
    case Type::null: return Value();
    case Type::boolean: return Value(j.get<bool>());
    case Type::number_integer: return Value(j.get<std::int64_t>());
    case Type::number_unsigned: {
      const auto u = j.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return Value(static_cast<std::int64_t>(u));
      return Value(static_cast<double>(u));
    }
    case Type::number_float: return Value(j.get<double>());
    case Type::string: return Value(j.get<std::string>());
    case Type::array: {
      if (depth >= kMaxListDepth) return std::nullopt;
      std::vector<Value> items;
      for (const auto& item : j) {
        auto v = FromJson(item, depth + 1);
        if (!v) return std::nullopt;
        items.push_back(std::move(*v));
      }
      return Value(std::move(items));
    }
    default: return std::nullopt;
  }
}

// A list argument, when the text at `start` is a well-formed JSON list.
std::optional<DriverArg> ListArgument(const std::string& line, std::size_t start, std::size_t& end,
                                     ListCloses& closes) {
  end = ListEnd(line, start, closes);
  if (end == kNone || !EndsArgument(line, end)) return std::nullopt;
  const std::string raw = line.substr(start, end - start);
  const auto parsed = nlohmann::json::parse(raw, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
  auto value = FromJson(parsed);
  if (!value) return std::nullopt;
  return DriverArg{raw, std::move(*value), false};
}

bool QuotedArgument(const std::string& line, std::size_t start, std::size_t& end, DriverArg& out, std::string& error) {
  end = QuotedEnd(line, start);
  if (end == kNone) {
    error = "unterminated quoted argument: " + line.substr(start);
    return false;
  }
  const std::string raw = line.substr(start, end - start);
  if (!EndsArgument(line, end)) {
    error = "a space must follow the quoted argument " + raw;
    return false;
  }
  const auto parsed = nlohmann::json::parse(raw, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_string()) {
    error = "bad quoted argument " + raw + " (it must be a JSON string)";
    return false;
  }
  const std::string text = parsed.get<std::string>();
  out = DriverArg{text, Value(text), true};
  return true;
}

// Numbers start with a digit or a decimal point, after an optional sign; this
// keeps words such as "inf" and "nan" strings.
bool LooksNumeric(std::string_view token) {
  if (!token.empty() && (token[0] == '-' || token[0] == '+')) token.remove_prefix(1);
  if (token.empty()) return false;
  if (token[0] == '.') token.remove_prefix(1);
  return !token.empty() && std::isdigit(static_cast<unsigned char>(token[0]));
}
}  // namespace

Value CommandTokenizer::BareValue(const std::string& token) {
  if (token == "true") return Value(true);
  if (token == "false") return Value(false);
  if (!LooksNumeric(token)) return Value(token);
  // from_chars takes no leading '+'.
  const char* first = token.data() + (token[0] == '+' ? 1 : 0);
  const char* last = token.data() + token.size();
  std::int64_t integer = 0;
  if (auto [p, ec] = std::from_chars(first, last, integer); ec == std::errc() && p == last) return Value(integer);
  double number = 0;
  if (auto [p, ec] = std::from_chars(first, last, number); ec == std::errc() && p == last && std::isfinite(number))
    return Value(number);
  return Value(token);
}

bool CommandTokenizer::Split(const std::string& line, std::vector<DriverArg>& out, std::string& error) {
  out.clear();
  ListCloses closes;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i >= line.size()) return true;
    std::size_t end = kNone;
    if (line[i] == '"') {
      DriverArg arg;
      if (!QuotedArgument(line, i, end, arg, error)) return false;
      out.push_back(std::move(arg));
      i = end;
      continue;
    }
    if (line[i] == '[') {
      if (auto list = ListArgument(line, i, end, closes)) {
        out.push_back(std::move(*list));
        i = end;
        continue;
      }
    }
    end = i;
    while (end < line.size() && !IsSpace(line[end])) ++end;
    std::string token = line.substr(i, end - i);
    Value value = BareValue(token);
    out.push_back(DriverArg{std::move(token), std::move(value), false});
    i = end;
  }
}

}  // namespace zx
