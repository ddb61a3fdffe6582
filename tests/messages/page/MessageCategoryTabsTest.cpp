// The chat-category bar on its own: badges, placement of the tab image, tab widths, image
// zoom while swiping and the long-press hook, drawn offscreen and read back.

#include "messages/screens/page/OVRINMessageCategoryTitleCellzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Font.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>

#include <cmath>

namespace {

// Opens the swipe step to the test.
class TabsProbe : public OVRINMessageCategoryTitleViewzqv {
public:
    using OVRINMessageCategoryTitleViewzqv::pagesScrolledBetween;
};

// Holds one bar of 375 by 48 points on a white page. A test sets the bar's public fields first and
// then calls show(), whose reload takes them up; a field changed later needs another reloadData()
// and settle() before anything is read.
class CategoryTabs : public testing_support::ScreenFixture<> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        root = std::make_shared<platform::ViewController>();
        showRoot(root);
        bar = new TabsProbe;
        bar->setFrame(QRect(0, 0, 375, 48));
        // Without this, a few short titles could be spread over the width of the bar, and the tabs
        // would not keep the spacing set by the tests.
        bar->setAverageCellSpacingEnabled(false);
        bar->setTitleFont(platform::Fonts::system(16, platform::FontWeight::Medium));
        bar->setTitleSelectedFont(platform::Fonts::system(16, platform::FontWeight::Semibold));
        root->view()->setBackgroundColor(Qt::white);
        root->view()->addSubview(bar);
        bar->move(0, 80);
        settle();
    }
    void show(const QStringList& titles) {
        bar->setTitles(titles);
        bar->reloadData();
        settle();
    }
    // Measures in a box a million points wide, so the text never wraps, and rounds up to whole
    // points. Padding is not included: the callers add the badge's 12.
    static double textWidth(const QString& text, const QFont& font, double boxHeight) {
        const QFontMetricsF metrics(font);
        return std::ceil(metrics.boundingRect(QRectF(0, 0, 1e6, boxHeight), Qt::AlignLeft | Qt::AlignVCenter, text).width());
    }
    // Gives the part's rectangle in the coordinates of its tab, or an empty one if the tab has no
    // cell. QRect::right() is left + width - 1, so the point just after a part is right() + 1, and
    // the gap checks below add that 1.
    QRect frameInCell(int index, QWidget* part) const {
        OVRINMessageCategoryTitleCellzqv* cell = bar->tabCellAtIndex(index);
        return cell ? QRect(part->mapTo(cell, QPoint(0, 0)), part->size()) : QRect();
    }

    platform::ViewController::Ptr root;
    TabsProbe* bar = nullptr;
};

} // namespace

TEST_F(CategoryTabs, BadgesFollowTheCountsOfTheChatListPages) {
    const QStringList titles{"All", "Desk", "VIP", "Lead", "Big"};
    bar->setTitles(titles);
    // The counts belong to the titles by position. 0 gives no badge, 99 is the highest number
    // shown as it is, and 100 becomes "99+".
    bar->setupChatCategoryTabs({0, 1, 100, 99, 7});
    show(titles);
    render("category-tabs-badges.png");
    // Must be the font the badge draws with, because the expected widths are measured with it.
    const QFont badgeFont = platform::Fonts::system(13, platform::FontWeight::Semibold);
    struct Case {
        int index;
        QString text;  // empty: no badge
    };
    for (const Case& c : {Case{0, ""}, Case{1, "1"}, Case{2, "99+"}, Case{3, "99"}, Case{4, "7"}}) {
        OVRINLabelzqv* badge = bar->badgeAtIndex(c.index);
        if (c.text.isEmpty()) {
            EXPECT_EQ(badge, nullptr) << c.index;
            continue;
        }
        ASSERT_NE(badge, nullptr) << c.index;
        EXPECT_EQ(badge->text(), c.text);
        EXPECT_EQ(badge->height(), 16);
        EXPECT_NEAR(badge->width(), textWidth(c.text, badgeFont, 16) + 12, 1) << c.index;
        EXPECT_EQ(badge->backgroundColor(), QColor(0xEB, 0xEB, 0xEC));
    }
    // The image sits after the title, a 5-point gap before the badge; the widths follow.
    OVRINMessageCategoryTitleCellzqv* desk = bar->tabCellAtIndex(1);
    ASSERT_NE(desk, nullptr);
    const QRect title = frameInCell(1, desk->titleLabel());
    const QRect image = frameInCell(1, desk->imageView());
    const QRect badge = frameInCell(1, desk->numberLabel());
    EXPECT_EQ(image.size(), QSize(5, 5));
    // No gap lies between the title and the image: the image starts at the point after the title's
    // last one.
    EXPECT_NEAR(image.left(), title.right() + 1, 1);
    EXPECT_NEAR(badge.left(), image.right() + 1 + 5, 1);
    EXPECT_NEAR(image.bottom(), title.bottom(), 1) << "the items line up on their bottoms";
    // Without a badge the 5-point gap falls away too: a title of 60 and an image of 5 make 65.
    EXPECT_DOUBLE_EQ(bar->tabWidth(0, 60), 60 + 5);
    const QFontMetricsF lines(badgeFont);
    // With a badge the width is title 60, image 5, gap 5, then the text of the badge and its 12
    // points of padding. The comparison is exact here, so the text is measured at the line height
    // of the font.
    EXPECT_DOUBLE_EQ(bar->tabWidth(2, 60), 60 + 5 + 5 + textWidth("99+", badgeFont, lines.height()) + 12);
    // Every badge lies whole inside its tab.
    for (int i = 1; i < titles.size(); ++i) {
        OVRINMessageCategoryTitleCellzqv* cell = bar->tabCellAtIndex(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_LE(frameInCell(i, cell->numberLabel()).right(), cell->width()) << i;
    }
}

TEST_F(CategoryTabs, WithoutFormatterOrCountsTheBarUsesItsDefaults) {
    const QStringList titles{"One", "Two", "Three"};
    // The counts are set directly, without setupChatCategoryTabs(), so no formatter caps them: 100
    // stays "100" where the chat pages show "99+".
    bar->counts = {100, 5, 10};
    // Applies to one digit only: 5 gets a badge 14 wide, while 10 has two digits and grows wider.
    bar->shouldMakeRoundWhenSingleNumber = true;
    show(titles);
    ASSERT_NE(bar->badgeAtIndex(0), nullptr);
    EXPECT_EQ(bar->badgeAtIndex(0)->text(), "100");
    EXPECT_EQ(bar->badgeAtIndex(0)->backgroundColor(), QColor(0xF1, 0x93, 0x5F));
    ASSERT_NE(bar->badgeAtIndex(1), nullptr);
    EXPECT_EQ(bar->badgeAtIndex(1)->width(), 14) << "a single digit makes a circle as wide as the badge is high";
    ASSERT_NE(bar->badgeAtIndex(2), nullptr);
    EXPECT_GT(bar->badgeAtIndex(2)->width(), 14) << "10 is a pill";
    // No image types: every tab has its image to the left of the title.
    for (const OVRINMessageCategoryTitleCellModelzqv& model : bar->cellModels())
        EXPECT_EQ(model.imageType, 1u);
    const QRect image = frameInCell(0, bar->tabCellAtIndex(0)->imageView());
    const QRect title = frameInCell(0, bar->tabCellAtIndex(0)->titleLabel());
    EXPECT_EQ(image.size(), QSize(20, 20)) << "an image view without a source keeps its size";
    EXPECT_LT(image.left(), title.left());
    // No counts at all: no badge anywhere.
    bar->counts.clear();
    bar->reloadData();
    settle();
    for (int i = 0; i < titles.size(); ++i)
        EXPECT_EQ(bar->badgeAtIndex(i), nullptr) << i;
}

TEST_F(CategoryTabs, PlacementCodesArrangeTheImageAndTheTitle) {
    const QStringList titles{"Top", "Left", "Under", "Right", "Icon", "Text", "Odd"};
    // The codes 0 to 3 place the image above, left of, below and right of the title, 4 shows the
    // image alone and 5 the title alone. 9 is no known code.
    bar->imageTypes = {0, 1, 2, 3, 4, 5, 9};
    bar->imageNames = QStringList(QList<QString>(titles.size(), "ovrin_image_chat_badge_blue"));
    bar->imageSize = QSizeF(10, 10);
    bar->titleImageSpacing = 4;
    bar->setCellSpacing(8);
    show(titles);
    render("category-tabs-placements.png");
    struct Case {
        int index;
        const char* place;
        double width;  // for a title 30 wide
    };
    // With an image of 10, a spacing of 4 and a title of 30, side by side gives 10 + 4 + 30 = 44.
    // Stacked, the wider part decides, so 30. The image alone takes 10, and an unknown code takes
    // no width at all.
    const QList<Case> cases{{0, "above", 30}, {1, "left", 44}, {2, "below", 30}, {3, "right", 44},
                            {4, "alone", 10}, {5, "none", 30},  {6, "-", 0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(bar->tabWidth(c.index, 30), c.width) << c.place;
        // A tab without width has no placement to look at.
        if (c.width == 0)
            continue;
        OVRINMessageCategoryTitleCellzqv* cell = bar->tabCellAtIndex(c.index);
        ASSERT_NE(cell, nullptr) << c.place;
        const QRect image = frameInCell(c.index, cell->imageView());
        const QRect title = frameInCell(c.index, cell->titleLabel());
        const QString place = QString::fromLatin1(c.place);
        if (place == "above") {
            EXPECT_LE(image.bottom(), title.top()) << c.place;
        } else if (place == "below") {
            EXPECT_GE(image.top(), title.bottom()) << c.place;
        } else if (place == "left") {
            EXPECT_LE(image.right(), title.left()) << c.place;
        } else if (place == "right") {
            EXPECT_GE(image.left(), title.right()) << c.place;
        }
        // The comparison works both ways: the title is hidden for the image-only code and must
        // show for the others. The next line does the same for the image.
        EXPECT_EQ(cell->titleLabel()->isHidden(), place == "alone") << c.place;
        EXPECT_EQ(cell->imageView()->isHidden(), place == "none") << c.place;
    }
}

TEST_F(CategoryTabs, ImagesComeByDescriptorNameOrAddressAndZoomWhileSwiping) {
    const QStringList titles{"A", "B", "C"};
    QList<QUrl> loaded;
    // The third tab has no name but does have an address. That nothing is loaded for it shows that
    // the names win for the whole list and not tab by tab.
    bar->imageNames = {"ovrin_image_chat_badge_gray", "ovrin_image_chat_badge_gray", ""};
    // An empty selected name falls back to the normal one; the second tab is selected further down
    // and still needs a picture.
    bar->selectedImageNames = {"ovrin_image_chat_badge_blue", "", ""};
    bar->imageURLs = {QUrl("https://img.test/a.png"), QUrl("https://img.test/b.png"), QUrl("https://img.test/c.png")};
    bar->loadImageCallback = [&loaded](platform::ImageView&, const QUrl& url) { loaded.append(url); };
    bar->imageZoomEnabled = true;
    show(titles);
    EXPECT_EQ(bar->tabCellAtIndex(0)->currentImageName(), "ovrin_image_chat_badge_blue");
    EXPECT_EQ(bar->tabCellAtIndex(1)->currentImageName(), "ovrin_image_chat_badge_gray");
    // Names come first: the addresses are not used while the name list is there.
    EXPECT_TRUE(loaded.isEmpty());
    // m11() is the horizontal scale: 1.2 for the selected tab and 1.0 for the others.
    EXPECT_DOUBLE_EQ(bar->tabCellAtIndex(0)->imageView()->transform().m11(), 1.2);
    EXPECT_DOUBLE_EQ(bar->tabCellAtIndex(1)->imageView()->transform().m11(), 1.0);
    // Halfway through the swipe both images meet: 1.2 - 0.5 * 0.2 = 1.1 for the tab being left,
    // and 1.0 + 0.5 * 0.2 = 1.1 for the one coming in.
    bar->pagesScrolledBetween(0, 1, 0.5);
    EXPECT_DOUBLE_EQ(bar->tabCellAtIndex(0)->imageView()->transform().m11(), 1.1);
    EXPECT_DOUBLE_EQ(bar->tabCellAtIndex(1)->imageView()->transform().m11(), 1.1);
    bar->selectItemAtIndex(1);
    settle();
    EXPECT_DOUBLE_EQ(bar->tabCellAtIndex(1)->imageView()->transform().m11(), 1.2);
    EXPECT_DOUBLE_EQ(bar->tabCellAtIndex(0)->imageView()->transform().m11(), 1.0);

    // Without names, the addresses go to the callback, each once while it stays the same.
    bar->imageNames.clear();
    bar->selectedImageNames.clear();
    bar->reloadData();
    settle();
    EXPECT_TRUE(loaded.contains(QUrl("https://img.test/c.png")));
    // Showing a tab again with the same address does not load it again.
    const qsizetype before = loaded.size();
    // Selecting the tab draws it again in its new state, which is when a second load of the same
    // address would happen.
    bar->selectItemAtIndex(2);
    settle();
    EXPECT_EQ(loaded.size(), before);

    // A descriptor with its loader wins over both.
    QStringList described;
    // Tab 2 is still selected from the step above and only normal descriptors are given, so the
    // loader is called for the two tabs that are not selected.
    bar->imageInfoArray = {"one", "two", "three"};
    bar->loadImageBlock = [&described](platform::ImageView&, const QString& info) { described.append(info); };
    bar->reloadData();
    settle();
    EXPECT_TRUE(described.contains("one"));
    EXPECT_TRUE(described.contains("two"));
    EXPECT_FALSE(described.contains("three")) << "the selected tab has no selected descriptor";
}

TEST_F(CategoryTabs, ALongPressHeldForSecondsCallsTheBlockOnce) {
    show({"All chats", "Desk"});
    int presses = 0;
    int pressedIndex = -1;
    bar->block = [&](OVRINMessageCategoryTitleCellzqv& cell) {
        ++presses;
        pressedIndex = bar->indexOfCell(cell);
    };
    // The block is set after the tabs were first shown, so the bar is reloaded before the press.
    bar->reloadData();
    settle();
    // The finger stays down for two seconds, far longer than it takes to recognise the press, so a
    // block called again while it is held would raise the count above 1.
    platform::ScreenDriver(window.get()).longPress(bar->tabCellAtIndex(1), 2000);
    settle();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(pressedIndex, 1);
}
