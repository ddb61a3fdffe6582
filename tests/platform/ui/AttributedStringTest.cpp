#include "platform/ui/view/AttributedString.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TextAttributes red() {
    return TextAttributes().withColor(Qt::red);
}

TextAttributes link(const QString& to) {
    return TextAttributes().withLink(to);
}

// The runs as (start, length) pairs, to compare at a glance.
QList<QPair<int, int>> spans(const AttributedString& s) {
    QList<QPair<int, int>> out;
    for (const auto& r : s.runs())
        out.append({r.start, r.length});
    return out;
}

} // namespace

TEST(AttributedString, AddingAttributesSplitsRunsAndMergesEqualNeighbours) {
    AttributedString s(QStringLiteral("Buy EURUSD now"));
    s.addAttributes(red(), 4, 6);
    EXPECT_EQ(spans(s), (QList<QPair<int, int>>{{0, 4}, {4, 6}, {10, 4}}));
    EXPECT_EQ(s.attributesAt(5).foregroundColor, QColor(Qt::red));
    EXPECT_FALSE(s.attributesAt(2).foregroundColor.has_value());

    // Colouring the rest the same way leaves one run.
    s.addAttributes(red(), 0, 4);
    s.addAttributes(red(), 10, 4);
    EXPECT_EQ(spans(s), (QList<QPair<int, int>>{{0, 14}}));
}

TEST(AttributedString, AddMergesWhileSetReplaces) {
    AttributedString s(QStringLiteral("price"), red());
    TextAttributes underline;
    underline.underline = true;
    s.addAttributes(underline, 0, 5);
    EXPECT_EQ(s.attributesAt(0).foregroundColor, QColor(Qt::red));
    EXPECT_EQ(s.attributesAt(0).underline, true);

    s.setAttributes(underline, 0, 2);
    EXPECT_FALSE(s.attributesAt(0).foregroundColor.has_value());
    EXPECT_EQ(s.attributesAt(3).foregroundColor, QColor(Qt::red));
}

TEST(AttributedString, RangesOutsideTheTextAreClamped) {
    AttributedString s(QStringLiteral("abc"));
    s.addAttributes(red(), 2, 100);
    s.addAttributes(red(), -5, 1);
    EXPECT_EQ(spans(s), (QList<QPair<int, int>>{{0, 2}, {2, 1}}));
    s.addAttributes(red(), 3, 0);
    EXPECT_EQ(s.runs().size(), 2);
}

TEST(AttributedString, ReplacingTextTakesTheAttributesOfTheFirstReplacedCharacter) {
    AttributedString s(QStringLiteral("Hello "));
    s.append(QStringLiteral("World"), red());
    s.replaceCharacters(6, 5, QStringLiteral("Trader"));
    EXPECT_EQ(s.string(), QStringLiteral("Hello Trader"));
    EXPECT_EQ(s.attributesAt(6).foregroundColor, QColor(Qt::red));
    EXPECT_FALSE(s.attributesAt(0).foregroundColor.has_value());

    // Appending at the end takes the attributes of the last character.
    s.replaceCharacters(s.length(), 0, QStringLiteral("!"));
    EXPECT_EQ(s.attributesAt(s.length() - 1).foregroundColor, QColor(Qt::red));
}

TEST(AttributedString, MidAndInsertKeepTheRunsInPlace) {
    AttributedString s(QStringLiteral("read the terms"));
    s.addAttributes(link(QStringLiteral("https://x/terms")), 9, 5);
    const AttributedString tail = s.mid(5);
    EXPECT_EQ(tail.string(), QStringLiteral("the terms"));
    EXPECT_EQ(tail.attributesAt(4).link, QStringLiteral("https://x/terms"));
    EXPECT_FALSE(tail.attributesAt(3).link.has_value());

    s.insert(AttributedString(QStringLiteral("please "), red()), 0);
    EXPECT_EQ(s.string(), QStringLiteral("please read the terms"));
    EXPECT_EQ(s.attributesAt(0).foregroundColor, QColor(Qt::red));
    EXPECT_EQ(s.attributesAt(16).link, QStringLiteral("https://x/terms"));
}

TEST(AttributedString, AnAttachmentIsOneReplacementCharacterCarryingItsImage) {
    QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::green);
    AttributedString s(QStringLiteral("Rise "));
    EXPECT_FALSE(s.hasAttachments());
    s.append(AttributedString::attachment(icon, QRectF()));
    EXPECT_EQ(s.length(), 6);
    EXPECT_EQ(s.string().back(), QChar(0xFFFC));
    ASSERT_TRUE(s.hasAttachments());
    const auto att = s.attributesAt(5).attachment;
    ASSERT_TRUE(att.has_value());
    EXPECT_EQ(att->bounds, QRectF(0, 0, 16, 16));  // the image's own size when none is given
}

TEST(AttributedString, TheFirstParagraphStyleIsTheText) {
    AttributedString s(QStringLiteral("one"));
    EXPECT_FALSE(s.paragraphStyle().has_value());
    ParagraphStyle centred;
    centred.alignment = Qt::AlignHCenter;
    s.append(QStringLiteral(" two"), TextAttributes().withParagraph(centred));
    ASSERT_TRUE(s.paragraphStyle().has_value());
    EXPECT_EQ(s.paragraphStyle()->alignment, Qt::AlignHCenter);
}
