/*
 * Checks how a command line is split into typed arguments. Split fills a list of arguments, each
 * with its text, its value and whether it was quoted, or returns false with an error. Bare tokens
 * become integers, numbers, booleans or strings, quoted ones are JSON strings, and bracketed ones
 * are JSON lists. A malformed list falls back to plain tokens, whereas a malformed quoted argument
 * fails the whole line. The helpers turn arguments into short strings so that kind and text are
 * compared together.
 */
#include <gtest/gtest.h>

#include "platform/driver/CommandTokenizer.h"

namespace zx {
namespace {

// A compact picture of an argument: its kind and text, e.g. "integer:5".
std::string Describe(const DriverArg& arg) {
  return std::string(arg.quoted ? "quoted " : "") + arg.value.KindName() + ":" + arg.text;
}

std::vector<std::string> DescribeAll(const std::string& line) {
  std::vector<DriverArg> args;
  std::string error;
  // Does not stop the caller on failure; the line and error are reported, and the comparison that
  // follows then runs on what was split.
  EXPECT_TRUE(CommandTokenizer::Split(line, args, error)) << line << ": " << error;
  std::vector<std::string> out;
  for (const DriverArg& arg : args) out.push_back(Describe(arg));
  return out;
}

TEST(CommandTokenizer, SplitsAtRunsOfSpacesAndTabs) {
  EXPECT_EQ(DescribeAll("  get \t Probe:Transform   position  "),
            (std::vector<std::string>{"string:get", "string:Probe:Transform", "string:position"}));
  EXPECT_TRUE(DescribeAll("   ").empty());
}

// The text stays as typed, so "+7" keeps its sign. Twenty nines exceed a 64-bit integer and become
// a number, and words such as "inf" or "0x10" stay strings although C's own parsers would accept
// them.
TEST(CommandTokenizer, ReadsBareTokensAsTheirValues) {
  const struct {
    const char* token;
    const char* described;
  } cases[] = {
      {"5", "integer:5"},          {"-3", "integer:-3"},     {"+7", "integer:+7"},
      {"2.5", "number:2.5"},       {".5", "number:.5"},      {"1e3", "number:1e3"},
      {"-0.25", "number:-0.25"},   {"true", "boolean:true"}, {"false", "boolean:false"},
      {"True", "string:True"},     {"abc", "string:abc"},    {"1.2.3", "string:1.2.3"},
      {"inf", "string:inf"},       {"nan", "string:nan"},    {"0x10", "string:0x10"},
      {"-", "string:-"},           {"5s", "string:5s"},      {"99999999999999999999", "number:99999999999999999999"},
      {"a\"b\"", "string:a\"b\""},
  };
  for (const auto& c : cases) {
    const auto described = DescribeAll(c.token);
    ASSERT_EQ(described.size(), 1u) << c.token;
    EXPECT_EQ(described[0], c.described) << c.token;
  }
  EXPECT_EQ(CommandTokenizer::BareValue("-3").As<std::int64_t>(), -3);
  EXPECT_DOUBLE_EQ(CommandTokenizer::BareValue("1e3").As<double>(), 1000.0);
}

TEST(CommandTokenizer, QuotedArgumentsAreJsonStringsThatMayHoldSpaces) {
  std::vector<DriverArg> args;
  std::string error;
  ASSERT_TRUE(CommandTokenizer::Split(R"(count log "it\u2019s  a \"test\"" "" "42")", args, error)) << error;
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(args[2].text, "it\xE2\x80\x99s  a \"test\"");
  EXPECT_TRUE(args[2].quoted);
  EXPECT_EQ(args[2].value.As<std::string>(), args[2].text);
  EXPECT_EQ(args[3].text, "");
  // Quoting keeps digits a string.
  EXPECT_TRUE(args[4].value.Is<std::string>());
  EXPECT_EQ(args[4].text, "42");
}

TEST(CommandTokenizer, BracketedArgumentsAreJsonLists) {
  std::vector<DriverArg> args;
  std::string error;
  ASSERT_TRUE(CommandTokenizer::Split(R"(set X offset [1, 2.5, "a b", [true]] next)", args, error)) << error;
  ASSERT_EQ(args.size(), 5u);
  const auto& list = args[3].value.As<std::vector<Value>>();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].As<std::int64_t>(), 1);
  EXPECT_DOUBLE_EQ(list[1].As<double>(), 2.5);
  EXPECT_EQ(list[2].As<std::string>(), "a b");
  EXPECT_TRUE(list[3].As<std::vector<Value>>()[0].As<bool>());
  EXPECT_EQ(args[4].text, "next");
  // Not a well-formed list: plain tokens, as any other bare text.
  EXPECT_EQ(DescribeAll("[1, 2"), (std::vector<std::string>{"string:[1,", "integer:2"}));
  EXPECT_EQ(DescribeAll("[x]"), (std::vector<std::string>{"string:[x]"}));
  // A list inside an unclosed one, or after one, is still a list.
  EXPECT_EQ(DescribeAll("[ [1, 2] [ [3]"),
            (std::vector<std::string>{"string:[", "list:[1, 2]", "string:[", "list:[3]"}));
  EXPECT_EQ(DescribeAll("[ \"[1]\" [2]"), (std::vector<std::string>{"string:[", "quoted string:[1]", "list:[2]"}));
  // A quote in the middle of a bare token does not open a quoted argument, so the space after it
  // still splits and [3] is read as a list.
  EXPECT_EQ(DescribeAll("[a x\"b [3] d\""),
            (std::vector<std::string>{"string:[a", "string:x\"b", "list:[3]", "string:d\""}));
  // Nesting this deep comes back as one plain string. A reader that recursed once per bracket
  // could run out of stack here.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(DescribeAll(deep), (std::vector<std::string>{"string:" + deep}));
}

// In the second line the backslash escapes the last quote, so the argument never closes. In the
// fourth the quotes match, but \q is not a JSON escape.
TEST(CommandTokenizer, RejectsMalformedQuotedArguments) {
  const struct {
    const char* line;
    const char* errorPart;
  } cases[] = {
      {R"(say "open)", "unterminated"},
      {R"(say "ends\")", "unterminated"},
      {R"(say "a"b)", "a space must follow"},
      {R"(say "bad \q escape")", "bad quoted argument"},
  };
  for (const auto& c : cases) {
    std::vector<DriverArg> args;
    std::string error;
    EXPECT_FALSE(CommandTokenizer::Split(c.line, args, error)) << c.line;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.line << " -> " << error;
  }
}

}  // namespace
}  // namespace zx
