// The kit's paged list on a list screen paged 20 rows at a time from the sandbox: an answer
// that is no longer the one asked for never reaches the rows, and the empty, failed and
// retry states come with it.

#include "KitRowsScreenFixture.h"

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/core/ModelFields.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <concepts>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

// Only the paged list moves a list's page: a screen can read it but neither set the page
// nor reach the field behind it, and the screen base holds no page at all.
template <class List>
concept PageSettable = requires(List& list) { list.pageNo = 2u; };
// An expression that does not compile, or that access control forbids, makes a concept false
// instead of stopping the build. That is what lets the assertions below check that something is
// impossible.
template <class List>
concept PageFieldSettable = requires(List& list) { list.m_pageNo = 2u; };
template <class Screen>
concept HoldsAPage = requires(Screen& screen) { screen.pageNo; };
// Reading must work through a const reference and return exactly unsigned, since same_as accepts
// no type that merely converts to it.
static_assert(requires(const OVRINBaseTableViewControllerzqv& list) { { list.pageNo() } -> std::same_as<unsigned>; });
static_assert(!PageSettable<OVRINBaseTableViewControllerzqv>);
static_assert(!PageFieldSettable<OVRINBaseTableViewControllerzqv>);
static_assert(!HoldsAPage<OVRINBaseViewControllerzqv>);

struct PagedRow {
    qint64 id = 0;
    QString title;
    OVRIN_MODEL(PagedRow, OVRIN_FIELD(id), OVRIN_FIELD(title))
};

// One answer that came in from the sandbox, held until the test hands it to the list.
struct HeldAnswer {
    // The page number as it was asked for, kept beside the answer so that a test can tell which
    // request it holds.
    unsigned page = 0;
    OVRINResponseResultzqv result;
    kit::PagedList::Answer answer;
};

// A screen whose requests go to the sandbox and whose answers can be stopped just before they
// reach the paged list. Tests can then deliver them late, in another order, or after the state
// they were asked under has changed.
class PagedRowsScreen : public OVRINBaseTableViewControllerzqv {
public:
    // While set, answers wait in `held` instead of reaching the list.
    bool holdAnswers = false;
    // Filled in the order the answers arrive, which need not be the order in which they were asked
    // for.
    QList<HeldAnswer> held;
    // Counts what was asked, while the next counter goes up only when the paged list reports an
    // answer as taken. A dropped answer therefore shows as a request without an applied answer.
    int requests = 0;
    int applied = 0;
    // Returned as the scope of the paged list. Changing it while a request is under way makes that
    // request's answer belong to someone else.
    QString owner = QStringLiteral("first");

    // Valid only once the view has loaded, because the paged list is created there. The fixture
    // shows the screen before a test body runs.
    kit::PagedList& paging() { return *m_paging; }

protected:
    void viewDidLoad() override {
        OVRINBaseTableViewControllerzqv::viewDidLoad();
        setRowModel<PagedRow>();
        tableView()->setRowHeight(44);
        // The callbacks capture the screen without keeping it alive. This holds because the screen
        // owns the paged list and destroys it along with its other members.
        m_paging = std::make_unique<kit::PagedList>(
            *this, kit::PagedList::Options{
                       .requestPage = [this](unsigned page, kit::PagedList::Answer answer) { request(page, answer); },
                       .answered = [this](const OVRINResponseResultzqv&) { ++applied; },
                       .scope = [this] { return owner; },
                   });
        // Connects pulling down and reaching the end of the list to the paging. The tests that
        // scroll or pull instead of calling the paging directly depend on it.
        m_paging->installRefreshHandlers();
    }
    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView&, int) override { return int(dataSourceArray().size()); }
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override {
        platform::TableViewCell* cell = OVRINBaseTableViewControllerzqv::cellForRow(table, path);
        cell->textLabel()->setText(rowAt<PagedRow>(path.row).title);
        return cell;
    }

private:
    void request(unsigned page, const kit::PagedList::Answer& answer) {
        ++requests;
        // The answer comes after this method has returned, possibly when the screen is gone, so
        // the callback checks a guarded pointer. It also captures its own copy of the answer
        // function, which arrives here only by reference.
        QPointer<PagedRowsScreen> self(this);
        OVRINBaseNetServicezqv::doRequestWithUrl<PagedRow>(
            OVRINBaseNetServicezqv::appendPathWithSuffix(QStringLiteral("/front/kit/rows")),
            {{QStringLiteral("pageNo"), page}, {QStringLiteral("pageSize"), 20}}, HttpMethod::Get,
            [self, page, answer](const OVRINResponseResultzqv& result) {
                if (!self)
                    return;
                // The result is stored together with its function, so calling that function later
                // does what the other branch does at once.
                if (self->holdAnswers)
                    self->held.append({page, result, answer});
                else
                    answer(result);
            });
    }

    std::unique_ptr<kit::PagedList> m_paging;
};

class PagedListScreen : public kittest::KitRowsScreenFixture<PagedRowsScreen> {
protected:
    // Runs a load and waits until the list applied its answer.
    void applied(const std::function<void()>& start) {
        // Read before the load starts, so an answer that comes in while it is being started still
        // counts. Failed answers count too: the tests for refused pages wait here as well.
        const int before = list->applied;
        start();
        ASSERT_TRUE(spinUntil([&] { return list->applied == before + 1; }, 20000));
        settle();
    }
    // Runs a load and waits until its answer is held.
    void heldAnswer(const std::function<void()>& start) {
        // Answers must already be on hold. Otherwise they go straight to the list, nothing is
        // added here and the wait runs out after 20 seconds.
        const qsizetype before = list->held.size();
        start();
        ASSERT_TRUE(spinUntil([&] { return list->held.size() == before + 1; }, 20000));
    }
    // The number of rows comes from the table and the texts from the screen's data, so a table
    // that was not reloaded after a change gives a list of the wrong length.
    QStringList titlesShown() {
        QStringList titles;
        platform::TableView* table = list->tableView();
        for (int row = 0; row < table->numberOfRows(0); ++row)
            titles.append(list->rowAt<PagedRow>(row).title);
        return titles;
    }
};

// Both ends are included: 1 and 20 give the twenty titles of the first page, and 1 and 40 those of
// two pages.
QStringList rowTitles(int first, int last) {
    QStringList titles;
    for (int row = first; row <= last; ++row)
        titles.append(QStringLiteral("Row %1").arg(row));
    return titles;
}

} // namespace

TEST_F(PagedListScreen, ALatePageTwoAnswerAfterPullingDownIsDropped) {
    applied([&] { list->paging().reload(); });
    EXPECT_EQ(titlesShown(), rowTitles(1, 20));

    // The end of the list asks for page 2; before it comes, the user pulls down.
    list->holdAnswers = true;
    // Each call waits until its answer is held before the next request starts. This fixes the
    // order in the list as page 2, then page 1.
    heldAnswer([&] { list->paging().loadMore(); });
    heldAnswer([&] { ovrin_startPullDownRefresh(list->tableView()); });
    ASSERT_EQ(list->held.size(), 2);
    EXPECT_EQ(list->held[0].page, 2u);
    EXPECT_EQ(list->held[1].page, 1u);
    // The sandbox did answer page 2 with rows 21 to 40.
    ASSERT_NE(list->held[0].result.responseDataAs<QList<PagedRow>>(), nullptr);
    EXPECT_EQ(list->held[0].result.responseDataAs<QList<PagedRow>>()->first().title, "Row 21");

    // Page 1 comes first, then page 2 late: the list stays the first page.
    const HeldAnswer pageOne = list->held[1];
    const HeldAnswer pageTwo = list->held[0];
    pageOne.answer(pageOne.result);
    settle();
    pageTwo.answer(pageTwo.result);
    settle();
    // The two are the first load and the pulled-down page 1. The late page 2 is not counted, and
    // the shown page stays 1.
    EXPECT_EQ(list->applied, 2);
    EXPECT_EQ(titlesShown(), rowTitles(1, 20));
    EXPECT_EQ(list->paging().shownPage(), 1u);
    EXPECT_EQ(list->pageNo(), 1u);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(),
                                                testing_support::renderPath(QStringLiteral("kit-paged-list.png"))));
    platform::TableViewCell* first = list->tableView()->cellForRow(platform::IndexPath(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(platform::WidgetFinder::isShown(first));
    EXPECT_EQ(first->textLabel()->text(), "Row 1");

    // The next page after that is page 2 again, appended.
    list->holdAnswers = false;
    // Holding had to end first, or this wait would never see an applied answer. The dropped answer
    // did not move the page on, so page 2 is asked for again and rows 21 to 40 follow row 20.
    applied([&] { list->paging().loadMore(); });
    EXPECT_EQ(titlesShown(), rowTitles(1, 40));
}

TEST_F(PagedListScreen, AnAnswerForAnotherOwnerIsDropped) {
    applied([&] { list->paging().reload(); });
    list->holdAnswers = true;
    heldAnswer([&] { list->paging().loadMore(); });
    // Page 2 was asked for under the first owner and is delivered under the second. Nothing else
    // changed, so only the scope can be the reason for dropping it.
    list->owner = QStringLiteral("second");
    list->held[0].answer(list->held[0].result);
    settle();
    EXPECT_EQ(list->applied, 1);
    EXPECT_EQ(titlesShown(), rowTitles(1, 20));
}

TEST_F(PagedListScreen, AnAnswerAskedBeforeDropPendingIsDropped) {
    list->holdAnswers = true;
    heldAnswer([&] { list->paging().reload(); });
    // Nothing has been shown yet, so even a first page is dropped if it was asked for before this
    // call, and the rows stay empty.
    list->paging().dropPending();
    list->held[0].answer(list->held[0].result);
    settle();
    EXPECT_EQ(list->applied, 0);
    EXPECT_TRUE(list->dataSourceArray().isEmpty());
}

TEST_F(PagedListScreen, AnEmptyListShowsTheEmptyState) {
    // Zero rows with code 0 is a successful answer, which sets the empty state apart from the
    // failed one in the next test.
    setList(0, 0);
    applied([&] { list->paging().reload(); });
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->config()->imageName, "qzr_load_nodata");
    EXPECT_TRUE(list->dataSourceArray().isEmpty());
}

TEST_F(PagedListScreen, AFailedFirstPageShowsTheFailedStateWhoseButtonAsksAgain) {
    // The total stays at 45, so the failed state can come only from the refusal code and not from
    // a lack of rows.
    setList(45, 403, QStringLiteral("Not allowed"));
    applied([&] { list->paging().reload(); });
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->config()->imageName, "qzr_load_nosignal");
    ASSERT_FALSE(overlay()->retryButton()->isHidden());

    // The back end must accept requests again before the button is tapped, since the tap sends its
    // request at once. One tap has to cause exactly one request and, when it succeeds, take the
    // overlay away.
    setList(45, 0);
    const int requests = list->requests;
    applied([&] { driver->tap(overlay()->retryButton()); });
    EXPECT_EQ(list->requests, requests + 1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(titlesShown(), rowTitles(1, 20));
}

TEST_F(PagedListScreen, AFailedLaterPageIsAskedForAgainByTheNextLoad) {
    applied([&] { list->paging().reload(); });
    setList(45, 600, QStringLiteral("Please try again later"));
    applied([&] { list->paging().loadMore(); });
    EXPECT_EQ(titlesShown(), rowTitles(1, 20));
    // A failed page must not move the shown page on. If it did, the next load would ask for page 3
    // and rows 41 to 45 would follow row 20, leaving out page 2.
    EXPECT_EQ(list->paging().shownPage(), 1u);

    setList(45, 0);
    applied([&] { list->paging().loadMore(); });
    EXPECT_EQ(titlesShown(), rowTitles(1, 40));
    EXPECT_EQ(list->paging().shownPage(), 2u);
}

TEST_F(PagedListScreen, AFailedLaterPageIsAskedForAgainWhenTheListIsScrolledToItsEndOnceMore) {
    applied([&] { list->paging().reload(); });
    platform::TableView* table = list->tableView();
    // Going to the top first makes the second visit a real movement even if the list already rests
    // at its end. With content 880 high in a table 600 high, the offset goes to 0 and then to 281,
    // one past the end at 280.
    const auto scrollToEnd = [table] {
        table->setContentOffset(QPointF(0, 0));
        table->layoutIfNeeded();
        table->setContentOffset(QPointF(0, table->contentSize().height() - table->height() + 1));
    };
    setList(45, 600, QStringLiteral("Please try again later"));
    // The request must come from the installed scroll handler here, since nothing calls the paging
    // directly. The footer therefore has to be ready to ask again after a failure.
    applied(scrollToEnd);
    EXPECT_EQ(titlesShown(), rowTitles(1, 20));

    setList(45, 0);
    const int requests = list->requests;
    applied(scrollToEnd);
    EXPECT_EQ(list->requests, requests + 1) << "scrolling to the end asks again";
    EXPECT_EQ(titlesShown(), rowTitles(1, 40));
}

TEST_F(PagedListScreen, AFirstPageHandedOverDropsTheAnswersStillOnTheirWayAndIsFollowedByPageTwo) {
    applied([&] { list->paging().reload(); });
    applied([&] { list->paging().loadMore(); });
    ASSERT_EQ(titlesShown(), rowTitles(1, 40));
    list->holdAnswers = true;
    // Two pages are shown, so this asks for page 3, which holds the last five of the 45 rows.
    heldAnswer([&] { list->paging().loadMore(); });

    // The host hands over a first page of its own while page 3 is on its way.
    QList<std::any> handed;
    for (int row = 1; row <= 20; ++row)
        handed.append(PagedRow{row, QStringLiteral("Row %1").arg(row)});
    list->dataSourceArray() = handed;
    // The rows are replaced first, then the paging is told that they are page 1, which also makes
    // it refuse the held answer. The table is reloaded last so that it counts the 20 new rows
    // instead of the old 40.
    list->paging().shownFirstPage();
    list->tableView()->reloadData();
    list->held[0].answer(list->held[0].result);
    settle();
    EXPECT_EQ(titlesShown(), rowTitles(1, 20)) << "page 3 is not added to the handed first page";

    list->holdAnswers = false;
    // Counting starts again from the handed page: the next one is 2, although pages 2 and 3 had
    // been asked for before. Going on from the old position would leave a gap after row 20.
    applied([&] { list->paging().loadMore(); });
    EXPECT_EQ(titlesShown(), rowTitles(1, 40));
    EXPECT_EQ(list->paging().shownPage(), 2u);
}
