/*
 * Checks how rows made of a title and a value place their two texts, side by side for direction 0
 * and stacked for direction 1, with or without a small image beside them. A row is put on the
 * screen, given a frame and texts, and laid out; the tests then read the frames of its parts,
 * which are relative to the row. After a change, relayout() has to run before new frames are read.
 * Tests that loop over several rows move each one further down so that they do not cover each
 * other.
 */
#include "platform/ui/view/View.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/controls/OVRINTitleValueImageViewzqv.h"

#include <gtest/gtest.h>

using platform::Fonts;

namespace {

// Has the same 11 x 11 size that the tests pass to setTitleImage().
QImage icon() {
    QImage image(11, 11, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    return image;
}

// The three horizontal alignments a stacked row can give its texts.
struct AlignmentCase {
    Qt::Alignment align;
    const char* name;
};
// The name goes into the failure trace, so a failing pass of a loop can be told from the others.
const AlignmentCase kAlignmentCases[] = {{Qt::AlignLeft, "left"}, {Qt::AlignHCenter, "centre"}, {Qt::AlignRight, "right"}};

class TitleValueRows : public kittest::KitScreenFixture {
protected:
    // A template so that the caller gets its own row type back and can go on to members the base
    // row lacks, such as spacing().
    template <class Row>
    Row* place(Row* row, const QRect& frame) {
        screen->view()->addSubview(row);
        row->setFrame(frame);
        // Overwrites any texts the row was created with. A test that needs other texts must set
        // them again after place() and lay out once more.
        row->setTitle(QStringLiteral("Margin"), QStringLiteral("1,250.00"));
        relayout(row);
        return row;
    }
    static void relayout(platform::View* row) {
        // The row is marked first so that the layout does run even if nothing else asked for it.
        // The second layoutIfNeeded() takes in whatever was requested while events settled.
        row->setNeedsLayout();
        row->layoutIfNeeded();
        settle();
        row->layoutIfNeeded();
    }
};

TEST_F(TitleValueRows, SideBySideRowTakesItsConfiguration) {
    auto* plain = place(new OVRINTTitleValueViewzqv(QRect(), 0), QRect(0, 0, 200, 30));
    EXPECT_EQ(plain->titleLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().subTitleColor);
    EXPECT_EQ(plain->valueLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().titleColor);
    // Without a configuration the title starts 4 pt in and is 90 wide, so the value begins at 4 +
    // 90 = 94.
    EXPECT_EQ(plain->titleLabel()->frame().left(), 4);
    EXPECT_EQ(plain->titleLabel()->frame().width(), 90);
    EXPECT_EQ(plain->valueLabel()->frame().left(), 94);
    // QRect::right() is the last point inside, left + width - 1, so 1 is added to get the edge. A
    // value from 94 with width 106 has right() 199 and ends at 200. The same + 1 appears in the
    // checks further down.
    EXPECT_EQ(plain->valueLabel()->frame().right() + 1, 200);

    auto config = std::make_shared<OVRINTitleValueViewConfigzqv>();
    // A fraction of the row's width: 0.6 of 200 makes the title 120 wide. This configuration also
    // leaves out the 4 pt at the left.
    config->titleLabelWidhtPercent = 0.6;
    auto* record = place(new OVRINTTitleValueViewzqv(QRect(), 0, config), QRect(0, 40, 200, 30));
    EXPECT_EQ(record->titleLabel()->frame().left(), 0);
    EXPECT_EQ(record->titleLabel()->frame().width(), 120);
    EXPECT_EQ(record->valueLabel()->frame().left(), 120);

    // A new fraction re-lays the title; a negative one is kept without moving anything.
    record->setTitleLabelWidthPercent(0.5);
    relayout(record);
    EXPECT_EQ(record->titleLabel()->frame().width(), 100);
    // The getter gives back -1, but the layout goes on with the last usable fraction, so the title
    // remains 0.5 x 200 = 100 wide.
    record->setTitleLabelWidthPercent(-1);
    relayout(record);
    EXPECT_EQ(record->titleLabelWidthPercent(), -1);
    EXPECT_EQ(record->titleLabel()->frame().width(), 100);
}

TEST_F(TitleValueRows, StackedBaseRowSplitsItsHeightInHalves) {
    auto config = std::make_shared<OVRINTitleValueViewConfigzqv>();
    // Set to show that a stacked row does not use it: the title still starts at 0 and spans all
    // 150.
    config->titleLabelXpadding = 30;
    auto* row = place(new OVRINTTitleValueViewzqv(QRect(), 1, config), QRect(0, 0, 150, 60));
    // Each half is 60 / 2 = 30 high, and the value starts where the title ends.
    EXPECT_EQ(row->titleLabel()->frame(), QRect(0, 0, 150, 30));
    EXPECT_EQ(row->valueLabel()->frame(), QRect(0, 30, 150, 30));

    // Applied to this row, 0.2 would make the title 30 wide. The frame stays 150 wide, since the
    // fraction counts only side by side.
    row->setTitleLabelWidthPercent(0.2);
    relayout(row);
    EXPECT_EQ(row->titleLabel()->frame(), QRect(0, 0, 150, 30));
}

TEST_F(TitleValueRows, GapStartsAtFiveOnlyForFrameAndDirectionAndMovesOnlyStackedValues) {
    auto* stacked = place(new OVRINTitleValueNewViewzqv(QRect(), 1), QRect(0, 0, 150, 60));
    EXPECT_EQ(stacked->spacing(), 5);
    // Kept from before the gap changes and used for both checks, so the second also fails if the
    // title moves instead of the value.
    const QRect title = stacked->titleLabel()->frame();
    EXPECT_EQ(stacked->valueLabel()->frame().top(), title.bottom() + 1 + 5);
    stacked->setSpacing(12);
    relayout(stacked);
    EXPECT_EQ(stacked->valueLabel()->frame().top(), title.bottom() + 1 + 12);

    auto* beside = place(new OVRINTitleValueNewViewzqv(QRect(), 0), QRect(0, 70, 200, 30));
    EXPECT_EQ(beside->spacing(), 5);
    // Built with no gap; the later gap does not move a side-by-side value.
    EXPECT_EQ(beside->valueLabel()->frame().left(), beside->titleLabel()->frame().right() + 1);
    beside->setSpacing(20);
    relayout(beside);
    EXPECT_EQ(beside->valueLabel()->frame().left(), beside->titleLabel()->frame().right() + 1);

    // This way of creating a row takes every text, font, colour and alignment at once and starts
    // with no gap, unlike the 5 above.
    auto* longForm = OVRINTitleValueNewViewzqv::withDirection(1, QStringLiteral("Equity"), Fonts::system(12),
                                                             Qt::gray, Qt::AlignLeft, QStringLiteral("9,870.12"),
                                                             Fonts::system(13), Qt::black, Qt::AlignLeft);
    EXPECT_EQ(longForm->spacing(), 0);
    EXPECT_EQ(longForm->frame(), QRect());
    EXPECT_EQ(longForm->titleLabel()->text(), QStringLiteral("Equity"));
    EXPECT_EQ(longForm->valueLabel()->font(), Fonts::system(13));
    EXPECT_EQ(longForm->valueLabel()->textColor(), QColor(Qt::black));
    // Freed by hand, because this row was never added to a view.
    delete longForm;
}

TEST_F(TitleValueRows, StackedImageRowPlacesTheValueByItsAlignment) {
    int y = 0;
    for (const AlignmentCase& c : kAlignmentCases) {
        SCOPED_TRACE(c.name);
        auto* row = OVRINTitleValueImageViewzqv::withDirection(1, QStringLiteral("Available margin"),
                                                              Fonts::system(12), Qt::gray, Qt::AlignLeft,
                                                              QStringLiteral("12.5"), Fonts::system(13), Qt::black,
                                                              c.align);
        place(row, QRect(0, y, 200, 50));
        y += 60;
        // place() has just written its own sample texts, so those of this test are put back. The
        // title must be wider than the value, or the three alignments would look alike.
        row->setTitle(QStringLiteral("Available margin"), QStringLiteral("12.5"));
        relayout(row);
        const QRect title = row->titleLabel()->frame();
        const QRect value = row->valueLabel()->frame();
        // Without images the texts sit as in a plain stacked row.
        EXPECT_EQ(title.topLeft(), QPoint(0, 0));
        EXPECT_EQ(value.top(), title.bottom() + 1);
        // An image view without an image has no size and so takes no room from the texts.
        EXPECT_EQ(row->titleImageView()->frame().size(), QSize(0, 0));
        // The value is aligned to the box of the title, not to the row: on the right, its last
        // point matches the title's even if the title ends well before 200. For the centre, QRectF
        // keeps the half points that QRect::center() would round away, and half a point is allowed
        // for widths that differ by an odd number.
        if (c.align == Qt::AlignLeft)
            EXPECT_EQ(value.left(), title.left());
        else if (c.align == Qt::AlignRight)
            EXPECT_EQ(value.right(), title.right());
        else
            EXPECT_NEAR(QRectF(value).center().x(), QRectF(title).center().x(), 0.5);
    }
}

TEST_F(TitleValueRows, AColumnAlignedAcrossItsWidthKeepsAWideValueInside) {
    int y = 0;
    for (const AlignmentCase& c : kAlignmentCases) {
        SCOPED_TRACE(c.name);
        // Created with an empty value; the long one arrives only after the frame is set, so the
        // row has to place it anew.
        auto* row = OVRINTitleValueImageViewzqv::withDirection(1, QStringLiteral("Margin"), Fonts::system(12), Qt::gray,
                                                              c.align, QString(), Fonts::system(13), Qt::black, c.align);
        row->setTitleImage(icon(), QSize(11, 11), 3, nullptr);
        // From here the row's full width decides the alignment, and no longer the title's box.
        // That matters when the value is wider than the title: lined up with a short title on the
        // right, it would run out of the row on the left.
        row->alignAcrossRow();
        screen->view()->addSubview(row);
        row->setFrame(QRect(20, y, 160, 40));
        y += 50;
        row->setTitle(QStringLiteral("Margin"), QStringLiteral("1,234,567.89 USD"));
        relayout(row);
        const QRect title = row->titleLabel()->frame();
        const QRect image = row->titleImageView()->frame();
        const QRect value = row->valueLabel()->frame();
        EXPECT_GE(value.left(), 0) << "the value stays inside the row";
        EXPECT_LE(value.right(), row->width() - 1);
        EXPECT_GT(value.width(), title.width()) << "wider than its title";
        // The icon follows the title at the 3 pt given to setTitleImage(), whichever way the
        // column is aligned.
        EXPECT_EQ(image.left(), title.right() + 1 + 3);
        if (c.align == Qt::AlignLeft) {
            EXPECT_EQ(title.left(), 0);
            EXPECT_EQ(value.left(), 0);
        } else if (c.align == Qt::AlignRight) {
            // Title and icon are aligned as one block, so on the right it is the icon and not the
            // title that touches the edge, with its last point at 159 in a row of 160.
            EXPECT_EQ(image.right(), row->width() - 1) << "the icon ends the row";
            EXPECT_EQ(value.right(), row->width() - 1);
        } else {
            // The middle of the block from the title's left to the icon's right edge. A title 40
            // wide starting at 53 would end at 93, with the icon from 96 to 107, and 53 + 54 / 2 =
            // 80 is the middle of the 160 pt row.
            EXPECT_NEAR(QRectF(title).left() + (image.right() + 1 - title.left()) / 2.0, row->width() / 2.0, 1);
            EXPECT_NEAR(QRectF(value).center().x(), row->width() / 2.0, 1);
        }
    }
}

// A caption longer than its column, as other languages write it ("Bono en efectivo",
// "キャッシュボーナス"), stays whole inside the row beside its icon: never cut at its start.
TEST_F(TitleValueRows, AColumnTitleWiderThanTheRowShrinksInsideItBesideItsIcon) {
    int y = 0;
    // The Japanese caption goes through fromUtf8() as a plain string literal, so it depends on the
    // source being read as UTF-8.
    for (const QString& caption : {QStringLiteral("Bono en efectivo"), QString::fromUtf8("キャッシュボーナス"),
                                   QStringLiteral("Bónus em dinheiro")}) {
        for (const AlignmentCase& c : kAlignmentCases) {
            SCOPED_TRACE(caption.toStdString() + " " + c.name);
            auto* row = OVRINTitleValueImageViewzqv::withDirection(1, caption, Fonts::system(12), Qt::gray, c.align,
                                                                  QString(), Fonts::system(13), Qt::black, c.align);
            row->setTitleImage(icon(), QSize(11, 11), 3, nullptr);
            row->alignAcrossRow();
            screen->view()->addSubview(row);
            // The icon and its gap take 11 + 3 = 14 of these 80, which leaves 66 for the caption.
            const int width = 80;
            row->setFrame(QRect(20, y, width, 40));
            y += 45;
            row->setTitle(caption, QStringLiteral("20.00 USD"));
            relayout(row);
            const QRect title = row->titleLabel()->frame();
            const QRect image = row->titleImageView()->frame();
            EXPECT_GE(title.left(), 0) << "the caption starts inside the row";
            EXPECT_LE(image.right(), width - 1) << "its icon too";
            // Shrinking must not cost the gap: the icon still starts 3 pt after the end of the
            // title.
            EXPECT_EQ(image.left(), title.right() + 1 + 3);
            // A scale below 1 shows that the caption was made smaller. Staying inside the row
            // would not be enough, as a cut caption does that too.
            EXPECT_LT(row->titleLabel()->currentFontScale(), 1.0) << "the caption shrinks to fit";
        }
    }
    // Rendered after both loops, so one picture holds all nine rows.
    render(QStringLiteral("title_value_long_captions.png"));
}

// A value longer than its room (a deposit's order number beside its title, on a record's
// card) is drawn whole in a smaller font, not cut at its end.
TEST_F(TitleValueRows, AValueLongerThanItsRoomShrinksWhole) {
    // Side by side and aligned to opposite ends: title and value share the 330 pt, and the value
    // is the one that has to give way.
    auto* row = OVRINTTitleValueViewzqv::withDirection(0, QStringLiteral("Order number"), Fonts::system(13), Qt::gray,
                                                      Qt::AlignLeft, QString(), Fonts::system(14), Qt::black,
                                                      Qt::AlignRight);
    screen->view()->addSubview(row);
    row->setFrame(QRect(30, 20, 330, 35));
    row->setTitle(QStringLiteral("Order number"), QStringLiteral("DP20261230134114226957931"));
    relayout(row);
    EXPECT_FALSE(row->valueLabel()->isTruncated()) << "the whole number";
    EXPECT_LT(row->valueLabel()->currentFontScale(), 1.0);
    EXPECT_FALSE(row->titleLabel()->isTruncated());
    // The same row is used again with a short value, which proves that the scale is worked out
    // anew for each text and does not stay at the reduced size.
    row->setTitle(QStringLiteral("Order number"), QStringLiteral("DP2026"));
    relayout(row);
    EXPECT_EQ(row->valueLabel()->currentFontScale(), 1.0) << "a value that fits keeps its size";
    render(QStringLiteral("title_value_long_value.png"));
}

TEST_F(TitleValueRows, ImageTapsRunTheirCallbackUntilRemoved) {
    auto* row = place(new OVRINTitleValueImageViewzqv(QRect(), 0), QRect(20, 300, 250, 30));
    int titleTaps = 0;
    // The callback holds titleTaps by reference. That works because all the taps happen while this
    // test is still running.
    row->setTitleImage(icon(), QSize(11, 11), 3, [&titleTaps] { ++titleTaps; });
    relayout(row);
    const QRect image = row->titleImageView()->frame();
    EXPECT_EQ(image.size(), QSize(11, 11));
    EXPECT_EQ(image.left(), row->titleLabel()->frame().right() + 1 + 3);
    // The value does not make way for the icon: it starts right at the end of the title, 3 pt
    // before the icon. The tap below must reach the icon even so.
    EXPECT_EQ(row->valueLabel()->frame().left(), row->titleLabel()->frame().right() + 1);

    driver->tap(row->titleImageView());
    EXPECT_EQ(titleTaps, 1);
    // The value image has no callback: a tap on it does nothing.
    row->setValueImage(icon(), QSize(11, 11), 2, nullptr);
    relayout(row);
    driver->tap(row->valueImageView());
    EXPECT_EQ(titleTaps, 1);

    // Passing the same image with no callback takes the earlier one away, so the next tap leaves
    // the count at 1.
    row->setTitleImage(icon(), QSize(11, 11), 3, nullptr);
    driver->tap(row->titleImageView());
    EXPECT_EQ(titleTaps, 1);
}

} // namespace
