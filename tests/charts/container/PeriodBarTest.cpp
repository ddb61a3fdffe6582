#include "charts/ChartTestSupport.h"
#include "charts/bases/container/OVRINKlineTypeMoreCellzqv.h"
#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/testing/ScreenRender.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/pager/OVRINKlineTypeCellzqv.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"

#include <gtest/gtest.h>

namespace {

using charttest::symbolPagePeriods;

class PeriodBar : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        navigation = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
        showRoot(navigation);
    }
    OVRINKlineTypeViewzqv* place(const QList<OVRINKLineTypeModelzqv::Ptr>& periods, bool more) {
        bar = new OVRINKlineTypeViewzqv(QRect(0, 0, 390, 40), periods, more);
        bar->setClickCallBack([this](const OVRINKLineTypeModelzqv::Ptr& period, qint64 index) {
            clicks.append({period ? period->title : QStringLiteral("none"), index});
        });
        navigation->topViewController()->view()->addSubview(bar);
        bar->move(0, 200);
        settle();
        bar->collection()->layoutIfNeeded();
        settle();
        return bar;
    }
    platform::CollectionViewCell* cell(int row) const { return bar->collection()->cellForItem(platform::IndexPath(0, row)); }
    QString title(int row) const {
        if (auto* period = qobject_cast<OVRINKlineTypeCellzqv*>(cell(row)))
            return period->textLabel()->text();
        if (auto* more = qobject_cast<OVRINKlineTypeMoreCellzqv*>(cell(row)))
            return more->textLabel()->text();
        return QString();
    }
    OVRINCommonMenuViewzqv* shownMenu() const { return navigation->view()->findChild<OVRINCommonMenuViewzqv*>(); }
    QString more() const { return OVRINBundleExzqv::mainBundle().localizedStringForKey(QStringLiteral("Deal_Share_More")); }

    std::shared_ptr<platform::NavigationController> navigation;
    OVRINKlineTypeViewzqv* bar = nullptr;
    QList<QPair<QString, qint64>> clicks;
};

TEST_F(PeriodBar, PlainStyleShowsEveryPeriodWithTheFirstSelected) {
    place(OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray(), false);
    EXPECT_EQ(bar->collection()->numberOfItems(0), 9);
    EXPECT_EQ(bar->itemSpacing(), 30);
    EXPECT_EQ(bar->selectedTimeViewModel()->title, QStringLiteral("M1"));
    EXPECT_EQ(bar->selectIndex(), 0);
    EXPECT_TRUE(cell(0)->isSelected());
    EXPECT_EQ(bar->collection()->contentInset(), QMarginsF(15, 0, 15, 0));
    auto* layout = qobject_cast<platform::CollectionFlowLayout*>(bar->collection()->layout());
    EXPECT_EQ(layout->sizeForItem(platform::IndexPath(0, 2)), OVRINKlineTypeCellzqv::itemSizeWithText(QStringLiteral("M15")));

    driver->tap(cell(2));
    EXPECT_EQ(clicks, (QList<QPair<QString, qint64>>{{"M15", 2}}));
    EXPECT_EQ(bar->selectIndex(), 2);
    EXPECT_EQ(qobject_cast<OVRINKlineTypeCellzqv*>(cell(2))->textLabel()->textColor(),
              OVRINThemeManagerzqv::sharedManager().titleColor);
}

TEST_F(PeriodBar, MoreStyleFitsTheRowAndChoosesFromItsMenu) {
    place(symbolPagePeriods(), true);
    ASSERT_EQ(bar->collection()->numberOfItems(0), 7);
    EXPECT_EQ(QStringList({title(0), title(1), title(2), title(3), title(4), title(5)}),
              (QStringList{OVRINKLineTypeModelzqv::timeTypeModel()->title, "M1", "M5", "M15", "M30", more()}));
    // The items and the spacings between them fill the bar between its insets.
    double items = OVRINKlineTypeMoreCellzqv::itemSize().width() + 16;
    for (int i = 0; i < 5; ++i)
        items += OVRINKlineTypeCellzqv::itemSizeWithText(bar->showTimeModelArray()[i]->title).width();
    EXPECT_DOUBLE_EQ(bar->itemSpacing(), (390 - items - 30) / 6 - 1);

    driver->tap(cell(5));
    OVRINCommonMenuViewzqv* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->klineStyle());
    ASSERT_EQ(menu->models().size(), 5);
    QStringList entries;
    for (const auto& entry : menu->models())
        entries.append(entry->title);
    EXPECT_EQ(entries, (QStringList{"1H", "4H", "1D", "1W", "1MO"}));
    EXPECT_EQ(menu->table()->height(), 5 * 30);
    EXPECT_EQ(menu->table()->width(), int(OVRINKlineTypeMoreCellzqv::itemSize().width()));
    EXPECT_TRUE(clicks.isEmpty());

    const QString path = testing_support::renderPath(QStringLiteral("charts_period_bar_more_menu.png"));
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), path));

    menu->didSelectRow(*menu->table(), platform::IndexPath(0, 3));
    EXPECT_EQ(clicks, (QList<QPair<QString, qint64>>{{"1W", 8}}));
    EXPECT_EQ(bar->selectIndex(), 8);
    EXPECT_EQ(bar->selectedTimeViewModel()->code, QStringLiteral("WEEK"));
    EXPECT_EQ(title(5), QStringLiteral("1W"));

    driver->tap(cell(2));
    EXPECT_EQ(clicks.last(), (QPair<QString, qint64>{"M5", 2}));
    EXPECT_EQ(title(5), more());
}

TEST_F(PeriodBar, SettingsAndAMenuClosedOutsideLeaveTheSelection) {
    place(symbolPagePeriods(), true);
    driver->tap(cell(6));
    EXPECT_EQ(clicks, (QList<QPair<QString, qint64>>{{"none", 10086}}));
    EXPECT_EQ(bar->selectIndex(), 0);
    EXPECT_TRUE(cell(0)->isSelected());   // the chosen period keeps its look

    driver->tap(cell(5));
    ASSERT_NE(shownMenu(), nullptr);
    driver->tap(QPointF(300, 700));   // outside the list
    EXPECT_FALSE(shownMenu() && shownMenu()->isVisible());
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(bar->selectIndex(), 0);
}

TEST_F(PeriodBar, SelectingFromCodeNeverCallsBack) {
    place(symbolPagePeriods(), true);
    bar->ovrin_updatePqdKLineViewTimeModeOfLocationIndex(3);
    EXPECT_EQ(bar->selectIndex(), 3);
    EXPECT_EQ(bar->selectedTimeViewModel()->title, QStringLiteral("M15"));
    bar->ovrin_changePqdKLineViewsTimeModeOfTheCode(QStringLiteral("MINUTE1"));
    EXPECT_EQ(bar->selectIndex(), 0);   // the time line, the first with that code
    EXPECT_TRUE(bar->selectedTimeViewModel()->isTLine);
    bar->ovrin_changePqdKLineViewsTimeModeOfTheCode(QStringLiteral("YEAR"));
    EXPECT_EQ(bar->selectIndex(), 0);
    // A period of the More menu is selected as a menu choice would select it.
    bar->ovrin_changePqdKLineViewsTimeModeOfTheCode(QStringLiteral("WEEK"));
    EXPECT_EQ(bar->selectIndex(), 8);
    EXPECT_EQ(bar->selectedTimeViewModel()->title, QStringLiteral("1W"));
    EXPECT_EQ(title(5), QStringLiteral("1W"));
    EXPECT_TRUE(cell(5)->isSelected());
    EXPECT_TRUE(clicks.isEmpty());

    place({}, false);
    EXPECT_EQ(bar->collection()->numberOfItems(0), 0);
    EXPECT_EQ(bar->selectedTimeViewModel(), nullptr);
}

} // namespace
