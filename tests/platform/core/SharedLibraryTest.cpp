/*
 * Opens real and absent libraries and looks up symbols in them, checking both the result and the
 * error text. A failed open still yields an object whose look-up returns null, so callers need no
 * separate path. The error must name whatever was missing, library or symbol.
 */
#include "platform/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct LookupCase {
  const char* library;
  const char* symbol;
  bool loaded;
  bool found;
  const char* errorNames;  // a part of the error text, empty when there is none
};

const LookupCase kLookups[] = {
    {"libc.so.6", "strlen", true, true, ""},
    {"libc.so.6", "zx_no_such_function", true, false, "zx_no_such_function"},
    {"libzx-absent.so.7", "strlen", false, false, "libzx-absent.so.7"},
};

class SharedLibraryLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SharedLibraryLookup, FindsWhatIsThereAndSaysWhatIsNot) {
  const LookupCase& c = GetParam();
  zx::SharedLibrary library = zx::SharedLibrary::Open(c.library);
  EXPECT_EQ(library.loaded(), c.loaded);
  // The function type gives the pointer its signature, so a found strlen can be called directly.
  auto* function = library.Symbol<decltype(std::strlen)>(c.symbol);
  EXPECT_EQ(function != nullptr, c.found);
  if (function) {
    EXPECT_EQ(function("four"), 4u);
  }
  if (*c.errorNames) {
    EXPECT_NE(library.error().find(c.errorNames), std::string::npos) << library.error();
  } else {
    EXPECT_EQ(library.error(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Lookups, SharedLibraryLookup, ::testing::ValuesIn(kLookups));

TEST(SharedLibraryTest, AFoundSymbolAfterAMissingOneStillResolves) {
  zx::SharedLibrary library = zx::SharedLibrary::Open("libc.so.6");
  // The failed look-up comes first to show that it leaves the library usable.
  EXPECT_EQ(library.Symbol<void()>("zx_no_such_function"), nullptr);
  EXPECT_NE(library.Symbol<decltype(std::strlen)>("strlen"), nullptr);
}

}  // namespace
