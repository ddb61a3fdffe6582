// The indicator settings page driven as a finger would, against the real settings store,
// and the landscape indicator list beside a K-line chart.

#include "charts/screens/indicators/OVRINChartIndexTableViewzqv.h"
#include "charts/screens/indicators/OVRINEIChartIndexCellzqv.h"
#include "charts/screens/indicators/OVRINIndicatorRegistration.h"
#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"
#include "charts/screens/indicators/OVRINQuotationIndicatorCellzqv.h"
#include "charts/screens/indicators/OVRINQuotationIndicatorSettingCellzqv.h"
#include "charts/screens/indicators/OVRINQuotationIndicatorSettingViewControllerzqv.h"
#include "charts/bases/layers/ScriptIndexLayer.h"
#include "charts/bases/container/OVRINChartContentViewzqv.h"
#include "charts/bases/kline/OVRINKLineChartzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/Slider.h"
#include "ChartTestBars.h"
#include "support/TestSupport.h"
#include "ui/base/OVRINNavigationControllerzqv.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

void settlePage() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

struct SettingPage : ::testing::Test {
    std::unique_ptr<platform::Window> window;
    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<OVRINQuotationIndicatorSettingViewControllerzqv> page;
    std::unique_ptr<platform::ScreenDriver> driver;
    QObject observer;
    int notifications = 0;
    int saves = 0;

    void SetUp() override {
        platform::Animations::setEnabled(false);
        // The app's bars: opaque, so screens start below them.
        OVRINThemeManagerzqv::ovrin_applyDefaultTheme();
        OVRINKLineSettingManagerzqv::sharedManager().ovrin_getConfigSetting();
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, "kLineSettingChangedNotification", [this](const platform::Notification&) { ++notifications; });
        window = std::make_unique<platform::Window>();
        navigation = std::make_shared<OVRINNavigationControllerzqv>(std::make_shared<platform::ViewController>());
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        page = std::make_shared<OVRINQuotationIndicatorSettingViewControllerzqv>();
        page->setSaveBlock([this] { ++saves; });
        navigation->pushViewController(page, false);
        driver = std::make_unique<platform::ScreenDriver>(window.get());
        settlePage();
    }
    void TearDown() override {
        driver.reset();
        window.reset();
        settlePage();
        platform::Animations::setEnabled(true);
    }

    OVRINQuotationIndicatorCellzqv* indicatorRow(int row) const {
        return static_cast<OVRINQuotationIndicatorCellzqv*>(page->leftTable()->cellForRow({0, row}));
    }
    OVRINQuotationIndicatorSettingCellzqv* card(int row) const {
        return static_cast<OVRINQuotationIndicatorSettingCellzqv*>(page->rightTable()->cellForRow({0, row}));
    }
    void select(const QString& code) {
        for (int row = 0; row < page->leftDataSource().size(); ++row) {
            if (page->leftDataSource()[row]->code == code) {
                driver->tap(indicatorRow(row));
                settlePage();
                return;
            }
        }
        FAIL() << "no indicator " << code.toStdString();
    }
    // Types into a card's field as the keyboard would: the edit replaces the whole text.
    void typeInto(OVRINQuotationIndicatorSettingCellzqv* c, const QString& text) {
        c->textfield()->becomeFirstResponder();
        c->textfield()->setText(QString());
        c->textfield()->insertText(text);
    }
    void endEditing() { platform::TextInput::endEditing(); }
};

} // namespace

TEST_F(SettingPage, ShowsTheIndicatorsAndTheCardsOfTheSelectedOne) {
    EXPECT_EQ(page->title(), "Indicator Settings");
    ASSERT_EQ(page->leftTable()->numberOfRows(0), 6);
    EXPECT_EQ(indicatorRow(0)->titleL()->text(), "MA");
    EXPECT_TRUE(indicatorRow(0)->selectFlag());
    EXPECT_FALSE(indicatorRow(1)->selectFlag());
    EXPECT_EQ(page->leftTable()->rectForRow({0, 1}).height(), 42);
    ASSERT_EQ(page->rightTable()->numberOfRows(0), 4);
    EXPECT_EQ(page->rightTable()->rectForRow({0, 0}).height(), 100);
    EXPECT_EQ(card(0)->titleL()->text(), "Period 1");
    EXPECT_EQ(card(3)->textfield()->text(), "40");
    EXPECT_EQ(card(3)->textfield()->placeholder(), "40");
    EXPECT_EQ(card(3)->minL()->text(), "1");
    EXPECT_EQ(card(3)->maxL()->text(), "250");
    EXPECT_EQ(card(3)->slider()->value(), 40);
    EXPECT_EQ(page->resetButton()->currentTitle(), "Reset");
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("indicator-settings-MA.png")));

    select("KDJ");
    EXPECT_EQ(page->leftIndex(), 4);
    EXPECT_TRUE(indicatorRow(4)->selectFlag());
    EXPECT_FALSE(indicatorRow(0)->selectFlag());
    ASSERT_EQ(page->rightTable()->numberOfRows(0), 3);
    EXPECT_EQ(card(1)->titleL()->text(), "K smoothing");
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("indicator-settings-KDJ.png")));
    // Tapping a card changes nothing.
    driver->tap(card(0)->titleL());
    settlePage();
    EXPECT_EQ(page->leftIndex(), 4);
}

TEST_F(SettingPage, TheEntryFieldPullsValuesIntoRange) {
    select("RSI");   // periods from 2 to 120, defaults 6, 12, 24
    OVRINQuotationIndicatorSettingCellzqv* c = card(0);
    const auto item = c->item();

    typeInto(c, "250");
    EXPECT_EQ(c->slider()->value(), 120);
    EXPECT_EQ(item->tmpValue, 120);
    EXPECT_EQ(c->textfield()->text(), "250");
    endEditing();
    EXPECT_EQ(c->textfield()->text(), "120");

    typeInto(c, "5");
    c->textfield()->deleteBackward();   // an edit that leaves the field empty
    ASSERT_TRUE(c->textfield()->text().isEmpty());
    EXPECT_EQ(c->slider()->value(), 2);
    EXPECT_EQ(item->tmpValue, 2);
    endEditing();
    EXPECT_EQ(c->textfield()->text(), "2");

    // Text with more than digits (pasted) stands for the default.
    c->textfield()->becomeFirstResponder();
    c->textfield()->setText("12a");
    c->textfield()->sendActions(platform::ControlEvent::EditingChanged);
    EXPECT_EQ(c->slider()->value(), 6);
    EXPECT_EQ(item->tmpValue, 6);
    endEditing();
    EXPECT_EQ(c->textfield()->text(), "6");

    // The committed value is untouched until the page is left.
    EXPECT_EQ(item->value(), 6);
    EXPECT_EQ(notifications, 0);
}

TEST_F(SettingPage, TheSliderWritesWholeNumbers) {
    OVRINQuotationIndicatorSettingCellzqv* c = card(1);   // MA period 2
    c->slider()->setValue(13.7);
    c->slider()->sendActions(platform::ControlEvent::ValueChanged);
    EXPECT_EQ(c->textfield()->text(), "13");
    EXPECT_EQ(c->item()->tmpValue, 13);
    // A drag from the thumb to the right.
    const QPointF thumb = c->slider()->mapTo(window.get(), c->slider()->thumbRect().center().toPoint());
    driver->press(thumb);
    driver->moveTo(thumb + QPointF(40, 0));
    driver->release();
    EXPECT_GT(c->item()->tmpValue, 13);
    EXPECT_EQ(c->textfield()->text(), QString::number(c->item()->tmpValue));
}

TEST_F(SettingPage, ResetEndsEditingAndRestoresOnlyTheSelectedIndicator) {
    const auto ema = OVRINKLineSettingManagerzqv::sharedManager().indicatrorsWithCode("EMA");
    ema->items[0]->tmpValue = 8;   // an edit of another indicator, left uncommitted
    OVRINQuotationIndicatorSettingCellzqv* c = card(0);
    typeInto(c, "33");
    ASSERT_TRUE(c->textfield()->isEditing());
    driver->tap(page->resetButton());
    settlePage();
    EXPECT_FALSE(c->textfield()->isEditing());
    const auto ma = OVRINKLineSettingManagerzqv::sharedManager().indicatrorsWithCode("MA");
    EXPECT_EQ(ma->items[0]->value(), 5);
    EXPECT_EQ(ma->items[0]->tmpValue, 5);
    EXPECT_EQ(card(0)->textfield()->text(), "5");
    EXPECT_EQ(card(0)->slider()->value(), 5);
    EXPECT_EQ(ema->items[0]->tmpValue, 8);
    EXPECT_EQ(ema->items[0]->value(), 5);
    EXPECT_EQ(notifications, 1);
}

TEST_F(SettingPage, BackCommitsEveryIndicatorThenLeaves) {
    typeInto(card(0), "7");
    select("MACD");
    typeInto(card(0), "8");
    driver->tap(page->backButton());
    settlePage();
    EXPECT_EQ(notifications, 6);   // one save per indicator
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(navigation->viewControllers().size(), 1);

    // Saved across a restart.
    OVRINKLineSettingManagerzqv::sharedManager().ovrin_getConfigSetting();
    EXPECT_EQ(OVRINKLineSettingManagerzqv::sharedManager().indicatrorsWithCode("MA")->parmTitleString(), "MA(7,10,20,40)");
    EXPECT_EQ(OVRINKLineSettingManagerzqv::sharedManager().indicatrorsWithCode("MACD")->parmsArray().first(), 8);
}

TEST_F(SettingPage, APresentedPageIsDismissed) {
    navigation->popViewController(false);
    auto presented = std::make_shared<OVRINQuotationIndicatorSettingViewControllerzqv>();
    auto own = std::make_shared<OVRINNavigationControllerzqv>(presented);
    navigation->presentViewController(own, false);
    settlePage();
    ASSERT_TRUE(own->presentingViewController());
    presented->ovrin_backAction();
    settlePage();
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST_F(SettingPage, AChangedParameterRedrawsTheChart) {
    ovrin_registerIndicatorClasses();
    auto* chart = new OVRINKLineChartzqv;
    chart->resize(390, 400);
    chart->show(); // a hidden chart draws only once it is shown
    const KLineBars bars = chartBars(100, 3);
    chart->setKLineArray(bars, KLineStyle::Intraday);
    chart->updateChart(true);
    EXPECT_TRUE(chart->lableKLineIndex()->text().startsWith("   MA5:"));

    typeInto(card(0), "9");
    driver->tap(page->backButton());
    settlePage();
    EXPECT_EQ(qobject_cast<ScriptIndexLayer*>(chart->kLineIndexLayer())->titles().first(), "MA9");
    EXPECT_TRUE(chart->lableKLineIndex()->text().startsWith("   MA9:")) << chart->lableKLineIndex()->text().toStdString();
    delete chart;
}

// The page is left by the phone's back (Escape on a desktop) or by a back swipe as often as
// by its own back button: each way commits what the cards show, and the chart follows.
TEST_F(SettingPage, EveryWayOfLeavingCommitsAndRedrawsTheChart) {
    ovrin_registerIndicatorClasses();
    struct Way {
        const char* name;
        std::function<void(SettingPage&)> leave;
    };
    const Way ways[] = {
        {"phone's back", [](SettingPage& f) { f.driver->key(f.window.get(), Qt::Key_Escape); }},
        {"back swipe", [](SettingPage& f) { f.driver->swipe({5, 400}, {330, 400}, 100, 10); }},
    };
    qint64 period = 7;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        if (navigation->viewControllers().size() < 2) {
            page = std::make_shared<OVRINQuotationIndicatorSettingViewControllerzqv>();
            page->setSaveBlock([this] { ++saves; });
            navigation->pushViewController(page, false);
            settlePage();
        }
        auto* chart = new OVRINKLineChartzqv;
        chart->resize(390, 400);
        chart->show();
        chart->setKLineArray(chartBars(100, 3), KLineStyle::Intraday);
        chart->updateChart(true);
        const int savesBefore = saves;

        typeInto(card(0), QString::number(period));
        way.leave(*this);
        testing_support::spinUntil([&] { return navigation->viewControllers().size() == 1; });
        settlePage();
        ASSERT_EQ(navigation->viewControllers().size(), 1);
        const auto ma = OVRINKLineSettingManagerzqv::sharedManager().indicatrorsWithCode("MA");
        EXPECT_EQ(ma->items[0]->value(), period);
        EXPECT_EQ(saves, savesBefore + 1);
        const QString title = QStringLiteral("   MA%1:").arg(period);
        EXPECT_TRUE(chart->lableKLineIndex()->text().startsWith(title)) << chart->lableKLineIndex()->text().toStdString();
        // Saved across a restart.
        OVRINKLineSettingManagerzqv::sharedManager().ovrin_getConfigSetting();
        EXPECT_EQ(OVRINKLineSettingManagerzqv::sharedManager().indicatrorsWithCode("MA")->items[0]->value(), period);
        delete chart;
        ++period;
    }
}

TEST(LandscapeIndicatorList, HighlightsTheChartsIndicatorsAndSwitchesThem) {
    ovrin_registerIndicatorClasses();
    OVRINKLineSettingManagerzqv::sharedManager().ovrin_getConfigSetting();
    platform::View screen;
    screen.resize(844, 390);
    auto* chart = new OVRINKLineChartzqv(&screen);
    chart->setGeometry(0, 40, 764, 300);
    chart->setQuotationDecimalPlaces(5);
    const KLineBars bars = chartBars(120, 5);
    chart->setKLineArray(bars, KLineStyle::Intraday);
    chart->updateChart(true);
    auto* list = new OVRINChartIndexTableViewzqv(&screen);
    list->setGeometry(774, 40, 60, 300);
    list->setKChart(chart);
    screen.show();
    settlePage();
    chart->scrollChartToRightAnimated(false);
    list->reloadData();
    settlePage();

    platform::TableView* table = list->tableView();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(list->menuDatas(), (QList<QStringList>{{"MA", "EMA", "BOLL"}, {"MACD", "KDJ", "RSI"}}));
    EXPECT_EQ(table->rectForRow({1, 2}).height(), 50);
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    auto colourOf = [&](int section, int row) {
        return static_cast<OVRINEIChartIndexCellzqv*>(table->cellForRow({section, row}))->nameLabel()->textColor();
    };
    EXPECT_EQ(colourOf(0, 0), theme.titleColor);
    EXPECT_EQ(colourOf(1, 0), theme.titleColor);
    for (const auto& [section, row] : {std::pair{0, 1}, {0, 2}, {1, 1}, {1, 2}})
        EXPECT_EQ(colourOf(section, row), theme.subTitleColor);

    platform::ScreenDriver driver(&screen);
    driver.tap(table->cellForRow({1, 1}));   // KDJ
    settlePage();
    EXPECT_EQ(chart->volumIndexIndexName(), "KDJ");
    EXPECT_EQ(chart->kLineIndexIndexName(), "MA");
    EXPECT_EQ(colourOf(1, 1), theme.titleColor);
    EXPECT_EQ(colourOf(1, 0), theme.subTitleColor);
    EXPECT_TRUE(platform::ScreenRender::savePng(&screen, testing_support::renderPath("indicator-landscape-list.png")));

    // The name already shown is passed again and the list stays as it was.
    driver.tap(table->cellForRow({1, 1}));
    settlePage();
    EXPECT_EQ(chart->volumIndexIndexName(), "KDJ");
    // Without the chart nothing is highlighted and a tap changes nothing.
    delete chart;
    list->reloadData();
    settlePage();
    EXPECT_EQ(colourOf(0, 0), theme.subTitleColor);
    driver.tap(table->cellForRow({0, 2}));
}

TEST(LandscapeIndicatorList, TheLandscapeChartContainerShowsItBesideTheChart) {
    ovrin_registerIndicatorClasses();
    OVRINKLineSettingManagerzqv::sharedManager().ovrin_getConfigSetting();
    platform::View screen;
    screen.resize(844, 390);
    int settingEvents = 0;
    auto* container = new OVRINChartContentViewzqv(QRect(0, 0, 844, 390), OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray(),
                                                   ChartLayoutStyle::Landscape);
    container->setParent(&screen);
    container->setEventBlock([&](OVRINChartContentViewzqv&, ChartEvent event) {
        settingEvents += event == ChartEvent::IndicatorSettings ? 1 : 0;
    });
    screen.show();
    container->setQuotationDecimalPlaces(5);
    container->ovrin_updatePqdKLineInChartViewUsingData(chartBars(150, 9), true);
    container->lineChart()->scrollChartToRightAnimated(false);
    settlePage();
    auto* list = qobject_cast<OVRINChartIndexTableViewzqv*>(container->indexTableView());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->kChart(), container->lineChart());
    list->reloadData();
    settlePage();
    platform::ScreenDriver driver(&screen);
    driver.tap(list->tableView()->cellForRow({1, 2}));   // RSI
    settlePage();
    EXPECT_EQ(container->lineChart()->volumIndexIndexName(), "RSI");
    driver.tap(list->tableView()->cellForRow({0, 2}));   // BOLL
    settlePage();
    EXPECT_EQ(container->lineChart()->kLineIndexIndexName(), "BOLL");
    EXPECT_EQ(static_cast<OVRINEIChartIndexCellzqv*>(list->tableView()->cellForRow({0, 2}))->nameLabel()->textColor(),
              OVRINThemeManagerzqv::sharedManager().titleColor);
    EXPECT_TRUE(platform::ScreenRender::savePng(&screen, testing_support::renderPath("indicator-landscape-container.png")));
    // The container's settings callback asks its page for the indicator settings.
    EXPECT_EQ(settingEvents, 0);
    list->ovrin_onSettingButtonClicked();
    EXPECT_EQ(settingEvents, 1);
}
