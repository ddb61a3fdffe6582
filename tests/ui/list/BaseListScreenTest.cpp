// A list screen as the app builds one: paged 20 rows at a time from the sandbox, with
// pull-to-refresh, load-more and the empty, failed and network-error states.

#include "tests/support/TestClock.h"
#include "KitRowsScreenFixture.h"

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/core/ModelFields.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/controller/NavigationBar.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

using platform::RefreshComponent;
using testing_support::spinUntil;

namespace {

struct KitRow {
    qint64 id = 0;
    QString title;
    OVRIN_MODEL(KitRow, OVRIN_FIELD(id), OVRIN_FIELD(title))
};

// A pull or a scroll to the end makes m_paging call request(), the network answer goes back
// through the Answer callback, and m_paging hands the result to show(), where the base class
// updates the rows or the overlay.
class RowsScreen : public OVRINBaseTableViewControllerzqv {
public:
    // The callbacks capture this, which holds because m_paging is a member and is destroyed with
    // the screen.
    RowsScreen()
        : m_paging(*this, {.requestPage = [this](unsigned page, kit::PagedList::Answer answer) { request(page, std::move(answer)); },
                           .waiting = kit::PagedList::Waiting::Nothing,
                           .show = [this](unsigned, const OVRINResponseResultzqv& result) { show(result); }}) {}

    // Requests sent, results shown and runs of the retry handler are counted apart, so a test can
    // tell a retry that loads from one that does not.
    int requests = 0;
    int answers = 0;
    int retries = 0;

    // Starts through the header, as a user's pull does, so the refresh handlers are covered too.
    void load() { ovrin_startPullDownRefresh(tableView()); }

protected:
    void viewDidLoad() override {
        // The table comes from the base, so this has to run before the row height and the refresh
        // handlers are set.
        OVRINBaseTableViewControllerzqv::viewDidLoad();
        setRowModel<KitRow>();
        tableView()->setRowHeight(44);
        m_paging.installRefreshHandlers();
    }
    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView&, int) override { return int(dataSourceArray().size()); }
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override {
        // The base supplies the cell; only the title is filled in here, from the row the cell
        // stands for now.
        platform::TableViewCell* cell = OVRINBaseTableViewControllerzqv::cellForRow(table, path);
        cell->textLabel()->setText(rowAt<KitRow>(path.row).title);
        return cell;
    }

private:
    void request(unsigned page, kit::PagedList::Answer answer) {
        ++requests;
        OVRINBaseNetServicezqv::doRequestWithUrl<KitRow>(
            OVRINBaseNetServicezqv::appendPathWithSuffix(QStringLiteral("/front/kit/rows")),
            {{QStringLiteral("pageNo"), page}, {QStringLiteral("pageSize"), 20}}, HttpMethod::Get, std::move(answer));
    }
    // The base's own handling of an answer, the page being the answer's.
    void show(const OVRINResponseResultzqv& result) {
        ++answers;
        // The retry handler may run long after this call, so it holds a guarded pointer, which
        // turns null once the screen is gone, instead of this.
        QPointer<RowsScreen> self(this);
        ovrin_handleResponseResult(result, [self] {
            if (!self)
                return;
            ++self->retries;
            self->load();
        });
    }

    kit::PagedList m_paging;
};

class BaseListScreen : public kittest::KitRowsScreenFixture<RowsScreen> {
protected:
    // Runs a load and waits for its answer.
    void answered(const std::function<void()>& start) {
        // Read before start(), so an answer that arrives while start() is still running is counted
        // as well. A timeout ends only this helper, and the test body goes on.
        const int before = list->answers;
        start();
        ASSERT_TRUE(spinUntil([&] { return list->answers == before + 1; }, 20000));
        // The answer is counted at the top of show(), before the base has handled it, so the
        // screen gets time to finish.
        settle();
    }
    RefreshComponent::State footer() { return platform::RefreshFooter::of(list->tableView())->state(); }
};

} // namespace

TEST_F(BaseListScreen, PagesTwentyRowsUntilTheLastPageAndPullingDownStartsOver) {
    answered([&] { list->load(); });
    EXPECT_EQ(list->dataSourceArray().size(), 20);
    EXPECT_EQ(list->rowAt<KitRow>(0).title, "Row 1");
    // A full page of 20 leaves the footer ready to load more.
    EXPECT_EQ(footer(), RefreshComponent::State::Idle);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(platform::RefreshHeader::of(list->tableView())->isRefreshing());

    // Scrolling to the end starts the footer by itself.
    platform::TableView* table = list->tableView();
    // The offset that shows the last row is the content height less the table height; 10 pixels
    // more pulls past the end.
    answered([&] {
        table->setContentOffset(QPointF(0, table->contentSize().height() - table->height() + 10));
    });
    EXPECT_EQ(list->pageNo(), 2u);
    EXPECT_EQ(list->dataSourceArray().size(), 40);
    // The second page is added after the first, so index 39 holds the fortieth row.
    EXPECT_EQ(list->rowAt<KitRow>(39).title, "Row 40");
    EXPECT_EQ(footer(), RefreshComponent::State::Idle);

    answered([&] { ovrin_startInfiniteScrolling(table); });
    // The third page brings the last 5 rows, 20 + 20 + 5 = 45, which ends the list and turns the
    // footer off.
    EXPECT_EQ(list->dataSourceArray().size(), 45);
    EXPECT_EQ(footer(), RefreshComponent::State::NoMoreData);
    EXPECT_TRUE(platform::RefreshFooter::of(table)->stateLabel()->text().isEmpty());

    // Out of data: reaching the end again asks for nothing.
    const int requests = list->requests;
    table->setContentOffset(QPointF(0, table->contentSize().height() - table->height() + 20));
    settle();
    EXPECT_EQ(list->requests, requests);

    // Page 1 replaces the 45 rows instead of joining them, and the footer must leave NoMoreData,
    // or the list could not be paged again.
    answered([&] { list->load(); });
    EXPECT_EQ(list->pageNo(), 1u);
    EXPECT_EQ(list->dataSourceArray().size(), 20);
    EXPECT_EQ(footer(), RefreshComponent::State::Idle);
    EXPECT_EQ(table->numberOfRows(0), 20);
}

TEST_F(BaseListScreen, AnEmptyListShowsTheEmptyStateWithoutAButton) {
    // Takes the number of rows the server has, then the answer's code; 0 stands for success. An
    // empty list is therefore a successful answer, and nothing is offered to retry.
    setList(0, 0);
    answered([&] { list->load(); });
    EXPECT_TRUE(list->dataSourceArray().isEmpty());
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->config()->imageName, "qzr_load_nodata");
    EXPECT_TRUE(overlay()->retryButton()->isHidden());
    EXPECT_FALSE(overlay()->textLable()->isHidden());
    EXPECT_EQ(footer(), RefreshComponent::State::NoMoreData);

    // Rows on a later first page take the overlay away and let the footer load again.
    setList(30, 0);
    answered([&] { list->load(); });
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(list->dataSourceArray().size(), 20);
    EXPECT_EQ(footer(), RefreshComponent::State::Idle);
}

TEST_F(BaseListScreen, AFailedFirstPageOffersRetryThatRemovesTheOverlayThenReloads) {
    // There are 45 rows to be had, so the empty screen comes from the code 403 alone.
    setList(45, 403, QStringLiteral("Not allowed"));
    answered([&] { list->load(); });
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->config()->imageName, "qzr_load_nosignal");
    EXPECT_FALSE(overlay()->retryButton()->isHidden());
    EXPECT_EQ(footer(), RefreshComponent::State::NoMoreData);

    setList(45, 0);
    answered([&] { driver->tap(overlay()->retryButton()); });
    // The tap ran this screen's own handler once, and that handler's load() brought the answer
    // waited for above.
    EXPECT_EQ(list->retries, 1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(list->dataSourceArray().size(), 20);
}

TEST_F(BaseListScreen, ATransportFailureShowsTheNetworkErrorStateWhoseRetryOnlyRemovesIt) {
    // Fails at the HTTP level for paths under /front/kit/, unlike the 403 above, which arrives
    // inside an answer. It still ends in show(), so answered() can wait for it.
    s_sandbox->addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/front/kit/*"}});
    answered([&] { list->load(); });
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->config()->imageName, "qzr_load_nosignal");
    EXPECT_FALSE(overlay()->retryButton()->isHidden());

    // Taken after the failed load, so a request sent by the tap would show. Here the button
    // removes the overlay without running the screen's handler.
    const int requests = list->requests;
    driver->tap(overlay()->retryButton());
    settle();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(list->retries, 0);
    EXPECT_EQ(list->requests, requests);

    // The list can still be pulled down.
    s_sandbox->clearHttpFaults();
    answered([&] { list->load(); });
    EXPECT_EQ(list->dataSourceArray().size(), 20);
}

TEST_F(BaseListScreen, AFailedLaterPageKeepsTheRowsAndShowsTheServersMessage) {
    // Declared before any load, so the message's display time runs on this clock and the test can
    // move it forward.
    testing_support::TestClock clock;
    answered([&] { list->load(); });
    setList(45, 600, QStringLiteral("Please try again later"));
    answered([&] { ovrin_startInfiniteScrolling(list->tableView()); });
    // Only a failed first page brings the overlay. Here the 20 rows stay usable and the message
    // appears over them.
    EXPECT_EQ(list->dataSourceArray().size(), 20);
    EXPECT_EQ(overlay(), nullptr);
    platform::ProgressHUD* hud = platform::ProgressHUD::forView(list->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), platform::ProgressHUD::Mode::Text);
    EXPECT_EQ(hud->label()->text(), "Please try again later");
    // The footer stops after the failure, so staying at the end of the list does not repeat the
    // request by itself.
    EXPECT_EQ(footer(), RefreshComponent::State::NoMoreData);
    EXPECT_EQ(list->pageNo(), 1u) << "the page that failed is asked for again next time, not skipped";

    // Moves the clock 2 seconds on, after which the message must have removed itself.
    clock.advance(2000);
    EXPECT_EQ(platform::ProgressHUD::forView(list->view()), nullptr);
}

TEST_F(BaseListScreen, RendersAPagedList) {
    answered([&] { list->load(); });
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("kit-list.png"))));
    // The first rows show in order, the first right below the navigation bar.
    const QWidget* bar = list->navigationController()->navigationBar();
    // The bar's lower edge in window coordinates, the same system the cells are mapped to below.
    const int barBottom = bar->mapTo(window.get(), QPoint(0, bar->height())).y();
    for (int row = 0; row < 3; ++row) {
        platform::TableViewCell* cell = list->tableView()->cellForRow(platform::IndexPath(0, row));
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_TRUE(platform::WidgetFinder::isShown(cell));
        EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("Row %1").arg(row + 1));
        // Rows follow each other without gaps: the third one starts 2 * 44 = 88 pixels below the
        // bar.
        EXPECT_EQ(cell->mapTo(window.get(), QPoint()).y(), barBottom + 44 * row);
    }

    setList(0, 0);
    answered([&] { list->load(); });
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("kit-base-screen.png"))));
    // The empty state: its picture and its text, and no button.
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(platform::WidgetFinder::isShown(overlay()));
    // Having an image view is not enough, since a picture that failed to load would leave it
    // blank.
    EXPECT_FALSE(overlay()->imageView()->image().isNull());
    EXPECT_TRUE(platform::WidgetFinder::isShown(overlay()->imageView()));
    EXPECT_EQ(overlay()->textLable()->text(), NSLocalizedString(QStringLiteral("Load_Tip_Empty")));
    EXPECT_FALSE(platform::WidgetFinder::isShown(overlay()->retryButton()));
}
