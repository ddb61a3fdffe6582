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
