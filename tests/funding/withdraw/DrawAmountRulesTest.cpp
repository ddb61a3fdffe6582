// The withdrawal amount rules on their own: what may be withdrawn, what "All" fills in and
// the verdict on a typed amount, all in exact decimals.

#include "funding/core/withdraw/DrawAmountRules.h"

#include <QList>
#include <gtest/gtest.h>

using draw_amount::Unloaded;
using draw_amount::Verdict;

// The expected rule is free margin less risk, with 0 as the floor: 100 - 30 = 70, while 10 - 30
// gives 0 and not -20. An unknown risk counts as 0, but an unknown free margin makes the whole
// result unknown, which is a null string.
TEST(DrawAmountRules, AvailableIsTheFreeMarginLessTheBonusThatCannotGoNeverBelowZero) {
    struct Case {
        const char* name;
        QString freeMargin, risk, expected;
    };
    // A balance well above the free margin: only the free margin bounds these.
    const QList<Case> cases{
        {"margin less bonus", "100", "30", "70"},
        {"exact cents", "100.25", "0.25", "100"},
        {"no bonus known", "100.5", "", "100.5"},
        {"bonus not a number", "100.5", "n/a", "100.5"},
        {"bonus above the margin", "10", "30", "0"},
        {"margin not loaded", "", "5", QString()},
        {"margin not a number", "abc", "1", QString()},
        {"no float drift", "0.3", "0.1", "0.2"},
    };
    for (const Case& c : cases) {
        // The balance of 100000 with no credit keeps the second bound, tested below, out of play
        // for these rows.
        const QString got = draw_amount::available(QStringLiteral("100000"), QStringLiteral("0"), c.freeMargin, c.risk);
        EXPECT_EQ(got, c.expected) << c.name;
        // QString treats a null and an empty string as equal, so the comparison above cannot tell
        // them apart. This second check makes sure that an unknown amount comes back as null and a
        // known one does not.
        EXPECT_EQ(got.isNull(), c.expected.isNull()) << c.name;
    }
}

// A position in profit raises the free margin above the balance; what may be withdrawn
// stays within the balance (with the cash bonus, booked as credit, less the risk amount).
TEST(DrawAmountRules, AvailableIsAlsoBoundByTheBalanceLessTheRisk) {
    struct Case {
        const char* name;
        QString balance, credit, freeMargin, risk, expected;
    };
    // Two bounds are compared and the smaller wins: balance + credit - risk, and free margin -
    // risk. With 1500, 20, 2536.27 and 5 they are 1515 and 2531.27, so 1515. With a free margin of
    // 900.5 and a risk of 20 they are 1500 and 880.5, so 880.5. A balance of -10 gives -10 and 10,
    // and the floor turns that into 0.
    const QList<Case> cases{
        {"profit open: the balance bounds", "1500", "0", "2516.27", "0", "1500"},
        {"profit open with a bonus", "1500", "20", "2536.27", "20", "1500"},
        {"a risk below the bonus", "1500", "20", "2536.27", "5", "1515"},
        {"a loss open: the margin bounds", "1500", "20", "900.5", "20", "880.5"},
        {"no position: both agree", "1500", "20", "1520", "20", "1500"},
        {"a negative balance", "-10", "20", "30", "20", "0"},
        {"exact cents", "0.3", "0.1", "5", "0.1", "0.3"},
        {"credit not known reads as 0", "1500", "", "2500", "0", "1500"},
        {"balance not loaded", "", "0", "100", "0", QString()},
        {"balance not a number", "x", "0", "100", "0", QString()},
    };
    for (const Case& c : cases) {
        const QString got = draw_amount::available(c.balance, c.credit, c.freeMargin, c.risk);
        EXPECT_EQ(got, c.expected) << c.name;
        // Missing credit reads as 0 and still gives an amount, but a balance that is missing or no
        // number has to give null.
        EXPECT_EQ(got.isNull(), c.expected.isNull()) << c.name;
    }
}

TEST(DrawAmountRules, AllIsTheSmallerOfAvailableAndTheUpperLimitCutToCents) {
    struct Case {
        const char* name;
        QString available, top, expected;
    };
    // An empty upper limit bounds nothing. An empty available amount gives null and not "0.00", so
    // that unknown is not mistaken for nothing.
    const QList<Case> cases{
        {"available below the limit, cut not rounded", "1234.567", "5000", "1234.56"},
        {"the limit below what is available", "1234.567", "1000", "1000.00"},
        {"no limit known", "50", "", "50.00"},
        {"nothing available", "0", "100", "0.00"},
        {"available not known", "", "100", QString()},
    };
    for (const Case& c : cases) {
        const QString got = draw_amount::allAmount(c.available, c.top);
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(got.isNull(), c.expected.isNull()) << c.name;
    }
}

// The rows also fix the order of the checks: an empty or invalid text comes before missing values,
// and those come before the limits.
TEST(DrawAmountRules, TheVerdictOnATypedAmount) {
    struct Case {
        const char* name;
        QString amount, bottom, top, available;
        Verdict expected;
    };
    // The limits and the available amount are inclusive: 10, 1000 and 500 are valid, and a cent
    // beyond each is not. The available amount is 5000 in the rows about the upper limit, so that
    // it cannot be the reason for the verdict. The long row exceeds its limit of 100 in the
    // eighteenth decimal, which a double would round away.
    const QList<Case> cases{
        {"nothing typed", "", "10", "1000", "500", Verdict::Empty},
        {"not a number", "abc", "10", "1000", "500", Verdict::Invalid},
        {"zero", "0", "10", "1000", "500", Verdict::Invalid},
        {"negative", "-5", "10", "1000", "500", Verdict::Invalid},
        {"limits not loaded", "50", "", "1000", "500", Verdict::NotLoaded},
        {"available not loaded", "50", "10", "1000", "", Verdict::NotLoaded},
        {"below the least", "9.99", "10", "1000", "500", Verdict::BelowMin},
        {"the least itself", "10", "10", "1000", "500", Verdict::Valid},
        {"above the most", "1000.01", "10", "1000", "5000", Verdict::AboveMax},
        {"the most itself", "1000", "10", "1000", "5000", Verdict::Valid},
        {"above what is available", "500.01", "10", "1000", "500", Verdict::AboveAvailable},
        {"all that is available", "500", "10", "1000", "500", Verdict::Valid},
        {"digits beyond a double's", "100.000000000000000001", "10", "100", "500", Verdict::AboveMax},
    };
    for (const Case& c : cases)
        EXPECT_EQ(draw_amount::judge(c.amount, c.bottom, c.top, c.available, Unloaded::Wait), c.expected) << c.name;
}

// Only a whole amount is one: a number that something follows, or that has more than one
// point, is refused before any limit is read, also while the limits are still loading.
TEST(DrawAmountRules, OnlyAWholeTypedAmountIsJudgedAgainstTheLimits) {
    struct Case {
        QString amount;
        Verdict expected;
    };
    // A point at either end is allowed, so "12." is valid and ".5" is a number that then fails the
    // lower limit of 1. Leading zeros and more than two decimals pass as well. Signs, spaces,
    // exponents, commas and digits outside ASCII, such as the Arabic-Indic two after the 1, make
    // the text invalid.
    const QList<Case> cases{
        {"12a", Verdict::Invalid},
        {"12.5x", Verdict::Invalid},
        {"1e3", Verdict::Invalid},
        {"1.2.3", Verdict::Invalid},
        {"12 ", Verdict::Invalid},
        {" 12", Verdict::Invalid},
        {"+12", Verdict::Invalid},
        {"12,5", Verdict::Invalid},
        {"1\u0662", Verdict::Invalid},
        {"12null", Verdict::Invalid},
        {".", Verdict::Invalid},
        {"12", Verdict::Valid},
        {"12.", Verdict::Valid},
        {".5", Verdict::BelowMin},
        {"012.50", Verdict::Valid},
        {"12.345", Verdict::Valid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(draw_amount::judge(c.amount, "1", "1000", "500", Unloaded::Wait), c.expected) << '"' << c.amount.toStdString() << '"';
        // The invalid texts are judged once more with nothing loaded. The answer must stay Invalid
        // and not turn into NotLoaded, because no limit could ever make such a text right.
        if (c.expected == Verdict::Invalid)
            EXPECT_EQ(draw_amount::judge(c.amount, "", "", "", Unloaded::Wait), Verdict::Invalid) << '"' << c.amount.toStdString() << '"';
    }
}

// What has not loaded: Wait holds the verdict back until the limits and the available
// amount are all known; NoLimit judges without the missing limit and with nothing
// available when that is not known. An upper limit of 0 is none in either.
TEST(DrawAmountRules, TheVerdictWhileTheLimitsHaveNotLoaded) {
    struct Case {
        const char* name;
        QString amount, bottom, top, available;
        Verdict waiting, withoutLimit;
    };
    // Under NoLimit a missing bound drops out while the others still count: 5 with a lower limit
    // of 10 and no upper one is BelowMin. A limit that is no number is treated as missing. An
    // unknown available amount counts as 0, so 50 is AboveAvailable. Empty and invalid texts get
    // the same verdict in both modes.
    const QList<Case> cases{
        {"limits not loaded", "50", "", "", "500", Verdict::NotLoaded, Verdict::Valid},
        {"limits not loaded, above what is available", "600", "", "", "500", Verdict::NotLoaded,
         Verdict::AboveAvailable},
        {"lower limit not loaded", "5", "", "1000", "500", Verdict::NotLoaded, Verdict::Valid},
        {"upper limit not loaded", "5", "10", "", "500", Verdict::NotLoaded, Verdict::BelowMin},
        {"upper limit not loaded, a large amount", "900", "10", "", "5000", Verdict::NotLoaded, Verdict::Valid},
        {"a limit that is no number", "5", "n/a", "1000", "500", Verdict::NotLoaded, Verdict::Valid},
        {"available not loaded", "50", "10", "1000", "", Verdict::NotLoaded, Verdict::AboveAvailable},
        {"nothing loaded", "50", "", "", "", Verdict::NotLoaded, Verdict::AboveAvailable},
        {"nothing loaded, nothing typed", "", "", "", "", Verdict::Empty, Verdict::Empty},
        {"nothing loaded, zero", "0", "", "", "", Verdict::Invalid, Verdict::Invalid},
        {"all loaded, below the least", "9", "10", "1000", "500", Verdict::BelowMin, Verdict::BelowMin},
        {"all loaded, above the most", "1001", "10", "1000", "5000", Verdict::AboveMax, Verdict::AboveMax},
        {"all loaded, within", "100", "10", "1000", "500", Verdict::Valid, Verdict::Valid},
        {"an upper limit of 0 is none", "4000", "10", "0", "5000", Verdict::Valid, Verdict::Valid},
        {"an upper limit of 0 and too much", "6000", "10", "0", "5000", Verdict::AboveAvailable,
         Verdict::AboveAvailable},
    };
    // Each row goes through both modes with the same input, so a difference in verdict comes from
    // the mode alone.
    for (const Case& c : cases) {
        EXPECT_EQ(draw_amount::judge(c.amount, c.bottom, c.top, c.available, Unloaded::Wait), c.waiting) << c.name;
        EXPECT_EQ(draw_amount::judge(c.amount, c.bottom, c.top, c.available, Unloaded::NoLimit), c.withoutLimit)
            << c.name;
    }
}
