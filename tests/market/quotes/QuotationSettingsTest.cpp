/*
 * Checks how the quote display settings are kept and edited: a shared settings object, its stored
 * copy, and the screen that changes it. The fixture makes the shared settings and the theme anew
 * around each test and counts change notices, so a test can tell a silent field change from a
 * save. The first two tests work on the settings object alone, through defaults, storage and
 * damaged text. The last drives the screen with taps, where edits gather in a draft and reach the
 * shared settings, the theme, the notice and the tracker on save.
 */
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "market/screens/quotes/OVRINQuotationSettingViewControllerzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/testing/ScreenRender.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"

#include <QLabel>
#include <gtest/gtest.h>

using Screen = OVRINQuotationSettingViewControllerzqv;

namespace {

class QuoteSettings : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        kittest::KitScreenFixture::SetUp();
        OVRINQuotationSettingManagerzqv::resetShared();
        OVRINThemeManagerzqv::replaceSharedManager();
        // m_observer is the key under which the callback is added and later removed. The callback
        // counts into this fixture, so it must not stay registered beyond the test.
        platform::NotificationCenter::defaultCenter().addObserver(
            &m_observer, kQuotationSettingChangedNotification, [this](const platform::Notification&) { ++m_posted; });
    }
    void TearDown() override {
        platform::NotificationCenter::defaultCenter().removeObserver(&m_observer);
        OVRINQuotationSettingManagerzqv::resetShared();
        OVRINThemeManagerzqv::replaceSharedManager();
        // The tracker set in a test writes to a list on that test's stack, so it is replaced by an
        // empty one here.
        OVRINAnalyticszqv::setTracker({});
        kittest::KitScreenFixture::TearDown();
    }

    QObject m_observer;
    int m_posted = 0;
};

} // namespace

TEST_F(QuoteSettings, DefaultsStorageAndTheChangeNotice) {
    OVRINQuotationSettingManagerzqv& settings = OVRINQuotationSettingManagerzqv::shared();
    EXPECT_TRUE(settings.showSpread && settings.showColor && settings.showPrice && settings.showUpdateTime &&
                settings.shining && settings.showPosition);
    EXPECT_FALSE(settings.showDesc);
    EXPECT_EQ(settings.listStyle, QuoteListStyle::Rows);

    // Writing the fields changes the shared object but tells nobody. It takes save() to store them
    // and post, once for both changes.
    settings.showSpread = false;
    settings.listStyle = QuoteListStyle::Grid;
    EXPECT_EQ(m_posted, 0);
    settings.save();
    EXPECT_EQ(m_posted, 1);
    EXPECT_TRUE(platform::UserDefaults::standard().contains(kQuotationSettingCacheKey));

    OVRINQuotationSettingManagerzqv::resetShared(); // as after a restart
    EXPECT_FALSE(OVRINQuotationSettingManagerzqv::shared().showSpread);
    EXPECT_EQ(OVRINQuotationSettingManagerzqv::shared().listStyle, QuoteListStyle::Grid);
    EXPECT_TRUE(OVRINQuotationSettingManagerzqv::shared().shining);

    // A damaged or foreign store keeps the defaults for what it cannot give.
    const auto read = OVRINQuotationSettingManagerzqv::fromStoredText(R"({"showColor":"no","listStyle":9,"shining":false})");
    // Two of the three fields are unusable: "no" is text where a boolean is wanted, so showColor
    // stays true, and 9 is refused as a style, so Rows stays. The valid false for shining is still
    // taken: one bad field does not discard the rest.
    EXPECT_TRUE(read.showColor);
    EXPECT_EQ(read.listStyle, QuoteListStyle::Rows);
    EXPECT_FALSE(read.shining);
    EXPECT_TRUE(OVRINQuotationSettingManagerzqv::fromStoredText("garbage").showUpdateTime);
}

TEST_F(QuoteSettings, TheDaysPointsAreAskedForWhenTheyAreShown) {
    struct Case {
        bool updateTime;
        QuoteListStyle style;
        bool wanted;
    };
    // The update time is reason enough in Rows, and the Grid and Trends styles are reason enough
    // without it. Rows and Change with the update time off need no points.
    const QList<Case> cases{{true, QuoteListStyle::Rows, true},    {false, QuoteListStyle::Rows, false},
                            {false, QuoteListStyle::Change, false}, {false, QuoteListStyle::Grid, true},
                            {false, QuoteListStyle::Trends, true}};
    for (const Case& c : cases) {
        OVRINQuotationSettingManagerzqv settings;
        settings.showUpdateTime = c.updateTime;
        settings.listStyle = c.style;
        EXPECT_EQ(settings.wantsTimeSharingDiagram(), c.wanted) << int(c.style) << " " << c.updateTime;
    }
}

TEST_F(QuoteSettings, TheScreenEditsADraftAndSavesIt) {
    QList<AttributionEvent> events;
    OVRINAnalyticszqv::setTracker([&](const AttributionEvent& e) { events.append(e); });
    auto page = std::make_shared<Screen>();
    // A plain controller lies under the page, so save() has something to go back to.
    auto navigation = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
    showRoot(navigation);
    navigation->pushViewController(page, false);
    settle();
    platform::TableView* table = page->tableView();
    ASSERT_TRUE(table);

    // What it shows: a switch per display choice, the styles and the schemes, ticked.
    auto* description = qobject_cast<OVRINItemSwitchTableViewCellzqv*>(table->cellForRow({0, 3}));
    ASSERT_TRUE(description);
    EXPECT_EQ(description->textLabel()->text(), "Description");
    EXPECT_FALSE(description->aSwitch->isOn());
    auto* time = qobject_cast<OVRINItemSwitchTableViewCellzqv*>(table->cellForRow({0, 4}));
    EXPECT_TRUE(time->aSwitch->isOn());
    EXPECT_EQ(table->cellForRow({1, 0})->accessoryType(), platform::TableViewCell::AccessoryType::Checkmark);
    EXPECT_EQ(table->cellForRow({2, 0})->accessoryType(), platform::TableViewCell::AccessoryType::Checkmark);
    EXPECT_TRUE(table->cellForRow({2, 0})->textLabel()->text().contains("Rise"));

    // The description and the update time exclude each other.
    driver->tap(description->aSwitch);
    settle();
    EXPECT_TRUE(page->draft().showDesc);
    EXPECT_FALSE(page->draft().showUpdateTime);
    // The cell is fetched again, as the change may have given the row another cell.
    EXPECT_FALSE(qobject_cast<OVRINItemSwitchTableViewCellzqv*>(table->cellForRow({0, 4}))->aSwitch->isOn());

    // Row 3 of the styles is Trends. The schemes are scrolled into view next, since a tap needs
    // its row on screen.
    driver->tap(table->cellForRow({1, 3}));
    table->scrollToRow({2, 3}, platform::TableView::ScrollPosition::Bottom, false);
    settle();
    driver->tap(table->cellForRow({2, 1}));
    settle();
    EXPECT_EQ(page->draft().listStyle, QuoteListStyle::Trends);
    EXPECT_EQ(page->riseFallIndex(), 1u);
    EXPECT_EQ(table->cellForRow({2, 1})->accessoryType(), platform::TableViewCell::AccessoryType::Checkmark);
    EXPECT_EQ(table->cellForRow({2, 0})->accessoryType(), platform::TableViewCell::AccessoryType::None);
    EXPECT_FALSE(OVRINQuotationSettingManagerzqv::shared().showDesc) << "nothing is kept before Save";
    EXPECT_EQ(m_posted, 0);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("market-quote-settings.png")));

    // A copy, not a reference: saving the second scheme changes the theme's rise colour, and the
    // old one is needed to see that.
    const QColor riseBefore = OVRINThemeManagerzqv::sharedManager().increasePriceColor;
    page->save();
    settle();
    EXPECT_EQ(m_posted, 1);
    EXPECT_TRUE(OVRINQuotationSettingManagerzqv::shared().showDesc);
    EXPECT_FALSE(OVRINQuotationSettingManagerzqv::shared().showUpdateTime);
    EXPECT_EQ(OVRINQuotationSettingManagerzqv::shared().listStyle, QuoteListStyle::Trends);
    EXPECT_EQ(OVRINThemeManagerzqv::sharedManager().selectIndex, 1u);
    EXPECT_NE(OVRINThemeManagerzqv::sharedManager().increasePriceColor, riseBefore);
    // The taps on switches, styles and schemes reported nothing; the one event comes with the save
    // and carries scheme index 1.
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events.first().callbackParameters.contains(QPair<QString, QString>("index", "1")));
    EXPECT_EQ(navigation->viewControllers().size(), 1) << "the page closes";
}
