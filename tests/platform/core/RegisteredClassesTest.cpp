// Every class the game and the platform register: each name given once, and
// each registered operation, field and instance reachable by the name it was
// registered under, in the database and through the driver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/core/ClassDB.h"
#include "tests/platform/driver/DriverFixture.h"

namespace zx {
namespace {

bool IsIdentifier(const std::string& name) {
  static const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
  return std::regex_match(name, identifier);
}

const ClassDB& db() { return ClassDB::Get(); }

TEST(RegisteredClasses, EveryNameWasGivenOnce) { EXPECT_THAT(db().problems(), ::testing::IsEmpty()); }

TEST(RegisteredClasses, EveryClassIsFoundByItsNameAndItsType) {
  const auto all = db().All();
  ASSERT_THAT(all, ::testing::Not(::testing::IsEmpty()));
  for (const ClassInfo* info : all) {
    SCOPED_TRACE(info->spelling);
    EXPECT_TRUE(IsIdentifier(info->name));
    EXPECT_EQ(db().Find(info->name), info);
    EXPECT_EQ(db().NameOf(info->type), info->name);
    if (info->baseType != typeid(void)) {
      const ClassInfo* base = db().BaseOf(*info);
      ASSERT_NE(base, nullptr) << "the base class is not registered";
      EXPECT_TRUE(db().IsA(info->name, base->name));
    }
  }
}

TEST(RegisteredClasses, EveryOperationAndFieldResolvesToItself) {
  for (const ClassInfo* info : db().All()) {
    SCOPED_TRACE(info->name);
    for (const MethodInfo& method : info->methods) {
      SCOPED_TRACE(method.name);
      EXPECT_TRUE(IsIdentifier(method.name));
      EXPECT_TRUE(method.invoke);
      EXPECT_EQ(db().FindMethod(info->name, method.name, method.arity), &method);
      EXPECT_TRUE(method.isStatic || info->isComponent) << "an operation needs a component to run on";
    }
    for (const FieldInfo& field : info->fields) {
      SCOPED_TRACE(field.name);
      EXPECT_TRUE(IsIdentifier(field.name));
      EXPECT_TRUE(field.get);
      EXPECT_EQ(db().FindField(info->name, field.name), &field);
    }
  }
}

TEST(RegisteredClasses, EveryInstanceIsAlsoTheStaticFieldInstance) {
  Engine engine{EngineOptions{}};  // no scene: every instance reads null
  for (const ClassInfo* info : db().All()) {
    if (!info->instance) continue;
    SCOPED_TRACE(info->name);
    EXPECT_TRUE(info->isComponent);
    EXPECT_EQ(info->instance(), nullptr);
    const FieldInfo* field = db().FindField(info->name, "instance");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isStatic);
    EXPECT_TRUE(field->get(nullptr).IsNull());
  }
}

// Through the driver no registered field may be unknown; without a scene the
// ones that need a component are absent and the static ones read.
class RegisteredClassesByDriver : public drivertest::DriverFixture {};

TEST_F(RegisteredClassesByDriver, EveryFieldIsReadOrAbsentButNeverUnknown) {
  for (const ClassInfo* info : db().All()) {
    SCOPED_TRACE(info->name);
    EXPECT_EQ(ErrorOf("list " + info->name), "");
    for (const FieldInfo& field : info->fields) {
      const std::string line = "get " + info->name + " " + field.name;
      const std::string reply = Run(line);
      EXPECT_EQ(ErrorOf(line), "") << line;
      if (field.isStatic) {
        EXPECT_THAT(reply, ::testing::Not(::testing::HasSubstr("\"absent\""))) << line;
      }
    }
  }
}

}  // namespace
}  // namespace zx
