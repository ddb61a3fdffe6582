// The live-state base: one read out at a time and one more after an ask while it is out, the
// answers an emptied or newer-asked state does not take, the status (live, stale while the
// link is down and until read after the app came back, failed with what was held kept), and
// the keyed list's ended objects.

#include "foundation/livestate/LiveLink.h"
#include "foundation/livestate/LiveList.h"
#include "foundation/livestate/LivePagedList.h"
#include "foundation/livestate/LiveValue.h"
#include "platform/core/AppState.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A server the test answers by hand: each read the state sends waits in `out`.
struct HandServer {
    // Oldest read first. A read stays here until a test answers it, which is how the tests hold an
    // answer back while something else happens.
    QList<LiveRead> out;
    // The queue must not be empty, so a read has to be out before this or answer() is called.
    LiveRead take() { return out.takeFirst(); }
};

// The id is the key the lists hold a row by; the status lets a test see that a row with the same
// id was replaced.
struct Order {
    QString id;
    QString status;
};

struct LiveStateTest : ::testing::Test {
    // Declared before the value, whose reader appends to it: members are built in this order and
    // destroyed in reverse, so the queue outlives the state that writes to it.
    HandServer server;
    LiveValue<QString> value{[this](LiveRead read) { server.out.append(read); }};

    // Answers the oldest read with the text, as the state's reader would.
    void answer(const QString& text, bool ok = true) {
        // The text is set only if the read is still wanted, and before finish(), so waiters called
        // from there find the new value. finish() is called in either case: it also lets the state
        // send the read that an ask made meanwhile calls for.
        const LiveRead read = server.take();
        if (ok && read.wanted())
            value.set(text);
        read.finish(ok);
    }
};

TEST_F(LiveStateTest, AnAskThatIsNoChangeJoinsTheReadOut) {
    QList<bool> done;
    value.refresh(RefreshCause::ServerMessage, [&](bool ok) { done.append(ok); });
    // These four causes report no change of the data, so each joins the read that is out. With the
    // first ask that makes five waiters, hence five results from one answer.
    for (RefreshCause cause : {RefreshCause::Shown, RefreshCause::ReturnToFront, RefreshCause::Reconnect, RefreshCause::Rhythm})
        value.refresh(cause, [&](bool ok) { done.append(ok); });
    ASSERT_EQ(server.out.size(), 1);
    EXPECT_TRUE(server.out.first().wanted()) << "the read out is new enough for a screen or the return to the front";
    answer(QStringLiteral("read"));
    EXPECT_EQ(done, QList<bool>({true, true, true, true, true}));
    EXPECT_TRUE(server.out.isEmpty());
}

TEST_F(LiveStateTest, AnAskForAChangeWhileAReadIsOutSendsOneMoreAfterItAndItsWaitersGetTheNewerAnswer) {
    QList<bool> done;
    value.refresh(RefreshCause::Shown, [&](bool ok) { done.append(ok); });
    value.refresh(RefreshCause::ServerMessage, [&](bool ok) { done.append(ok); });
    // A second change while the read is out. Both changes together lead to one more read, not two,
    // and this ask brings no waiter, so two results are expected at the end.
    value.refresh(RefreshCause::OwnAction);
    ASSERT_EQ(server.out.size(), 1) << "one read out at a time";
    EXPECT_FALSE(server.out.first().wanted()) << "asked again after it left: its answer may be older";

    answer(QStringLiteral("before the change"));
    EXPECT_TRUE(value.value().isEmpty()) << "an answer older than the last ask is not taken";
    // Even the waiter of the first ask is not told yet; it gets its result with the newer answer.
    EXPECT_TRUE(done.isEmpty());
    ASSERT_EQ(server.out.size(), 1) << "one more read follows";
    EXPECT_TRUE(server.out.first().wanted());

    answer(QStringLiteral("after the change"));
    EXPECT_EQ(value.value(), QStringLiteral("after the change"));
    EXPECT_EQ(done, QList<bool>({true, true}));
    EXPECT_EQ(value.status(), LiveStatus::Live);
    EXPECT_TRUE(server.out.isEmpty());
}

TEST_F(LiveStateTest, AFailedReadKeepsWhatWasHeldAndSaysFailedUntilAReadSucceeds) {
    value.refresh(RefreshCause::Shown);
    answer(QStringLiteral("first"));
    // Taken after the first good read, as the mark that a failed read must leave alone and the
    // next good one must pass.
    const quint64 revision = value.revision();
    QSignalSpy statuses(&value, &LiveState::statusChanged);

    bool failed = true;
    value.refresh(RefreshCause::Shown, [&](bool ok) { failed = !ok; });
    // With ok false the helper sets nothing, so the empty text never reaches the value.
    answer(QString(), false);
    EXPECT_TRUE(failed);
    EXPECT_EQ(value.value(), QStringLiteral("first"));
    EXPECT_EQ(value.revision(), revision);
    EXPECT_EQ(value.status(), LiveStatus::Failed);

    value.refresh(RefreshCause::Shown);
    answer(QStringLiteral("second"));
    EXPECT_EQ(value.status(), LiveStatus::Live);
    EXPECT_GT(value.revision(), revision);
    // Two signals for two reads: one for the failure and one for the recovery. Sending a read does
    // not report a status of its own.
    ASSERT_EQ(statuses.size(), 2);
    EXPECT_EQ(statuses.at(0).at(0).value<LiveStatus>(), LiveStatus::Failed);
    EXPECT_EQ(statuses.at(1).at(0).value<LiveStatus>(), LiveStatus::Live);
}

TEST_F(LiveStateTest, AnEmptiedStateTakesNoAnswerOfAReadSentBeforeAndFailsItsWaiters) {
    value.refresh(RefreshCause::Shown);
    answer(QStringLiteral("the first user's"));
    // Starts as true, so the false expected below can only come from the callback.
    bool waited = true;
    value.refresh(RefreshCause::ServerMessage, [&](bool ok) { waited = ok; });
    QSignalSpy changed(&value, &LiveState::changed);

    // The waiter is failed during this call, although the read itself is still in the server's
    // queue and is answered further down.
    value.clear();
    EXPECT_FALSE(waited);
    EXPECT_TRUE(value.value().isEmpty());
    EXPECT_FALSE(value.isKnown());
    EXPECT_EQ(value.status(), LiveStatus::Stale);
    EXPECT_EQ(changed.size(), 1);

    // The read is no longer wanted, so the helper does not set the text. Unlike a read overtaken
    // by a newer ask, it is followed by no other.
    answer(QStringLiteral("the first user's, late"));
    EXPECT_TRUE(value.value().isEmpty());
    EXPECT_TRUE(server.out.isEmpty()) << "nobody asked since it was emptied";
    EXPECT_EQ(value.status(), LiveStatus::Stale);
}

TEST_F(LiveStateTest, WhileItsLinkIsDownAStateIsStaleAndItIsReadAgainWhenTheLinkIsBack) {
    LiveLink link;
    // The link is already up when the value begins to follow it, so the first read comes from the
    // ask below and not from the link.
    link.setUp(true);
    value.followLink(link);
    value.refresh(RefreshCause::Shown);
    answer(QStringLiteral("read"));
    EXPECT_EQ(value.status(), LiveStatus::Live);

    // Losing the link changes only the status. The read waits for the link to come back.
    link.setUp(false);
    EXPECT_EQ(value.status(), LiveStatus::Stale);
    EXPECT_TRUE(server.out.isEmpty());

    link.setUp(true);
    ASSERT_EQ(server.out.size(), 1) << "messages sent while it was down are lost: read again";
    EXPECT_EQ(value.status(), LiveStatus::Stale) << "stale until the read answers";
    answer(QStringLiteral("read again"));
    EXPECT_EQ(value.status(), LiveStatus::Live);

    // A read that answers while the link is down leaves it stale.
    value.refresh(RefreshCause::OwnAction);
    // The read was sent while the link was up and is answered after it went down. Its text is
    // taken, but the state cannot be live without the link that brings the news of changes.
    link.setUp(false);
    answer(QStringLiteral("read with the link down"));
    EXPECT_EQ(value.value(), QStringLiteral("read with the link down"));
    EXPECT_EQ(value.status(), LiveStatus::Stale);
}

TEST_F(LiveStateTest, TheAppBackInFrontAReconnectAndAServerMessageReadOnlyTheStatesEverAskedFor) {
    LiveLink link;
    value.followLink(link);
    // Feeds the same queue as the value, so one look at the queue shows whether either of the two
    // states sent a read.
    LiveValue<QString> unasked{[this](LiveRead read) { server.out.append(read); }};
    unasked.followLink(link);
    link.setUp(true);
    EXPECT_TRUE(server.out.isEmpty()) << "nothing was asked for";

    value.refresh(RefreshCause::Shown);
    answer(QStringLiteral("read"));
    // Leaving the front and coming back is played with these two calls on the shared app state,
    // which ends up active again. The single read that follows belongs to the state that was asked
    // for before.
    platform::AppState::shared().resignActive();
    platform::AppState::shared().becomeActive();
    ASSERT_EQ(server.out.size(), 1);
    EXPECT_EQ(value.status(), LiveStatus::Stale) << "not read since the app came back";
    answer(QStringLiteral("read on return"));
    EXPECT_EQ(value.status(), LiveStatus::Live);
    EXPECT_EQ(unasked.status(), LiveStatus::Stale);
    EXPECT_FALSE(unasked.isKnown());

    unasked.serverChanged();
    EXPECT_TRUE(server.out.isEmpty()) << "nothing shows it: the first screen that does reads it";
    value.serverChanged();
    ASSERT_EQ(server.out.size(), 1);
    answer(QStringLiteral("read on the message"));
    EXPECT_EQ(value.value(), QStringLiteral("read on the message"));
}

TEST_F(LiveStateTest, AReaderWithNothingToReadMayFinishAtOnce) {
    // This reader finishes inside refresh(), before that call returns, so the state has to cope
    // with an answer while it is still sending. No value is set either: the live status comes from
    // the successful finish alone.
    LiveValue<int> none{[&](LiveRead read) { read.finish(true); }};
    bool done = false;
    none.refresh(RefreshCause::Shown, [&](bool ok) { done = ok; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(none.isReading());
    EXPECT_EQ(none.status(), LiveStatus::Live);
}

TEST_F(LiveStateTest, AKeyedListEndsTheObjectsThatLeaveIt) {
    // The first function gives a row's key. The reader has nothing to fetch, as this test fills
    // the list by hand.
    LiveList<Order> orders{[](const Order& order) { return order.id; }, [](LiveRead read) { read.finish(true); }};
    QSignalSpy ended(&orders, &LiveState::ended);
    orders.replace({{"1", "open"}, {"2", "open"}, {"3", "open"}});
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_TRUE(orders.holds(QStringLiteral("2")));

    // Compared by key with the rows held before, 2 is missing and ends. 1 is still there with
    // another status, which is a change and not an end.
    orders.replace({{"3", "open"}, {"1", "filled"}});
    ASSERT_EQ(ended.size(), 1);
    // Taking the signal out empties the spy, so the checks further down count from zero.
    EXPECT_EQ(ended.takeFirst().at(0).toString(), QStringLiteral("2"));
    EXPECT_EQ(orders.find(QStringLiteral("1")).status, QStringLiteral("filled"));
    EXPECT_EQ(orders.items().first().id, QStringLiteral("3")) << "the server's order";

    // A row whose key is held is replaced where it stands, so 1 stays at index 1. The unknown 4 is
    // added, which makes three rows.
    orders.put({"1", "closed"});
    orders.put({"4", "open"});
    EXPECT_EQ(orders.items().size(), 3);
    EXPECT_EQ(orders.items().at(1).status, QStringLiteral("closed"));
    EXPECT_TRUE(ended.isEmpty());

    EXPECT_TRUE(orders.remove(QStringLiteral("3")));
    // The second removal finds nothing, so it returns false and must not report the end again: one
    // signal for both calls.
    EXPECT_FALSE(orders.remove(QStringLiteral("3")));
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.takeFirst().at(0).toString(), QStringLiteral("3"));
    EXPECT_FALSE(orders.holds(QStringLiteral("3")));
}

TEST_F(LiveStateTest, APagedListReadsItsFirstPageAndAddsTheNextAndALatePageAfterANewFirstOneIsNotTaken) {
    // Keeps an ask's page number with the function that answers it, so the test can answer asks
    // late and out of order.
    struct Ask {
        unsigned page;
        LivePagedList<Order>::PageAnswer answer;
    };
    QList<Ask> asked;
    // Built with a key and a page size of 2 but no cursor functions, so the pages are asked for by
    // number and both cursor fields stay 0.
    LivePagedList<Order> orders{[](const Order& order) { return order.id; }, 2,
                                [&](const LivePagedList<Order>::PageAsk& ask, LivePagedList<Order>::PageAnswer answer) {
                                    EXPECT_EQ(ask.size, 2u);
                                    EXPECT_EQ(ask.after, 0);
                                    EXPECT_EQ(ask.before, 0);
                                    asked.append({ask.number, std::move(answer)});
                                }};
    EXPECT_FALSE(orders.byCursor());
    orders.refresh(RefreshCause::Shown);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().page, 1u);
    // The answer carries whether the read succeeded, the rows, and whether more pages follow.
    asked.takeFirst().answer(true, {{"9", "new"}, {"8", "new"}}, true);
    EXPECT_EQ(orders.items().size(), 2);
    EXPECT_TRUE(orders.hasMore());

    bool added = false;
    orders.readMore([&](bool ok) { added = ok; });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().page, 2u);
    // The list moved on meanwhile: page 2 repeats the last row of page 1.
    asked.takeFirst().answer(true, {{"8", "new"}, {"7", "old"}}, false);
    EXPECT_TRUE(added);
    // Two pages of two rows bring 9, 8, 8 and 7. The list keeps 9, 8 and 7.
    ASSERT_EQ(orders.items().size(), 3) << "a row two pages bring is held once";
    EXPECT_EQ(orders.items().last().id, QStringLiteral("7"));
    EXPECT_FALSE(orders.hasMore());
    EXPECT_EQ(orders.pages(), 2u);

    // Page 2 asked, then the first page again (a pull) before page 2 answers: it is not taken.
    orders.refresh(RefreshCause::OwnAction);
    // The new first page says that more follows, which the last answer had denied, so page 2 can
    // be asked for once more.
    asked.takeFirst().answer(true, {{"9", "new"}, {"8", "new"}}, true);
    orders.readMore([&](bool ok) { added = ok; });
    orders.refresh(RefreshCause::OwnAction);
    ASSERT_EQ(asked.size(), 2);
    // Page 2 was asked for first and is first in the queue. Its answer is put aside so that the
    // newer first page can be answered before it.
    const LivePagedList<Order>::PageAnswer late = asked.takeFirst().answer;
    asked.takeFirst().answer(true, {{"10", "newest"}, {"9", "new"}}, true);
    late(true, {{"8", "new"}, {"7", "old"}}, false);
    // The variable still held true from the earlier page 2, so the false comes from this second
    // one.
    EXPECT_FALSE(added);
    EXPECT_EQ(orders.items().size(), 2);
    EXPECT_EQ(orders.items().first().id, QStringLiteral("10"));
    EXPECT_TRUE(orders.hasMore());
    // The five are the first page, page 2, the first page twice more and the late page 2. An
    // answer that is not taken still counts as answered.
    EXPECT_EQ(orders.pagesAnswered(), 5);
}

// A server's list in the order of its rows' ids, whose rows change in place: each change
// gives the row the next sequence. It answers the asks as the app's lists are asked.
struct SequencedRows {
    // The id fixes a row's place in the list and never changes; the sequence tells when the row
    // was last touched.
    struct Row {
        qint64 id = 0;
        qint64 sequence = 0;
        QString status;
    };
    QList<Row> rows; // oldest first
    // The last sequence given out, shared by all rows, so no two changes have the same one.
    qint64 sequence = 0;
    QList<LivePagedList<Row>::PageAsk> asks;

    // Ids run from 1 without gaps, which change() relies on to find a row at index id - 1. Rows
    // may therefore be added but not removed.
    void add(const QString& status) {
        ++sequence;
        rows.append({qint64(rows.size() + 1), sequence, status});
    }
    void change(qint64 id, const QString& status) {
        rows[id - 1].status = status;
        rows[id - 1].sequence = ++sequence;
    }
    // Answers at once and in one of two ways. With a sequence in after, it gives the rows changed
    // since; otherwise it gives the rows below before, newest first, where 0 means from the top.
    void answer(const LivePagedList<Row>::PageAsk& ask, const LivePagedList<Row>::PageAnswer& answer) {
        asks.append(ask);
        QList<Row> chosen;
        if (ask.after > 0) {
            QList<Row> changed;
            for (const Row& row : rows)
                if (row.sequence > ask.after)
                    changed.append(row);
            // The order of change matters because the page is cut to size next. The asker goes on
            // from the last sequence it got, so a page cut in order of id could skip changes.
            std::sort(changed.begin(), changed.end(), [](const Row& a, const Row& b) { return a.sequence < b.sequence; });
            chosen = changed.mid(0, ask.size);
            answer(true, chosen, changed.size() > qsizetype(ask.size));
            return;
        }
        QList<Row> below;
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            if (ask.before == 0 || it->id < ask.before)
                below.append(*it);
        // With ids 1 to 5, a size of 2 and before at 4, the rows below are 3, 2 and 1: the answer
        // is 3 and 2, and more follows.
        answer(true, below.mid(0, ask.size), below.size() > qsizetype(ask.size));
    }
};

TEST_F(LiveStateTest, AListByCursorCatchesUpAfterTheLastSequenceItReadAndPagesDownBeforeItsOldestRow) {
    using Row = SequencedRows::Row;
    SequencedRows server;
    // The five rows get equal ids and sequences, 1 to 5.
    for (int i = 0; i < 5; ++i)
        server.add(QStringLiteral("WAIT"));
    // The functions give the key, the cursor for paging down and the sequence for catching up,
    // followed by the page size of 2. The server answers inside each ask, so each refresh or page
    // below is complete when its call returns.
    LivePagedList<Row> list{[](const Row& row) { return QString::number(row.id); }, [](const Row& row) { return row.id; },
                            [](const Row& row) { return row.sequence; }, 2,
                            [&](const LivePagedList<Row>::PageAsk& ask, LivePagedList<Row>::PageAnswer answer) {
                                server.answer(ask, answer);
                            }};
    const auto ids = [&] {
        QList<qint64> out;
        for (const Row& row : list.items())
            out.append(row.id);
        return out;
    };
    EXPECT_TRUE(list.byCursor());
    list.refresh(RefreshCause::Shown);
    EXPECT_EQ(ids(), (QList<qint64>{5, 4}));
    EXPECT_TRUE(list.hasMore());
    list.readMore();
    EXPECT_EQ(server.asks.last().before, 4);
    EXPECT_EQ(ids(), (QList<qint64>{5, 4, 3, 2}));

    // Meanwhile: three new rows, a held row paid, a row below the pages read changed. The
    // catch-up asks after the newest page's sequence, page after page.
    server.add(QStringLiteral("WAIT"));
    server.add(QStringLiteral("WAIT"));
    // The sequences are now 6 and 7 for the first two new rows, 8 for row 4, 9 for row 1 and 10
    // for the last new row. In pages of two, a list going on from each page's last sequence asks
    // after 5, 7 and 9.
    server.change(4, QStringLiteral("PAID"));
    server.change(1, QStringLiteral("FAILED"));
    server.add(QStringLiteral("WAIT"));
    server.asks.clear();
    list.refresh(RefreshCause::ServerMessage);
    ASSERT_GE(server.asks.size(), 2);
    EXPECT_EQ(server.asks.first().after, 5) << "after the last sequence the newest page gave";
    // Row 1 lies below the oldest row held, which is 2. Paging down starts from that oldest row,
    // so taking in a row from further below would move the start past rows not yet read.
    EXPECT_EQ(ids(), (QList<qint64>{8, 7, 6, 5, 4, 3, 2})) << "row 1 is left to the page below";
    EXPECT_EQ(list.find(QStringLiteral("4")).status, QStringLiteral("PAID"));

    // Nothing since: one ask, nothing moves.
    server.asks.clear();
    const quint64 revision = list.revision();
    list.refresh(RefreshCause::ReturnToFront);
    ASSERT_EQ(server.asks.size(), 1);
    // The mark stands at 10, past the 9 of row 1, although that row was not taken into the list.
    EXPECT_EQ(server.asks.first().after, server.sequence);
    EXPECT_EQ(ids().size(), 7);
    EXPECT_GT(list.revision(), revision) << "read: the screens hear it";

    // The page below brings row 1 as the server has it now.
    list.readMore();
    // Only row 1 is left below 2, less than a full page, so nothing more follows.
    EXPECT_EQ(server.asks.last().before, 2);
    EXPECT_EQ(ids().last(), 1);
    EXPECT_EQ(list.items().last().status, QStringLiteral("FAILED"));
    EXPECT_FALSE(list.hasMore());

    // A later change of a row read from below is caught up too.
    server.change(2, QStringLiteral("PAID"));
    // This change has sequence 11. Reading row 1 from below, with its older 9, must not have moved
    // the mark back from 10.
    list.refresh(RefreshCause::ServerMessage);
    EXPECT_EQ(list.find(QStringLiteral("2")).status, QStringLiteral("PAID"));

    // Emptied: the newest page again.
    list.clear();
    server.asks.clear();
    // Emptying has to forget the mark as well: an ask after the last sequence would bring no rows
    // at all. With both fields at 0 the server gives its newest page, 8 and 7.
    list.refresh(RefreshCause::Shown);
    EXPECT_EQ(server.asks.first().after, 0);
    EXPECT_EQ(server.asks.first().before, 0);
    EXPECT_EQ(ids(), (QList<qint64>{8, 7}));
}

} // namespace
