// The class database: operations and fields by name, argument conversion, bases and kinds.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/Enum.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

// Registers a few small component classes and an enum with the class database, then calls their
// methods and uses their fields purely by name. The tables of cases pass Values in, and Describe
// turns the Values that come back into text for comparison. Most tests share the shop that the
// CoreClassDB fixture creates in its engine's world. The names given at registration are what the
// lookups use, so a renamed member must be changed there and in the tables together.
enum class CoreTestMood { Calm = 1, Angry = 4 };
// Text arguments are matched against these member names. The members are 1 and 4, which leaves 2
// as a number without a member for the SetMood cases.
ZX_ENUM(CoreTestMood, Calm, Angry)

class CoreTestShopBase : public Component {
public:
  int stock = 5;
  // Returns the new total, so the call also shows the state it changed: 5 and 2 more give 7.
  int Restock(int n) { return stock += n; }
};

// Offers one member for each conversion or field kind under test: whole and fractional numbers,
// text, booleans, an enum, a const and a static.
class CoreTestShop : public CoreTestShopBase {
public:
  static inline int openShops = 0;
  static int Version() { return 3; }

  float price = 1.5f;
  std::string title = "corner";
  const int serial = 42;
  CoreTestMood mood = CoreTestMood::Calm;
  // A single byte, so SetShelf accepts 0 to 255; the cases with 300 and -1 rely on that narrow
  // range.
  unsigned char shelf = 0;

  int Add(int a, int b) { return a + b; }
  double Half(float x) const { return x / 2; }
  std::string Shout(std::string s) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast to unsigned char first.
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s + "!";
  }
  bool Not(bool b) { return !b; }
  void SetMood(CoreTestMood m) { mood = m; }
  void SetShelf(unsigned char s) { shelf = s; }
};

class CoreTestOther : public Component {};

ZX_REGISTER(CoreTestShopBase) {
  c.field("stock", &CoreTestShopBase::stock);
  c.method("Restock", &CoreTestShopBase::Restock);
}

ZX_REGISTER(CoreTestShop) {
  // Links the shop to its base, which is how Restock and stock are found under the shop's name and
  // how IsA climbs from one to the other.
  c.base<CoreTestShopBase>();
  c.method("Add", &CoreTestShop::Add);
  c.method("Half", &CoreTestShop::Half);
  c.method("Shout", &CoreTestShop::Shout);
  c.method("Not", &CoreTestShop::Not);
  c.method("SetMood", &CoreTestShop::SetMood);
  c.method("SetShelf", &CoreTestShop::SetShelf);
  c.method("Version", &CoreTestShop::Version);
  // Two operations share the name Say and are told apart by the number of arguments. The object
  // parameter does not count, so their arities are 0 and 1.
  c.lambda("Say", [](CoreTestShop&) { return std::string("hello"); });
  c.lambda("Say", [](CoreTestShop&, std::string name) { return "hello " + name; });
  c.field("price", &CoreTestShop::price);
  c.field("title", &CoreTestShop::title);
  // Registered like the other fields, but as the member is const it ends up with a getter and an
  // empty setter.
  c.field("serial", &CoreTestShop::serial);
  c.field("mood", &CoreTestShop::mood);
  c.staticField("openShops", &CoreTestShop::openShops);
}

// Nothing to register, but the name must be known for the tests that ask for an unrelated class.
ZX_REGISTER(CoreTestOther) {}

// A value as text, so that results compare plainly: "integer 5", "string HI!".
std::string Describe(const Value& v) {
  // The kind is part of the text, so integer 3 and number 3 do not compare equal. Values without a
  // case below give the kind alone, as with "nothing" after a void method.
  std::string kind = v.KindName();
  if (v.Is<bool>()) return kind + (v.As<bool>() ? " true" : " false");
  if (v.IsNumber()) return kind + " " + FormatNumber(v.AsNumber());
  if (v.Is<std::string>()) return kind + " " + v.As<std::string>();
  return kind;
}

struct CallCase {
  const char* method;
  std::vector<Value> args;
  bool ok;
  std::string expected;  // the result when ok, else part of the error text
};

class CoreClassDB : public ::testing::Test {
protected:
  CoreTestShop& shop() { return shop_; }
  const ClassDB& db() const { return ClassDB::Get(); }

  Engine engine_{testsupport::QuietOptions()};
  // Must come after engine_, because members are initialised in declaration order and this one
  // needs the world. It is only a reference to a component made in that world.
  CoreTestShop& shop_ = engine_.world().CreateObject("Shop").AddComponent<CoreTestShop>();
};

TEST_F(CoreClassDB, CallsConvertArgumentsAndReportWrongOnes) {
  // Conversions may not lose anything: 2.0 passes as the integer 2, but 2.5 is refused rather than
  // rounded, and 5,000,000,000 does not fit a 32-bit int. Text is not read as a number and a
  // boolean is not a number, yet a number may become text, so Shout turns 2.5 into "2.5!". Not
  // takes the word "false" but refuses 1. An enum accepts a member's name or its exact value.
  const CallCase cases[] = {
      {"Add", {2, 3}, true, "integer 5"},
      {"Add", {2.0, 3}, true, "integer 5"},
      {"Add", {2.5, 3}, false, "expected an integer, got number"},
      {"Add", {"2", 3}, false, "expected an integer, got string"},
      {"Add", {true, 3}, false, "expected an integer, got boolean"},
      {"Add", {std::int64_t{5'000'000'000}, 1}, false, "out of range"},
      {"Add", {1e12, 1}, false, "out of range"},
      {"Add", {-1e300, 1}, false, "out of range"},
      {"SetShelf", {300}, false, "out of range"},
      {"SetShelf", {-1}, false, "out of range"},
      {"SetShelf", {255}, true, "nothing"},
      {"Half", {3}, true, "number 1.5"},
      {"Half", {true}, false, "expected a number, got boolean"},
      {"Half", {"3"}, false, "expected a number, got string"},
      {"Shout", {"hi"}, true, "string HI!"},
      {"Shout", {2.5}, true, "string 2.5!"},
      {"Shout", {Vec3{}}, false, "expected a string, got vector"},
      {"Not", {true}, true, "boolean false"},
      {"Not", {"false"}, true, "boolean true"},
      {"Not", {1}, false, "expected true or false, got integer"},
      {"SetMood", {"Angry"}, true, "nothing"},
      {"SetMood", {4}, true, "nothing"},
      {"SetMood", {"Sleepy"}, false, "no member Sleepy in CoreTestMood"},
      {"SetMood", {2}, false, "expected a member name of CoreTestMood"},
      {"Say", {}, true, "string hello"},
      {"Say", {"Ann"}, true, "string hello Ann"},
      {"Restock", {2}, true, "integer 7"},
      {"Version", {}, true, "integer 3"},
  };
  for (const CallCase& c : cases) {
    // The argument list can be empty, so front is used only after the check.
    SCOPED_TRACE(std::string(c.method) + " " + (c.args.empty() ? "()" : Describe(c.args.front())));
    Value result;
    std::string error;
    const bool ok = db().Call(shop(), c.method, c.args, &result, &error);
    EXPECT_EQ(ok, c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(Describe(result), c.expected);
    } else {
      EXPECT_NE(error.find(c.expected), std::string::npos) << "error was: " << error;
    }
    // Restock adds to the stock, and its result would otherwise depend on the cases before it.
    shop().stock = 5;
  }
}

TEST_F(CoreClassDB, AnEnumArgumentArrivesAsItsMember) {
  // Both output pointers may be null when the caller wants neither the result nor the error text.
  ASSERT_TRUE(db().Call(shop(), "SetMood", std::vector<Value>{"Angry"}, nullptr, nullptr));
  EXPECT_EQ(shop().mood, CoreTestMood::Angry);
  const FieldInfo* mood = db().FindField("CoreTestShop", "mood");
  ASSERT_NE(mood, nullptr);
  EXPECT_EQ(Describe(mood->get(&shop())), "string Angry") << "enums read back by name";
}

TEST_F(CoreClassDB, AMissingOperationOrArityIsNoErrorButNoCall) {
  struct Case {
    const char* method;
    std::vector<Value> args;
  };
  // An unknown name, then two arguments where Say takes none or one, then one argument where Add
  // takes two.
  const Case cases[] = {{"NoSuchMethod", {}}, {"Say", {"a", "b"}}, {"Add", {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    std::string error = "untouched";
    EXPECT_FALSE(db().Call(shop(), c.method, c.args, nullptr, &error));
    // The untouched text lets a caller tell the two failures apart: false with a new error means a
    // bad argument, false without one means that nothing matched the name and count.
    EXPECT_EQ(error, "untouched");
  }
  EXPECT_TRUE(db().HasMethodNamed("CoreTestShop", "Say"));
  EXPECT_TRUE(db().HasMethodNamed("CoreTestShop", "Restock")) << "inherited through the base";
  // Lookup goes from a class to its base, not down to what derives from it.
  EXPECT_FALSE(db().HasMethodNamed("CoreTestShopBase", "Say"));
  ASSERT_NE(db().FindMethod("CoreTestShop", "Say", 1), nullptr);
  EXPECT_EQ(db().FindMethod("CoreTestShop", "Say", 1)->arity, 1);
  EXPECT_TRUE(db().FindMethod("CoreTestShop", "Version")->isStatic);
}

TEST_F(CoreClassDB, FieldsReadAndWriteByNameThroughTheirTypes) {
  struct Case {
    const char* field;
    Value written;
    bool ok;
    std::string readBack;  // after the write (unchanged when it failed)
  };
  // The field's type decides the kind that is read back: writing the integer 3 to the float price
  // gives "number 3". Refused writes must leave the default, such as 1.5 or Calm.
  const Case cases[] = {
      {"price", 2.25, true, "number 2.25"},
      {"price", 3, true, "number 3"},
      {"price", "cheap", false, "number 1.5"},
      {"title", "market", true, "string market"},
      {"stock", 9, true, "integer 9"},  // a base class field
      {"stock", 9.5, false, "integer 5"},
      {"mood", "Angry", true, "string Angry"},
      {"mood", "Sleepy", false, "string Calm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // A fresh shop for each case, so that a refused write is compared with the default and not
    // with what an earlier case wrote.
    auto& shop = engine_.world().CreateObject("Fresh").AddComponent<CoreTestShop>();
    const FieldInfo* f = db().FindField("CoreTestShop", c.field);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->set);
    std::string error;
    EXPECT_EQ(f->set(&shop, c.written, error), c.ok);
    // The error text is filled exactly when the write is refused.
    EXPECT_EQ(error.empty(), c.ok) << error;
    EXPECT_EQ(Describe(f->get(&shop)), c.readBack);
  }
}

TEST_F(CoreClassDB, ConstFieldsAreReadOnlyAndStaticFieldsNeedNoInstance) {
  const FieldInfo* serial = db().FindField("CoreTestShop", "serial");
  ASSERT_NE(serial, nullptr);
  // An empty setter marks a read-only field, so test it before calling; reading still works.
  EXPECT_FALSE(serial->set);
  EXPECT_EQ(Describe(serial->get(&shop())), "integer 42");

  const FieldInfo* open = db().FindField("CoreTestShop", "openShops");
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->isStatic);
  std::string error;
  // A static field belongs to no object, so null stands in for the instance in both set and get.
  ASSERT_TRUE(open->set(nullptr, 12, error)) << error;
  EXPECT_EQ(CoreTestShop::openShops, 12);
  EXPECT_EQ(Describe(open->get(nullptr)), "integer 12");
  // Static state outlives the fixture, so it is put back for other tests.
  CoreTestShop::openShops = 0;
}

TEST_F(CoreClassDB, IsAFollowsRegisteredBases) {
  struct Case {
    const char* cls;
    const char* base;
    bool expected;
  };
  // A class counts as its own base, and Component is reached although no registration here names
  // it. The relation does not run downwards, and an unknown class gives false.
  const Case cases[] = {
      {"CoreTestShop", "CoreTestShop", true},  {"CoreTestShop", "CoreTestShopBase", true},
      {"CoreTestShop", "Component", true},     {"CoreTestShopBase", "CoreTestShop", false},
      {"CoreTestShop", "CoreTestOther", false}, {"CoreTestShop", "Transform", false},
      {"NoSuchClass", "Component", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " is a " + c.base);
    EXPECT_EQ(db().IsA(c.cls, c.base), c.expected);
  }
  EXPECT_EQ(shop().ClassName(), "CoreTestShop");
  // Asking for the base class finds the derived component, the same object; a class the object
  // does not carry gives null.
  EXPECT_EQ(shop().gameObject().GetComponentByClass("CoreTestShopBase"), &shop());
  EXPECT_EQ(shop().gameObject().GetComponentByClass("CoreTestOther"), nullptr);
}

}  // namespace
}  // namespace zx
