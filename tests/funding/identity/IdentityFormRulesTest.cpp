// The identity form's rules without its views: the age limit against the whole birth
// date, the birthday picker's range, the order of the submit checks and the photo list
// per region; the country picker's search and its recent picks.

#include "funding/core/identity/IdentityFormRules.h"
#include "funding/core/identity/RegionPicks.h"
#include "platform/core/UserDefaults.h"

#include <gtest/gtest.h>

using namespace identity_form;

namespace {

// The rules take the current date as an argument, so a fixed day keeps every expected value below
// independent of the clock. Moving it means recalculating the birth dates and picker ranges in the
// tests that use it.
const QDate kToday(2026, 12, 18);

// The rule hands back the birth string unchanged when the age is reached and an empty string when
// it is not. The cases sit around the birthday itself: 2005-12-31 at 21 differs from the current
// year by exactly 21, yet that birthday falls 13 days after kToday, so the string is cleared.
TEST(IdentityFormRules, AgeLimitClearsOnlyADateUnderIt) {
    struct Case {
        const char* birth;
        int limit;
        const char* kept;
    };
    const Case cases[] = {
        {"2008-12-18", 18, "2008-12-18"}, // eighteen today
        {"2008-12-19", 18, ""},           // eighteen tomorrow: the year alone would let it stay
        {"2007-06-01", 19, "2007-06-01"}, // born in (current year - 19): a limit of 19 keeps it
        {"2007-06-01", 21, ""},           // ... and a limit of 21 clears it
        {"2007-12-19", 19, ""},           // same year, but nineteen only tomorrow
        {"1990-01-01", 25, "1990-01-01"},
        {"2005-02-28", 21, "2005-02-28"},
        {"2005-12-31", 21, ""},
        {"", 18, ""},                    // nothing chosen stays nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(birthStringKeptUnder(QString::fromLatin1(c.birth), c.limit, kToday), QString::fromLatin1(c.kept))
            << c.birth << " at " << c.limit;
}

// The direction of the year arithmetic matters here. QDate falls back to 28 February when the
// target year has no 29th, so adding 18 years to 2008-02-29 gives 2026-02-28 and would accept the
// person a day early. Taking 18 years off today gives 2008-02-28, which is before the birth date,
// so the string is cleared as expected.
TEST(IdentityFormRules, ALeapDayBirthdayCountsAsTheBrokerCountsIt) {
    // Born on 29 February: a year older on 1 March of a common year, on 29 February of a
    // leap one; never on 28 February.
    const struct {
        QDate today;
        const char* birth;
        bool kept;
    } cases[] = {
        {QDate(2026, 2, 28), "2008-02-29", false}, {QDate(2026, 3, 1), "2008-02-29", true},
        {QDate(2025, 2, 28), "2007-02-28", true}, {QDate(2024, 2, 29), "2006-02-28", true},
        {QDate(2022, 2, 28), "2004-02-29", false}, {QDate(2022, 3, 1), "2004-02-29", true},
        {QDate(2026, 2, 28), "2008-02-28", true},  {QDate(2024, 2, 29), "2006-02-28", true},
    };
    for (const auto& c : cases) {
        const QString birth = QString::fromLatin1(c.birth);
        // A null QString compares equal to an empty one, so the expected value for a cleared date
        // matches either form.
        EXPECT_EQ(birthStringKeptUnder(birth, 18, c.today), c.kept ? birth : QString())
            << c.birth << " on " << c.today.toString(Qt::ISODate).toStdString();
    }
    // The picker's last date agrees on a leap day too.
    const BirthdayPickerRange range = birthdayPickerRange(18, QString(), QDate(2024, 2, 29));
    // 2006 has no 29 February, so 18 years before the leap day lands on the 28th.
    EXPECT_EQ(range.maximum, QDate(2006, 2, 28));
    // A size of zero reads as false, so this expects the string to be cleared: that person turns
    // 18 on 2024-03-01, one day later.
    EXPECT_FALSE(birthStringKeptUnder(QStringLiteral("2006-03-01"), 18, QDate(2024, 2, 29)).size());
}

// The maximum depends on the limit alone, while the preselected date is the one already chosen or,
// without one, a default that must not pass the maximum. At limit 25 a plain 20 years back would
// give 2006-12-18, later than the allowed 2001-12-18, so the larger of the two numbers is used.
TEST(IdentityFormRules, BirthdayPickerOffersNoDateUnderTheLimit) {
    struct Case {
        int limit;
        const char* chosen;
        QDate maximum;
        QDate preselected;
    };
    const Case cases[] = {
        {18, "", QDate(2008, 12, 18), QDate(2006, 12, 18)}, // today minus 20 years
        {25, "", QDate(2001, 12, 18), QDate(2001, 12, 18)}, // minus the limit above 20
        {20, "1999-05-06", QDate(2006, 12, 18), QDate(1999, 5, 6)},
    };
    for (const Case& c : cases) {
        const BirthdayPickerRange range = birthdayPickerRange(c.limit, QString::fromLatin1(c.chosen), kToday);
        EXPECT_EQ(range.minimum, QDate(1910, 1, 1));
        EXPECT_EQ(range.maximum, c.maximum) << c.limit;
        EXPECT_EQ(range.preselected, c.preselected) << c.limit;
        // The last date offered is old enough; the day after is not.
        EXPECT_EQ(birthStringKeptUnder(range.maximum.toString(kBirthFormat), c.limit, kToday), range.maximum.toString(kBirthFormat));
        // This ties the picker to the age rule: if one changed its boundary without the other, the
        // form could offer a date that is then cleared, or hide a valid one.
        EXPECT_TRUE(birthStringKeptUnder(range.maximum.addDays(1).toString(kBirthFormat), c.limit, kToday).isEmpty());
    }
}

// Every field is filled whatever the flags say, so a test removes just what it is about. The
// address and selfie URLs stay set even when their flag is off, which lets the photo list test
// show that the flag decides and not the presence of a URL.
IdentityFormValues complete(bool address, bool selfie) {
    IdentityFormValues v;
    v.name = QStringLiteral("Ada Lovelace");
    v.birthString = QStringLiteral("1990-01-01");
    v.documentId = QStringLiteral("P123");
    v.certType = QStringLiteral("PASSPORT");
    v.countryCode = QStringLiteral("SG");
    v.frontImageUrl = QStringLiteral("http://h/uploads/f.jpg");
    v.backImageUrl = QStringLiteral("http://h/uploads/b.jpg");
    v.addressImageUrl = QStringLiteral("http://h/uploads/a.jpg");
    v.selfieImageUrl = QStringLiteral("http://h/uploads/s.jpg");
    v.needAddress = address;
    v.needSelfie = selfie;
    return v;
}

// The cases that clear several fields pin the order: the name is reported ahead of the photos, and
// the document number ahead of its type. An empty optional means nothing is missing.
TEST(IdentityFormRules, SubmitChecksInputsInOrderAndOnlyThePhotosTheRegionAsks) {
    struct Case {
        const char* what;
        std::function<void(IdentityFormValues&)> change;
        std::optional<IdentityInput> first;
    };
    const Case cases[] = {
        {"complete", [](IdentityFormValues&) {}, std::nullopt},
        {"no name and no photos", [](IdentityFormValues& v) { v.name.clear(); v.frontImageUrl.clear(); v.backImageUrl.clear(); },
         IdentityInput::Name},
        {"no birthday", [](IdentityFormValues& v) { v.birthString.clear(); }, IdentityInput::Birthday},
        {"no number before no type", [](IdentityFormValues& v) { v.documentId.clear(); v.certType.clear(); },
         IdentityInput::DocumentNumber},
        {"no type", [](IdentityFormValues& v) { v.certType.clear(); }, IdentityInput::DocumentType},
        {"no region", [](IdentityFormValues& v) { v.countryCode.clear(); }, IdentityInput::Region},
        {"no back photo", [](IdentityFormValues& v) { v.backImageUrl.clear(); }, IdentityInput::BackPhoto},
        {"no address photo", [](IdentityFormValues& v) { v.addressImageUrl.clear(); }, IdentityInput::AddressPhoto},
        {"no selfie", [](IdentityFormValues& v) { v.selfieImageUrl.clear(); }, IdentityInput::SelfiePhoto},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh form with both extra photos required; otherwise the
        // address and selfie cases would report nothing missing.
        IdentityFormValues v = complete(true, true);
        c.change(v);
        EXPECT_EQ(firstMissingInput(v), c.first) << c.what;
    }
    // A region that asks for neither extra photo does not check them.
    IdentityFormValues plain = complete(false, false);
    plain.addressImageUrl.clear();
    plain.selfieImageUrl.clear();
    EXPECT_EQ(firstMissingInput(plain), std::nullopt);
}

// The order is front, back, address, selfie, joined by a comma without a space, and a photo that
// is not required leaves no empty entry.
TEST(IdentityFormRules, PhotoListFollowsTheRegionRules) {
    EXPECT_EQ(photoListText(complete(false, false)), "http://h/uploads/f.jpg,http://h/uploads/b.jpg");
    EXPECT_EQ(photoListText(complete(true, false)), "http://h/uploads/f.jpg,http://h/uploads/b.jpg,http://h/uploads/a.jpg");
    EXPECT_EQ(photoListText(complete(false, true)), "http://h/uploads/f.jpg,http://h/uploads/b.jpg,http://h/uploads/s.jpg");
    EXPECT_EQ(photoListText(complete(true, true)),
              "http://h/uploads/f.jpg,http://h/uploads/b.jpg,http://h/uploads/a.jpg,http://h/uploads/s.jpg");
}

// The order of this list matters, since search results are expected to keep it.
QList<OVRINRegionModelzqv> someRegions() {
    const auto region = [](const char* code, const char* desc, const char* phone) {
        OVRINRegionModelzqv r;
        r.code = QString::fromLatin1(code);
        r.desc = QString::fromLatin1(desc);
        r.phoneCode = QString::fromLatin1(phone);
        return r;
    };
    return {region("JP", "Japan", "81"), region("GB", "United Kingdom", "44"), region("US", "United States", "1"),
            region("AE", "United Arab Emirates", "971"), region("HK", "Hong Kong", "852")};
}

// A missing list and an empty one both come out as no codes, so callers that care about the
// difference must test the optional themselves.
QStringList codesOf(const std::optional<QList<OVRINRegionModelzqv>>& list) {
    QStringList codes;
    for (const OVRINRegionModelzqv& r : list.value_or(QList<OVRINRegionModelzqv>()))
        codes.append(r.code);
    return codes;
}

// Words are matched separately and all must fit: "UNITED 1" finds US through 1 and AE through the
// last digit of 971, but not GB with 44. A lone plus gives no result at all, blank text gives the
// whole list, and words that match no region together give an empty list.
TEST(RegionPicks, SearchMatchesEveryWordInNameOrDiallingCode) {
    struct Case {
        const char* text;
        std::optional<QStringList> codes;
    };
    const Case cases[] = {
        {"+81", QStringList{"JP"}},
        {"+ 8", QStringList{"JP", "HK"}},
        {"+", std::nullopt},
        {"  ", QStringList{"JP", "GB", "US", "AE", "HK"}},
        {"united", QStringList{"GB", "US", "AE"}},
        {"united king", QStringList{"GB"}},
        {"UNITED 1", QStringList{"US", "AE"}},
        {"kingdom japan", QStringList{}},
    };
    for (const Case& c : cases) {
        const auto found = region_picks::ovrin_filterWithString(QString::fromLatin1(c.text), someRegions());
        // Only this check separates "no result" from "an empty result" for the last case, because
        // codesOf flattens both.
        EXPECT_EQ(found.has_value(), c.codes.has_value()) << c.text;
        if (c.codes)
            EXPECT_EQ(codesOf(found), *c.codes) << c.text;
    }
}

TEST(RegionPicks, RecentPicksStartWithTheCurrentRegionAndStayBounded) {
    // The picks live in the shared user defaults, so values left by an earlier run would change
    // the first expectation. The steps below build on each other's stored state and must stay in
    // this order.
    platform::UserDefaults::standard().remove(region_picks::recentPicksKey());
    const QList<OVRINRegionModelzqv> server = someRegions();
    OVRINRegionModelzqv current = server.at(1);
    QList<OVRINRegionModelzqv> picks = region_picks::ovrin_filterLocalCacheRegion(server, current);
    EXPECT_EQ(codesOf(picks), QStringList{"GB"});
    // Adding puts the region in front of the caller's list and also writes the codes to the store.
    region_picks::addRecentPick(picks, server.at(0));
    EXPECT_EQ(region_picks::storedRecentCodes(), "JP,GB");
    // A pick already among them keeps its place.
    region_picks::addRecentPick(picks, server.at(1));
    EXPECT_EQ(region_picks::storedRecentCodes(), "JP,GB");
    // Codes the server no longer lists are not shown.
    platform::UserDefaults::standard().set(region_picks::recentPicksKey(), QStringLiteral("ZZ,US,JP"));
    // The result follows the stored order, not the server's, where JP comes first. The current
    // region GB is not added once stored picks are found.
    EXPECT_EQ(codesOf(region_picks::ovrin_filterLocalCacheRegion(server, current)), (QStringList{"US", "JP"}));
    // Never more than the limit are kept.
    QList<OVRINRegionModelzqv> many;
    for (int i = 0; i < region_picks::kRecentPickLimit + 5; ++i) {
        OVRINRegionModelzqv r;
        r.code = QStringLiteral("C%1").arg(i);
        region_picks::addRecentPick(many, r);
    }
    EXPECT_EQ(many.size(), region_picks::kRecentPickLimit);
    EXPECT_EQ(region_picks::storedRecentCodes().split(u',').size(), region_picks::kRecentPickLimit);
    // The loop ends at the limit plus 4, so C14 as the newest pick holds for a limit of 10;
    // changing the limit means changing this text. The comma makes sure the whole code is matched.
    EXPECT_TRUE(region_picks::storedRecentCodes().startsWith(QStringLiteral("C14,")));
}

} // namespace
