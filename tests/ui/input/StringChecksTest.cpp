/*
 * Checks the free string helpers for input fields, mostly with tables that pair a text with its
 * expected answer: pattern, password and emoji tests, trimming, signs, relative times, emoji
 * escapes and keys per user. Most calls depend on their arguments alone. The relative times also
 * read the platform clock and the keys read the shared user hook, so those two tests change shared
 * state and have to put it back before they end.
 */
#include "config/ConfigHooks.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/core/Clock.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/input/NSString+Common.h"
#include "ui/input/NSString+Emoji.h"
#include "ui/input/NSString+Extension.h"
#include "ui/input/NSString+Valid.h"
#include "ui/input/OVRINActionDisabledEmojiTextFieldzqv.h"

#include <gtest/gtest.h>

namespace {

// The type picks the allowed characters: 0 digits, 1 letters, 2 both, 3 letters and spaces, 4
// letters, digits and spaces, 5 also punctuation but not "é", 6 accented letters too, while 99 has
// no rule and passes. Empty and null texts pass. The whole text must match, so "12\n" fails; a
// plain `$` in a regular expression would let that final newline through.
TEST(StringChecks, PatternsByType) {
    const struct {
        QString text;
        quint64 type;
        bool valid;
    } cases[] = {
        {"", 0, true},           {"", 5, true},          {QString(), 3, true},
        {"0123", 0, true},       {"12a", 0, false},      {"abcXYZ", 1, true},
        {"abc1", 1, false},      {"abc123", 2, true},    {"abc 123", 2, false},
        {"Mary Ann", 3, true},   {"Mary2", 3, false},    {"Flat 12", 4, true},
        {"Flat-12", 4, false},   {"IBAN: DE89-3704, \"x\" \\ `y` [ok] {1}", 5, true},
        {"café", 5, false},      {"naïve", 6, true},     {"anything at all ✓", 99, true},
        {"12\n", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidString(c.text, c.type), c.valid) << c.type << " \"" << c.text.toStdString() << "\"";
}

// Takes a QVariant, so a number or an invalid value can be passed, and neither counts as a text.
// The words for "nothing" match by exact case, which is why "Null" and "nsnull" are still
// effective, as is a single space.
TEST(StringChecks, EffectiveTexts) {
    EXPECT_FALSE(isEffective(QVariant(42)));
    EXPECT_FALSE(isEffective(QVariant()));
    EXPECT_FALSE(isEffective(QStringLiteral("")));
    for (const char* word : {"null", "nil", "NULL", "NSNull"})
        EXPECT_FALSE(isEffective(QString::fromLatin1(word))) << word;
    EXPECT_TRUE(isEffective(QStringLiteral("Null")));
    EXPECT_TRUE(isEffective(QStringLiteral("nsnull")));
    EXPECT_TRUE(isEffective(QStringLiteral(" ")));
}

// Lengths 8 to 24 pass, both ends included: 7 and 25 are refused. Space, backtick, backslash and a
// trailing newline are refused whatever the length, but quotes and square brackets are allowed.
TEST(StringChecks, Passwords) {
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {"abcdefg", false},                      // 7
        {"abcd1234", true},                      // 8
        {"aaaaaaaa", true},                      // no mix of classes needed
        {QString(24, QLatin1Char('x')), true},
        {QString(25, QLatin1Char('x')), false},
        {"abcd 1234", false},                    // space
        {"abcd`1234", false},                    // backtick
        {"abcd\\1234", false},                   // backslash
        {"P@ss\"word[1]", true},
        {"abcd1234\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidPwd(c.text), c.valid) << c.text.toStdString();
}

TEST(StringChecks, SpecialCharactersAndEmoji) {
    // One such character anywhere in the text is enough.
    EXPECT_TRUE(ovrin_containSpecialCharacters(QStringLiteral("name{")));
    EXPECT_TRUE(ovrin_containSpecialCharacters(QStringLiteral("a,b")));
    EXPECT_TRUE(ovrin_containSpecialCharacters(QStringLiteral("a/b")));
    EXPECT_FALSE(ovrin_containSpecialCharacters(QStringLiteral("Plain Name 9")));

    const struct {
        QString text;
        bool emoji;
    } cases[] = {
        {QStringLiteral("\U0001F600"), true},
        {QStringLiteral("\u00A9"), true},
        {QStringLiteral("1\uFE0F\u20E3"), true},     // keycap
        {QStringLiteral("\u2764\uFE0F"), true},      // presentation sequence
        {QStringLiteral("\u2B50"), true},
        {QStringLiteral("plain letters"), false},
        {QStringLiteral("\u00E9"), false},
        {QStringLiteral("\u278B"), false},
        {QStringLiteral("\U0001F600\u278B"), true},
        {QStringLiteral("e\u0301"), false},          // a letter with a combining accent
        {QStringLiteral("\u4E2D\u6587"), false},
    };
    // A character outside ASCII is not enough to be an emoji: "é" and Chinese letters are not.
    // U+278B is a symbol that does not count by itself, yet it must not hide a real emoji beside
    // it.
    for (const auto& c : cases)
        EXPECT_EQ(containEmoji(c.text), c.emoji) << c.text.toStdString();
}

TEST(StringConversions, TrimAndSign) {
    // Spaces go everywhere, even between the digits, while other white space goes only at the
    // ends: the inner tab of "a\tb" stays.
    EXPECT_EQ(trim(QStringLiteral(" 12 34\n")), QStringLiteral("1234"));
    EXPECT_EQ(trim(QStringLiteral("\t a\tb ")), QStringLiteral("a\tb"));
    // A plus is put before anything that has no minus, zero included.
    EXPECT_EQ(addSymbol(QStringLiteral("5.2")), QStringLiteral("+5.2"));
    EXPECT_EQ(addSymbol(QStringLiteral("0")), QStringLiteral("+0"));
    EXPECT_EQ(addSymbol(QStringLiteral("-3")), QStringLiteral("-3"));
}

TEST(StringConversions, RelativeTimes) {
    const QDateTime now = QDateTime(QDate(2024, 6, 15), QTime(12, 0, 0), Qt::UTC);
    // With time standing still, each age below is exact; on a running clock a value at a boundary
    // could slip into the next unit.
    platform::Clock::freeze(now);
    // The helper under test takes milliseconds since the epoch as decimal text. A negative
    // argument gives a time in the future.
    const auto before = [&](qint64 seconds) { return QString::number(now.addSecs(-seconds).toMSecsSinceEpoch()); };
    const auto text = [](const char* key, int count) {
        return NSLocalizedString(QString::fromLatin1(key)).replace(QStringLiteral("%@"), QString::number(count));
    };
    // Minutes start at 1, so both 30 seconds ago and a time still to come read as one minute.
    EXPECT_EQ(timeString(before(30)), text("Transcation_Message_Minute", 1));
    EXPECT_EQ(timeString(before(-3600)), text("Transcation_Message_Minute", 1));   // in the future
    EXPECT_EQ(timeString(before(25 * 60)), text("Transcation_Message_Minute", 25));
    // Units are cut, not rounded: 3 * 3600 + 59 seconds is still 3 hours.
    EXPECT_EQ(timeString(before(3 * 3600 + 59)), text("Transcation_Message_Hour", 3));
    EXPECT_EQ(timeString(before(7 * 86400)), text("Transcation_Message_Day", 7));
    // Seven days is the last relative answer; from the eighth day shown here the formatted date
    // takes over.
    const QDateTime eightDaysAgo = now.addDays(-8);
    EXPECT_EQ(timeString(QString::number(eightDaysAgo.toMSecsSinceEpoch())),
              OVRINDateFormatterzqv::commonFormatter().format(eightDaysAgo));
    EXPECT_NE(text("Transcation_Message_Day", 7), QStringLiteral("Transcation_Message_Day"));
    // The clock is shared, so leaving it frozen would reach later tests.
    platform::Clock::reset();
}

TEST(StringConversions, EmojiEscapesRoundTrip) {
    const QString chat = QStringLiteral("Hi \U0001F600 caf\u00E9 \\o/");
    const QString escaped = emojiEncode(chat);
    // Each doubled backslash in this literal is one in the text. The emoji becomes its two
    // surrogates, d83d and de00, "é" becomes octal 351 (233, or hex E9), and a backslash of the
    // text itself is doubled so that decoding can tell it from an escape.
    EXPECT_EQ(escaped, QStringLiteral("Hi \\ud83d\\ude00 caf\\351 \\\\o/"));
    EXPECT_EQ(emojiDecode(escaped), chat);
    // A capital U also takes four hex digits here, not the eight of a C++ literal.
    EXPECT_EQ(emojiDecode(QStringLiteral("\\U0001")), QStringLiteral("\u0001"));
    EXPECT_EQ(emojiDecode(QStringLiteral("\\ue415")), QStringLiteral("\ue415"));
    // Bad input gives a null string, which callers can tell from an empty result: wrong hex
    // digits, a lone backslash at the end, or a raw character outside ASCII.
    EXPECT_TRUE(emojiDecode(QStringLiteral("\\uZZZZ")).isNull());
    EXPECT_TRUE(emojiDecode(QStringLiteral("bad \\")).isNull());
    EXPECT_TRUE(emojiDecode(QStringLiteral("\u00E9")).isNull());
}

TEST(StringConversions, PerUserKeys) {
    auto& hooks = ConfigHooks::shared();
    const auto saved = hooks.userId;
    // With no hook set the key gets the "_UNLOGIN" suffix instead of a user id.
    hooks.userId = nullptr;
    EXPECT_EQ(appendUserID(QStringLiteral("kFloatWindow")), QStringLiteral("kFloatWindow_UNLOGIN"));
    hooks.userId = [] { return QStringLiteral("10086"); };
    EXPECT_EQ(appendUserID(QStringLiteral("kFloatWindow")), QStringLiteral("kFloatWindow_10086"));
    // The hooks are shared by the whole process, so the earlier one goes back.
    hooks.userId = saved;
}

TEST(RestrictedFields, EmojiModeIsTheFirstEmojiInputMode) {
    EXPECT_EQ(OVRINActionDisabledEmojiTextFieldzqv::emojiModeAmong({"en-US", "emoji", "zh-Hans"}), QStringLiteral("emoji"));
    // No match gives an empty optional, not an empty string.
    EXPECT_FALSE(OVRINActionDisabledEmojiTextFieldzqv::emojiModeAmong({"en-US", "ja-JP"}).has_value());
    // The desktop offers no emoji keyboard: the field opens with the usual one.
    EXPECT_FALSE(OVRINActionDisabledEmojiTextFieldzqv::emojiModeAmong(
                     OVRINActionDisabledEmojiTextFieldzqv::activeInputModes())
                     .has_value());
}

} // namespace
