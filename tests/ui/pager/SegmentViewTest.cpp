/*
 * Puts a segment strip on the fixture's screen and checks its item sizes, the selection it starts
 * with, and how a tap moves that selection and reports its index. It also covers a strip with no
 * segments and one with no block. Each test gets its strip from place(), already laid out, and
 * reads the outcome from the collection view inside it and from that view's cells.
 */
#include "platform/ui/view/View.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "ui/KitScreenFixture.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/OVRINKlineTypeCellzqv.h"
#include "ui/pager/OVRINSegmentView.h"

#include <gtest/gtest.h>

namespace {

class SegmentView : public kittest::KitScreenFixture {
protected:
    // The strip is laid out first, which sizes the collection; the collection follows, so that its
    // cells exist when cellAt asks for them.
    OVRINSegmentView* place(const QStringList& segments, OVRINSegmentView::SelectedBlock block) {
        auto* strip = new OVRINSegmentView(segments, std::move(block));
        screen->view()->addSubview(strip);
        strip->setGeometry(20, 300, 320, 30);
        strip->layoutIfNeeded();
        settle();
        strip->collection()->layoutIfNeeded();
        settle();
        return strip;
    }
    // Gives null when there is no cell at the row or it has another class, so callers check before
    // using it.
    OVRINKlineTypeCellzqv* cellAt(OVRINSegmentView* strip, int row) {
        return qobject_cast<OVRINKlineTypeCellzqv*>(strip->collection()->cellForItem(platform::IndexPath(0, row)));
    }
    QList<int> picked;
};

TEST_F(SegmentView, ItemsFillHalfTheShortSideThreeAtATime) {
    auto* strip = place({QStringLiteral("MA"), QStringLiteral("BOLL")}, nullptr);
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    const double s = std::min(screen.width(), screen.height());
    auto* layout = qobject_cast<platform::CollectionFlowLayout*>(strip->collection()->layout());
    ASSERT_NE(layout, nullptr);
    // With a short side of 375, half is 187.5, less the two 15-point insets 157.5. Two gaps of 20
    // leave 117.5 for three items, about 39.2 each.
    EXPECT_DOUBLE_EQ(layout->itemSize().width() * 3 + 2 * s * 20 / 375, s / 2 - 30);
    EXPECT_EQ(layout->itemSize().height(), 16);
    EXPECT_EQ(strip->collection()->contentInset(), QMarginsF(15, 0, 15, 0));
}

TEST_F(SegmentView, FirstStartsSelectedAndTapsReportTheirIndex) {
    auto* strip = place({QStringLiteral("MA"), QStringLiteral("EMA"), QStringLiteral("BOLL")},
                        [this](int index) { picked.append(index); });
    EXPECT_EQ(strip->collection()->indexPathForSelectedItem(), platform::IndexPath(0, 0));
    // The first selection is made by the strip itself and must not be reported as a pick.
    EXPECT_TRUE(picked.isEmpty());
    OVRINKlineTypeCellzqv* first = cellAt(strip, 0);
    OVRINKlineTypeCellzqv* third = cellAt(strip, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->textLabel()->text(), QStringLiteral("MA"));
    EXPECT_EQ(first->textLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().titleColor);
    EXPECT_EQ(third->textLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().lightTitleColor);

    driver->tap(third);
    // Comparing the whole list also proves that one tap calls the block just once.
    EXPECT_EQ(picked, QList<int>{2});
    EXPECT_EQ(strip->collection()->indexPathForSelectedItem(), platform::IndexPath(0, 2));
    EXPECT_TRUE(third->isSelected());
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(first->textLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().lightTitleColor);
}

TEST_F(SegmentView, EmptyAndSilentStrips) {
    auto* empty = place({}, [this](int index) { picked.append(index); });
    // With no items nothing can be selected, which the collection reports as row -1.
    EXPECT_EQ(empty->collection()->indexPathForSelectedItem().row, -1);
    EXPECT_TRUE(picked.isEmpty());

    auto* silent = place({QStringLiteral("VOL"), QStringLiteral("MACD")}, nullptr);
    // Both strips are placed at the same spot, so this one is moved 100 points down, clear of the
    // empty one, before the tap.
    silent->move(20, 400);
    settle();
    // Without a block the tap still has to move the selection.
    driver->tap(cellAt(silent, 1));
    EXPECT_EQ(silent->collection()->indexPathForSelectedItem(), platform::IndexPath(0, 1));
}

} // namespace
