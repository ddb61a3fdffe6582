#include "market/core/model/DecimalCompare.h"

#include <gtest/gtest.h>

namespace {

struct CompareCase {
    const char* first;
    const char* second;
    int order;
};

// Prices written alike (compared as text) and every other form (compared as numbers).
const CompareCase kCompareCases[] = {
    {"1.08520", "1.08520", 0},   {"1.08520", "1.08519", 1},   {"1.08519", "1.08520", -1},
    {"2.08519", "1.98520", 1},   {"0.00001", "0.00002", -1},  {"152.347", "152.346", 1},
    {"39215.8", "39215.8", 0},   {"100000", "099999", 1},     {"0001", "1000", -1},
    {"1.5", "1.50", 0},          {"1.5", "15", -1},           {"15.0", "1.50", 1},
    {"1.2.3", "1.2.3", 0},       {"1.2.3", "1.2.4", 0},       {"12.3", "1.23", 1},
    {"-1.5", "-1.4", -1},        {"-1.5", "1.4", -1},         {"+1.5", "1.5", 0},
    {"1.08520", "1.0852", 0},    {"1e3", "999", 1},           {"1E3", "1000", 0},
    {"", "", 0},                 {"", "0", -1},               {"0", "", 1},
    {"abc", "xyz", 0},           {"abc", "1", -1},            {"1", "abc", 1},
    {"1.0852a", "1.0852b", 0},   {"1.0852a", "1.0852", 0},    {"..5", "0.5", -1},
    {"9", "10", -1},             {"10", "9", 1},              {"0.10", "0.09", 1},
    {"1,000", "1,001", 0},       {"1 000", "1000", -1},       {"0.0", "0", 0},
    // Every length from 1 to 10 places, the texts differing at the front, the middle and
    // the back, points at either end, two points far apart, characters beyond ASCII.
    {"7", "3", 1},               {"12", "13", -1},            {"1.5", "1.4", 1},
    {"1.08", "1.09", -1},        {"2.085", "2.084", 1},       {"39215.8", "39215.9", -1},
    {"1.085201", "1.085210", -1}, {"39215.80", "39215.80", 0}, {"1.0852011", "1.0852010", 1},
    {"1.08520119", "1.08520118", 1}, {"9.0852", "1.0852", 1},  {"12345678", "12345679", -1},
    {"10000000", "09999999", 1}, {".1234567", ".1234568", -1}, {"1234567.", "1234568.", -1},
    {"1.23456.8", "1.23456.9", 0}, {"1.2345.7", "1.2345.8", 0}, {"1.2.", "1.2.", 0},
    {"12.3.", "12.3.", 0},       {"1.08\xe9" "2", "1.0852", -1}, {"1.0852", "1.08/2", 1},
    {"1.08:2", "1.0852", -1},    {"1.08\xb2" "2", "1.0822", -1}, {"151.430", "151.43", 0},
    {"151.43.", "151.430", 0},  {"0.00660415", "0.00660354", 1},
};

} // namespace

TEST(DecimalCompare, OrdersPriceTextsAsExactDecimals) {
    for (const CompareCase& c : kCompareCases) {
        EXPECT_EQ(market::compareDecimals(QString::fromLatin1(c.first), QString::fromLatin1(c.second)), c.order)
            << c.first << " vs " << c.second;
        EXPECT_EQ(market::compareDecimals(QString::fromLatin1(c.second), QString::fromLatin1(c.first)), -c.order)
            << c.second << " vs " << c.first;
    }
}
