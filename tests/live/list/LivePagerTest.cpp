// The live page against the back end: caches first, the three lists, the banner, the two
// list pages with their paging and subscriptions, the failure overlay, and opening a room.

#include "live/screens/list/OVRINHomeLivingCollectionCellzqv.h"
#include "live/screens/list/OVRINLivingBannerViewzqv.h"
#include "live/screens/list/OVRINLivingListCellzqv.h"
#include "live/screens/list/OVRINLivingListViewControllerzqv.h"
#include "live/screens/list/OVRINLivingPagerViewControllerzqv.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "services/cache/OVRINCacheManager.h"
#include "config/OVRINLocalizedzqv.h"
#include "live/core/service/LiveCaches.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/live/LiveScreenSupport.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QFontMetricsF>

using livetest::LiveScreenSuite;

namespace {

// The tests share one window and one navigation controller from the base fixture, so a page counts
// as opened once openPager has pushed it, and as filled once loaded holds for it.
class LivePager : public LiveScreenSuite {
protected:
    // The raw pointer stays good only while the page is on the navigation stack, because the local
    // shared pointer ends with this method. The lists may still be on their way when it returns,
    // so callers wait for loaded before they count rows.
    OVRINLivingPagerViewControllerzqv* openPager() {
        auto page = std::make_shared<OVRINLivingPagerViewControllerzqv>();
        page->setTitle(QStringLiteral("Live"));
        nav->pushViewController(page, false);
        settle();
        return page.get();
    }
    // Both halves have to hold: no overlay on the page's view, and at least one playback in its
    // list. An empty playback list counts as not loaded, so these waits run out if the back end
    // holds no recordings.
    static bool loaded(OVRINLivingPagerViewControllerzqv* page) {
        return !ovrin_attachedPageLoadView(page->view()) && !page->playbacks().isEmpty();
    }
};

} // namespace

TEST_F(LivePager, CachedListsShowAtOnceThenTheLoadedOnes) {
    auto preview = std::make_shared<OVRINLivingBroadcastModelzqv>();
    preview->id = 1101;
    preview->title = QStringLiteral("Cached preview");
    preview->status = QStringLiteral("NOTICE");
    // An explicitly empty list of live rooms is what makes the banner turn to the previews. Both
    // caches have to be filled before the page opens, since the checks right after opening look at
    // what it took from them.
    OVRINCacheManager::sharedManager().set(kDiscoverLivesCache, {});
    OVRINCacheManager::sharedManager().set(kDiscoverPreviewsCache, {preview});
    // Answers under /live/ are held back for 1.5 seconds, so the checks below see the cached
    // lists. Without the delay a quick answer could replace them first. The fault has to be in
    // place before the page sends its requests.
    sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/live/*"}});
    OVRINLivingPagerViewControllerzqv* page = openPager();
    // Nothing is live in the cache: the banner shows the cached preview before any answer.
    ASSERT_EQ(page->banner()->datasource().size(), 1);
    // A banner entry is a variant: a broadcast pointer stands for a preview, a list model for a
    // room on air. Its held type therefore tells which of the two the banner shows, and the same
    // check after the load expects the other one.
    EXPECT_TRUE(std::holds_alternative<OVRINLivingBroadcastModelPtr>(page->banner()->datasource().first()));
    EXPECT_EQ(page->notice()->broadcasts().size(), 1);
    sandbox().clearHttpFaults();

    // The wait allows 15 seconds, ten times the delay set above, so requests that were already
    // held back still have time to be answered.
    ASSERT_TRUE(testing_support::spinUntil([page] { return loaded(page); }, 15000));
    EXPECT_FALSE(page->livingList().isEmpty());
    // With rooms live the banner shows them, one card each.
    EXPECT_EQ(page->banner()->datasource().size(), page->livingList().size());
    EXPECT_EQ(page->banner()->cycleView()->pageCount(), page->livingList().size());
    EXPECT_TRUE(std::holds_alternative<OVRINLivingListModelzqv>(page->banner()->datasource().first()));
    // The cast gives null if the current cell is of another class or there is none, and the
    // assertion below stops the test before the card is used.
    auto* card = qobject_cast<OVRINHomeLivingCollectionCellzqv*>(page->banner()->cycleView()->currentCell());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->type(), LivingTagType::LiveNow);
    // Twenty is the page size asked for, checked further down, so this is one full first page and
    // not the whole stock of recordings.
    EXPECT_EQ(page->playbacks().size(), 20);
    EXPECT_EQ(OVRINCacheManager::sharedManager().get(kDiscoverPlaybacksCache).size(), 20) << "the caches hold the new lists";
    EXPECT_EQ(OVRINCacheManager::sharedManager().get(kDiscoverLivesCache).size(), page->livingList().size());
    const QList<QJsonObject> pages = liveRequests(QStringLiteral("/live/playbackList"));
    ASSERT_FALSE(pages.isEmpty());
    // Going through a variant to text makes the comparison hold whether the parameter was recorded
    // as a number or as a string.
    EXPECT_EQ(pages.first().value(QStringLiteral("pageNo")).toVariant().toString(), QStringLiteral("1"));
    EXPECT_EQ(pages.first().value(QStringLiteral("pageSize")).toVariant().toString(), QStringLiteral("20"));
    // The key itself must be absent. A columnId sent with an empty value would fail here too.
    EXPECT_FALSE(pages.first().contains(QStringLiteral("columnId")));
    // The banner shows whole, below the navigation bar laid over the page, with its cover.
    ASSERT_TRUE(testing_support::spinUntil([card] { return !card->imageView()->image().isNull(); }));
    settle();
    const QWidget* bar = nav->navigationBar();
    // Bar and banner have different parents, so both are mapped into the window before their y
    // values are compared. The point at the bar's own height is its lower edge: a bar 44 high
    // placed at y 20 gives 64.
    const int barBottom = bar->mapTo(window.get(), QPoint(0, bar->height())).y();
    EXPECT_GE(page->banner()->mapTo(window.get(), QPoint(0, 0)).y(), barBottom);
    render(QStringLiteral("live_list.png"));
}

TEST_F(LivePager, AFailedLoadCoversThePageUntilARetrySucceeds) {
    // Only the request for the previews fails, while the other lists are answered normally. One
    // failed list is enough to put the whole page into the error state.
    sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/live/columnList"}});
    OVRINLivingPagerViewControllerzqv* page = openPager();
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->netError(); }, 15000));
    OVRINPageLoadViewzqv* overlay = ovrin_attachedPageLoadView(page->view());
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Load_Tip_NetError"))));
    // The other lists did load and are cached, though not shown yet.
    EXPECT_EQ(OVRINCacheManager::sharedManager().get(kDiscoverPlaybacksCache).size(), 20);
    EXPECT_TRUE(page->playback()->playbacks().isEmpty());
    sandbox().clearHttpFaults();
    // The button is looked up by its localized title, so the test does not depend on the language
    // in use. The fault has to be gone before the tap, or the retry would fail the same way.
    QWidget* retry = finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(QStringLiteral("Load_Btn_Retry")));
    ASSERT_TRUE(retry);
    tap(retry);
    // Both conditions are awaited because the error flag alone says nothing about rows: it could
    // be cleared before the list page has been given its recordings.
    ASSERT_TRUE(testing_support::spinUntil([page] { return !page->netError() && !page->playback()->playbacks().isEmpty(); }, 15000));
    EXPECT_FALSE(page->notice()->broadcasts().isEmpty());
}

TEST_F(LivePager, ARefreshOfThePageStartsThePlaybacksPagingAgain) {
    OVRINLivingPagerViewControllerzqv* page = openPager();
    ASSERT_TRUE(testing_support::spinUntil([page] { return loaded(page); }, 15000));
    OVRINLivingListViewControllerzqv* playbacks = page->playback();
    // The list page is driven directly and not by scrolling to it, so its view is made first;
    // loadMore then works on a page that is set up.
    playbacks->loadViewIfNeeded();
    playbacks->loadMore();
    // Two pages of 20 make 40 rows, so index 20 is the first row of page two.
    ASSERT_TRUE(testing_support::spinUntil([playbacks] { return playbacks->playbacks().size() == 40; }));
    EXPECT_EQ(playbacks->pageNo(), 2u);
    // The title is copied now because the refresh below cuts the list back to 20 rows, and index
    // 20 is then gone until the next page arrives.
    const QString firstOfPageTwo = playbacks->playbacks().at(20)->title;

    page->ovrin_request(false);
    ASSERT_TRUE(testing_support::spinUntil([playbacks] { return playbacks->playbacks().size() == 20; }, 15000));
    EXPECT_EQ(playbacks->pageNo(), 1u) << "the page counter starts again with the first page";
    // Emptying the request log makes the first recorded playback request below the one sent by
    // loadMore. Otherwise it would be the page 1 request from opening the page.
    sandbox().control("DELETE", "api/requests");
    playbacks->loadMore();
    ASSERT_TRUE(testing_support::spinUntil([playbacks] { return playbacks->playbacks().size() == 40; }));
    // Reading with value(0) gives an empty object when nothing was recorded, so a missing request
    // shows up as a failed comparison and not as an access outside the list.
    EXPECT_EQ(liveRequests(QStringLiteral("/live/playbackList")).value(0).value(QStringLiteral("pageNo")).toVariant().toString(),
              QStringLiteral("2"));
    // Had the counter stayed at 2 through the refresh, loadMore would ask for page 3, and another
    // recording would stand at index 20.
    EXPECT_EQ(playbacks->playbacks().at(20)->title, firstOfPageTwo) << "no page skipped or doubled";
}

TEST_F(LivePager, SubscribingFromARowOrACardReloadsTheListsAndARowOpensItsRoom) {
    signInTrader();
    // The room is made before the page opens, so the first load already contains it. Its column
    // number, 3, is what the subscription below is sent for: a subscription goes to a column, not
    // to a single room.
    const qint64 notice = newRoom(QStringLiteral("NOTICE"), {{"columnId", 3}, {"title", "Yen preview"}});
    OVRINLivingPagerViewControllerzqv* page = openPager();
    ASSERT_TRUE(testing_support::spinUntil([page] { return loaded(page); }, 15000));
    OVRINLivingListViewControllerzqv* previews = page->notice();
    previews->loadViewIfNeeded();
    previews->view()->resize(390, 600);
    previews->tableView()->reloadData();
    settle();
    // The preview is found by its id because the back end may hold others before it. If it is
    // missing, row stays -1 and the assertion ends the test before the index is used.
    int row = -1;
    for (int i = 0; i < previews->broadcasts().size(); ++i)
        if (previews->broadcasts().at(i)->id == notice)
            row = i;
    ASSERT_GE(row, 0);
    EXPECT_FALSE(previews->broadcasts().at(row)->subscribeFlag);

    sandbox().control("DELETE", "api/requests");
    previews->ovrin_subscribeRequestWithId(3, true);
    // The size is tested before the row is read, since the list is replaced while this waits and
    // at() must not be given an index beyond its end.
    ASSERT_TRUE(testing_support::spinUntil([previews, row] {
        return previews->broadcasts().size() > row && previews->broadcasts().at(row)->subscribeFlag;
    }));
    EXPECT_EQ(liveRequests(QStringLiteral("/live/orderColumn")).size(), 1);
    EXPECT_EQ(liveRequests(QStringLiteral("/live/columnList")).size(), 1) << "the page reloads from page 1";

    // A card's subscription tells both list pages.
    page->playback()->loadViewIfNeeded();
    OVRINHomeLivingCollectionCellzqv card;
    // The card gets a copy, so changing the flag and the column here leaves the list page's own
    // record alone. Column 2 is used because column 3 has just been subscribed to.
    auto preview = std::make_shared<OVRINLivingBroadcastModelzqv>(*previews->broadcasts().at(row));
    preview->subscribeFlag = false;
    preview->columnId = 2;
    card.setBroadcastModel(preview);
    settle();
    EXPECT_FALSE(card.subscribeButton()->isHidden());
    sandbox().control("DELETE", "api/requests");
    card.ovrin_subscribeAction();
    ASSERT_TRUE(testing_support::spinUntil([&card] { return card.subscribeButton()->isHidden(); }));
    // The card writes the new state into the model it was given, which the test sees through the
    // shared pointer.
    EXPECT_TRUE(preview->subscribeFlag);
    // The card stands alone and is not part of the pager, so one new request for either list shows
    // that the news of the subscription reached both pages by itself.
    ASSERT_TRUE(testing_support::spinUntil([] {
        return liveRequests(QStringLiteral("/live/columnList")).size() == 1
               && liveRequests(QStringLiteral("/live/playbackList")).size() == 1;
    }));

    // Each subscription left its tip on the page; closed, a preview's row opens the
    // real-time room.
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Living_Subscribe_Tip"))));
    // A tap closes one tip, and the loop ends early when no button is left. The limit of three
    // keeps a tip that refuses to close from holding the test forever.
    for (int closed = 0; closed < 3; ++closed) {
        QWidget* ok = finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(QStringLiteral("Btn_IKnow")));
        if (!ok)
            break;
        tap(ok);
    }
    EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("Living_Subscribe_Tip"))));
    // The index found before the reloads is used again, so this relies on the preview keeping its
    // place. The check of the record id below would catch another room being opened.
    previews->didSelectRow(*previews->tableView(), platform::IndexPath(0, row));
    settle();
    auto* roomPage = qobject_cast<OVRINLiveViewController*>(nav->topViewController());
    ASSERT_TRUE(roomPage);
    EXPECT_EQ(roomPage->recordId(), QString::number(notice));
}

TEST_F(LivePager, RowsShowTheirStyleAndSwitchCleanlyWhenReused) {
    OVRINLivingListCellzqv* cell = OVRINBaseTableViewCellzqv::make<OVRINLivingListCellzqv>();
    cell->resize(390, 100);
    auto preview = std::make_shared<OVRINLivingBroadcastModelzqv>();
    preview->title = QStringLiteral("Fed week preview");
    preview->subscribeNumber = 12;
    // The start time travels as text holding milliseconds since the epoch. It is built from local
    // time, so the label reads 09:05 in whatever time zone the test runs.
    preview->liveTime = QString::number(QDateTime(QDate(2026, 3, 1), QTime(9, 5)).toMSecsSinceEpoch());
    cell->setBroadcast(preview);
    EXPECT_FALSE(cell->subscribeButton()->isHidden());
    EXPECT_FALSE(cell->timeLabel()->isHidden());
    EXPECT_EQ(cell->timeLabel()->text(), QStringLiteral("09:05, 1st Mar starts"));
    EXPECT_EQ(cell->peopleLabel()->text(), QStringLiteral("| 12 people"));
    EXPECT_EQ(cell->tagButton()->currentTitle(), QStringLiteral(" Upcoming "));
    cell->layoutIfNeeded();
    EXPECT_LE(QFontMetricsF(cell->tagButton()->font()).horizontalAdvance(cell->tagButton()->currentTitle()),
              cell->tagButton()->width())
        << "the tag's text shrinks to fit";
    QList<bool> subscribes;
    cell->subscirbeBlock = [&subscribes](bool flag) { subscribes.append(flag); };
    cell->subscribeButton()->sendActions(platform::ControlEvent::TouchUpInside);
    // Comparing with a list of one entry checks two things: a press on a row not yet subscribed to
    // hands over true, and the block runs once.
    EXPECT_EQ(subscribes, QList<bool>{true});

    auto playback = std::make_shared<OVRINLivingPlaybackModelzqv>();
    playback->title = QStringLiteral("Market wrap");
    playback->pageviews = 301;
    cell->setPlayback(playback);
    EXPECT_TRUE(cell->subscribeButton()->isHidden());
    EXPECT_TRUE(cell->timeLabel()->isHidden());
    // A cell holds one kind of record at a time: setting a playback lets go of the broadcast, and
    // setting the broadcast again lets go of the playback.
    EXPECT_FALSE(cell->broadcast());
    EXPECT_EQ(cell->peopleLabel()->text(), QStringLiteral("| 301 people"));
    cell->setBroadcast(preview);
    EXPECT_FALSE(cell->subscribeButton()->isHidden());
    EXPECT_FALSE(cell->playback());
    delete cell;
}

// A row or a banner card reused for a record without a cover (a broadcast just off air,
// before its recording has one) shows no picture, not the cover of the record it showed
// before.
TEST_F(LivePager, ARowOrCardReusedForARecordWithoutACoverShowsNoOtherRecordsCover) {
    const QString gold = sandbox().httpUrl(QStringLiteral("/images/live/cover-gold.png")).toString();
    OVRINLivingListCellzqv* row = OVRINBaseTableViewCellzqv::make<OVRINLivingListCellzqv>();
    row->resize(390, 100);
    OVRINHomeLivingCollectionCellzqv card;
    auto broadcast = [](const QString& cover) {
        auto model = std::make_shared<OVRINLivingBroadcastModelzqv>();
        model->title = QStringLiteral("Fed week preview");
        model->coverImage = cover;
        return model;
    };
    auto playback = [](const QString& cover) {
        auto model = std::make_shared<OVRINLivingPlaybackModelzqv>();
        model->title = QStringLiteral("Gold at the open");
        model->coverImage = cover;
        return model;
    };
    auto liveNow = [](const QString& cover) {
        OVRINLivingListModelzqv model;
        model.title = QStringLiteral("Gold at the open");
        model.coverImage = cover;
        return model;
    };
    struct Case {
        const char* name;
        platform::ImageView* cover;
        std::function<void(const QString&)> fill;
    };
    // Two cases share the row and two share the card. Each case ends by filling in an empty cover,
    // so the picture awaited in the next one cannot be left over from the case before.
    const QList<Case> cases = {
        {"row, recording", row->coverImageView(), [&](const QString& c) { row->setPlayback(playback(c)); }},
        {"row, preview", row->coverImageView(), [&](const QString& c) { row->setBroadcast(broadcast(c)); }},
        {"card, on air", card.imageView(), [&](const QString& c) { card.setModel(liveNow(c)); }},
        {"card, preview", card.imageView(), [&](const QString& c) { card.setBroadcastModel(broadcast(c)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill(gold);
        ASSERT_TRUE(testing_support::spinUntil([&] { return !c.cover->image().isNull(); })) << "the cover never showed";
        c.fill(QString());
        // Pending work gets its turn before the check, so a picture put in place slightly late
        // would be noticed as well.
        settle();
        EXPECT_TRUE(c.cover->image().isNull()) << "the cover of the record before stays";
    }
    delete row;
}

// In every language the app offers, the banner card's "live" tag and a row's start time fit
// their fixed places whole ("EN VIVO", "... empieza" were cut), drawn smaller where needed.
TEST_F(LivePager, TheCardsTagAndTheRowsStartTimeFitInEveryLanguage) {
    OVRINLocalizedzqv& localized = OVRINLocalizedzqv::sharedInstance();
    const QString before = localized.currentLanguage();
    OVRINLivingListCellzqv* row = OVRINBaseTableViewCellzqv::make<OVRINLivingListCellzqv>();
    row->resize(390, 100);
    OVRINHomeLivingCollectionCellzqv card;
    card.resize(345, 180);
    auto preview = std::make_shared<OVRINLivingBroadcastModelzqv>();
    preview->title = QStringLiteral("Fed week preview");
    preview->liveTime = QString::number(QDateTime(QDate(2026, 12, 29), QTime(17, 14)).toMSecsSinceEpoch());
    OVRINLivingListModelzqv onAir;
    onAir.title = QStringLiteral("Gold before the jobs report");
    for (const QVariantMap& language : OVRINLocalizedzqv::languages()) {
        const QString code = language.value(QStringLiteral("code")).toString();
        SCOPED_TRACE(code.toStdString());
        localized.setLanguage(code);
        // Row and card are filled again after the language changes, so that their texts are made
        // in the language under test.
        row->setBroadcast(preview);
        row->layoutIfNeeded();
        card.setModel(onAir);
        settle();
        card.layoutIfNeeded();
        // An empty label is never cut off, so the text is checked first; otherwise the next check
        // would pass without showing anything.
        EXPECT_FALSE(card.tagLabel()->text().isEmpty());
        EXPECT_FALSE(card.tagLabel()->isTruncated()) << card.tagLabel()->text().toStdString();
        EXPECT_FALSE(row->timeLabel()->isTruncated()) << row->timeLabel()->text().toStdString();
    }
    // The language belongs to a shared instance and would carry over into later tests. The loop
    // uses only EXPECT checks, which go on after a failure, so this line is still reached.
    localized.setLanguage(before);
    delete row;
}
