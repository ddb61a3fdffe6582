// Rule texts from the server: styled paragraphs, the bottom sheet and the page.

#include "PopupFixture.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINAttributeTextModelzqv.h"
#include "ui/popup/OVRINAttributeTextSheetViewzqv.h"
#include "ui/popup/OVRINAttributeTextViewControllerzqv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Turns server-style JSON into text models, joins them into one styled string and checks that
// string both by itself and in the two views built from it, a bottom sheet and a scrolling page.
// The path is the same throughout: models come from itemsFrom() or are filled in by hand, joined()
// flattens them, and the sheet or page takes the result. A failed read is reported here but does
// not stop the test, so callers that index the list check its size first. Expected widths derive
// from shorterSide().
QList<OVRINAttributeTextModelzqv> itemsFrom(const char* json) {
    QList<OVRINAttributeTextModelzqv> items;
    EXPECT_TRUE(platform::readJsonValue(items, QJsonDocument::fromJson(json).array()));
    return items;
}

// Taking the smaller dimension keeps the expected widths the same in portrait and landscape. The
// value stays a double; callers truncate with int() after subtracting margins.
double shorterSide() {
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    return std::min(screen.width(), screen.height());
}

class RuleTexts : public kittest::PopupFixture {};

TEST(RuleTextItems, KindsStylesAndParagraphs) {
    // The third item differs from the second only by its capital S. It is expected to fall into
    // kind 2 like the item with no type, so type names are matched case-sensitively.
    QList<OVRINAttributeTextModelzqv> items = itemsFrom(
        R"([{"text":"Rules","type":"title"},{"text":"Who","type":"subTitle"},)"
        R"({"text":"Body","type":"SubTitle"},{"text":"Plain"}])");
    // Stops here on a wrong count, because the loop and the checks below index entries 0 to 3.
    ASSERT_EQ(items.size(), 4);
    struct Case {
        unsigned kind;
        QFont font;
    } expected[] = {
        {0, platform::Fonts::system(15, platform::FontWeight::Bold)},
        {1, platform::Fonts::system(14, platform::FontWeight::Medium)},
        {2, platform::Fonts::system(12, platform::FontWeight::Medium)},
        {2, platform::Fonts::system(12, platform::FontWeight::Medium)},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].textType(), expected[i].kind);
        EXPECT_EQ(items[i].font(), expected[i].font);
    }
    EXPECT_EQ(items[0].textColor(), OVRINThemeManagerzqv::sharedManager().titleColor);
    EXPECT_EQ(items[3].textColor(), QColor(0xA4, 0xA5, 0xB0));

    // A kind set from outside is kept but never read.
    items[3].setTextType(0);
    EXPECT_EQ(items[3].textType(), 2u);

    const platform::AttributedString all = OVRINAttributeTextModelzqv::joined(items);
    // Each paragraph is followed by two line breaks, the last one included, so the joined text
    // ends with a blank line.
    EXPECT_EQ(all.string(), QStringLiteral("Rules\n\nWho\n\nBody\n\nPlain\n\n"));
    const platform::TextAttributes first = all.attributesAt(0);
    ASSERT_TRUE(first.paragraphStyle.has_value());
    EXPECT_EQ(first.paragraphStyle->lineSpacing, 3);
    EXPECT_EQ(first.paragraphStyle->alignment, Qt::AlignJustify);
    // "Rules" fills offsets 0 to 4 and its line breaks 5 and 6, so offset 7 is the W of "Who" and
    // carries the subtitle font.
    EXPECT_EQ(all.attributesAt(7).font, expected[1].font);
}

TEST_F(RuleTexts, SheetIsAsTallAsItsTextAndClosesFromItsButton) {
    QList<OVRINAttributeTextModelzqv> none;
    // No paragraphs at all still give a sheet of full width with a height of 100. It is not
    // presented, so the test deletes it itself.
    auto* empty = OVRINAttributeTextSheetViewzqv::ovrin_viewWithAttributeString(OVRINAttributeTextModelzqv::joined(none));
    EXPECT_EQ(empty->frame().size(), QSize(int(shorterSide()), 100));
    delete empty;

    QList<OVRINAttributeTextModelzqv> items;
    // Sixty paragraphs make at least 120 lines with the blank ones between them, enough to pass
    // the screen height even where no line wraps.
    for (int i = 0; i < 60; ++i) {
        OVRINAttributeTextModelzqv item;
        item.text = QStringLiteral("Cashback is paid on the first trading day of each month for closed copy orders.");
        items.append(item);
    }
    auto* sheet = OVRINAttributeTextSheetViewzqv::ovrin_viewWithAttributeString(OVRINAttributeTextModelzqv::joined(items));
    // Taller than the screen: the sheet does not scroll.
    EXPECT_GT(sheet->frame().height(), platform::DeviceProfile::current().screenSize.height());
    delete sheet;

    QList<OVRINAttributeTextModelzqv> one = itemsFrom(R"([{"text":"Genius rules","type":"title"}])");
    auto* small = OVRINAttributeTextSheetViewzqv::ovrin_viewWithAttributeString(OVRINAttributeTextModelzqv::joined(one));
    // A counter instead of a flag, so a block that runs twice for one tap fails the test too.
    int dismissed = 0;
    small->setOnDismissBlock([&dismissed] { ++dismissed; });
    small->showSheetViewStyleOnParentController(nullptr);
    settle();
    EXPECT_EQ(small->closeButton()->size(), QSize(44, 44));
    // QRect::right() is left + width - 1, hence the + 1: a 44-point button at x 346 has right()
    // 389 and touches the edge of a sheet 390 wide.
    EXPECT_EQ(small->closeButton()->geometry().right() + 1, small->width());
    driver->tap(small->closeButton());
    settle();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(window->topPresentedViewController(), window->rootViewController().get());
}

TEST_F(RuleTexts, PageShowsTheTitleAndScrollsALongText) {
    QList<OVRINAttributeTextModelzqv> items;
    for (int i = 0; i < 80; ++i) {
        OVRINAttributeTextModelzqv item;
        item.text = QStringLiteral("Rankings are updated every day at midnight.");
        items.append(item);
    }
    auto page = std::make_shared<OVRINAttributeTextViewControllerzqv>(QStringLiteral("Rules"),
                                                                      OVRINAttributeTextModelzqv::joined(items));
    show(page);
    EXPECT_EQ(page->navigationItem()->title(), QStringLiteral("Rules"));
    platform::Label* label = page->textLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry().left(), 15);
    EXPECT_EQ(label->geometry().top(), 15);
    // 15 points stay free on both sides: a 390-point screen gives a label 360 wide.
    EXPECT_EQ(label->width(), int(shorterSide() - 30));
    // The 30 is the 15-point margin above the label plus the same below it, so the last line can
    // scroll clear of the edge.
    EXPECT_EQ(page->scrollView()->contentSize().height(), label->height() + 30);
    EXPECT_GT(page->scrollView()->contentSize().height(), page->scrollView()->height());
}

} // namespace
