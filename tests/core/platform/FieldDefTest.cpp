// A stored column's declared type read as the field it is: the text length where one is declared.

#include "platform/sqlite/FieldDef.h"

#include <gtest/gtest.h>

using namespace hk;

namespace {

// One parameter row: a declared type text as a column's schema could hold it, and the field type
// and text size that fromDeclared must read from it. Size stays 0 wherever no text length is
// expected.
struct DeclaredCase {
    const char *declared;
    FieldType type;
    int size;
};

// Each DeclaredCase in the Values list below runs ReadAsTheirField once.
class DeclaredTypes : public ::testing::TestWithParam<DeclaredCase> {};

TEST_P(DeclaredTypes, ReadAsTheirField)
{
    const DeclaredCase &c = GetParam();
    // The whole FieldDef is compared, name included, so the name passed in must come back
    // unchanged.
    EXPECT_EQ(FieldDef::fromDeclared(QStringLiteral("F"), QString::fromUtf8(c.declared)),
              (FieldDef{QStringLiteral("F"), c.type, c.size}))
        << c.declared;
}

// Spaces and tabs around the brackets are allowed: " TEXT ( 40 ) " gives Text of 40. An empty,
// unclosed, doubled, split or negative length, another type name, or an empty declaration each
// give Memo with size 0.
INSTANTIATE_TEST_SUITE_P(
    FieldDef, DeclaredTypes,
    ::testing::Values(DeclaredCase{"SMALLINT", FieldType::Integer, 0}, DeclaredCase{"INTEGER", FieldType::Long, 0},
                      DeclaredCase{"REAL", FieldType::Single, 0}, DeclaredCase{"DOUBLE", FieldType::Double, 0},
                      DeclaredCase{"TEXT(21)", FieldType::Text, 21}, DeclaredCase{"text(5)", FieldType::Text, 5},
                      DeclaredCase{" TEXT ( 40 ) ", FieldType::Text, 40},
                      DeclaredCase{"TEXT\t(\t7\t)", FieldType::Text, 7}, DeclaredCase{"TEXT", FieldType::Memo, 0},
                      DeclaredCase{"TEXT()", FieldType::Memo, 0}, DeclaredCase{"TEXT(12", FieldType::Memo, 0},
                      DeclaredCase{"TEXT(12))", FieldType::Memo, 0}, DeclaredCase{"TEXT(1 2)", FieldType::Memo, 0},
                      DeclaredCase{"TEXT(-3)", FieldType::Memo, 0}, DeclaredCase{"TEXTS(3)", FieldType::Memo, 0},
                      DeclaredCase{"VARCHAR(30)", FieldType::Memo, 0}, DeclaredCase{"", FieldType::Memo, 0}));

} // namespace
