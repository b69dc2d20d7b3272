/*
 * Checks the string routines against fixed cases: NthField's fields, CountFields, InStr and InStrB
 * positions, and the Str, Val and ValInt conversions.
 */
#include "engine/TextRoutines.h"

#include <gtest/gtest.h>

// Fields are one-based and empty ones count. Index 0, or any index past the last field, gives an
// empty string. A trailing separator adds an empty last field, so "96,97," has three.
TEST(TextRoutines, NthFieldCountsEmptyFieldsAndTrailingSeparator) {
    struct Case {
        const char* source;
        char sep;
        std::int64_t index;
        const char* expected;
    } cases[] = {
        {"a,b,c", ',', 1, "a"},   {"a,b,c", ',', 3, "c"},     {"a,b,c", ',', 4, ""},  {"a,b,c", ',', 0, ""},
        {",,,", ',', 1, ""},      {",,,", ',', 4, ""},        {"96,97,", ',', 2, "97"}, {"96,97,", ',', 3, ""},
        {"x;y*z;", '*', 2, "z;"}, {"00111000,,,", ',', 1, "00111000"}, {"", ',', 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NthField(c.source, c.sep, c.index), c.expected) << c.source << " field " << c.index;
    }
}

TEST(TextRoutines, CountFieldsIsSeparatorsPlusOne) {
    EXPECT_EQ(CountFields(",,,", ','), 4);
    EXPECT_EQ(CountFields("96,97,98,", ','), 4); // three items, one empty last field
    EXPECT_EQ(CountFields("", ','), 1);          // a loop to CountFields - 1 does not run
    EXPECT_EQ(CountFields("a;b", ','), 1);
}

TEST(TextRoutines, InStrIsOneBasedAndStartZeroSearchesFromTheBeginning) {
    EXPECT_EQ(InStr(0, "0022220", "2222"), 3);
    EXPECT_EQ(InStr(1, "0022220", "2222"), 3);
    EXPECT_EQ(InStr(0, "0022220", "222222"), 0);
    // A start of 4 skips the match at 1, so the next one, at 5, is found.
    EXPECT_EQ(InStr(4, "2220222", "222"), 5);
    EXPECT_EQ(InStr(0, "", "2"), 0);
    EXPECT_EQ(InStrB(0, "10022200", "222"), 4);
}

TEST(TextRoutines, StrAndValRoundTripCellNumbers) {
    for (std::int64_t i = 0; i < 225; ++i) {
        EXPECT_EQ(ValInt(Str(i)), i);
    }
    EXPECT_EQ(Str(0), "0");
    EXPECT_EQ(Str(112), "112");
    EXPECT_DOUBLE_EQ(Val("12.75x"), 12.75);
    EXPECT_DOUBLE_EQ(Val(""), 0.0);
    EXPECT_DOUBLE_EQ(Val("abc"), 0.0);
    // The fraction is dropped toward zero, not rounded down.
    EXPECT_EQ(ValInt("-3.9"), -3);
    EXPECT_EQ(ValInt("1e400"), 1);                          // plain decimal digits only
    EXPECT_EQ(ValInt("99999999999999999999999"), INT64_MAX); // clamped, never undefined
}
