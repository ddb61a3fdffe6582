#pragma once

// Checks of a paged list screen against the local back end, driven as a user drives it
// (the end of the list reached by scrolling, the list pulled down), for lists whose back
// end holds more than one page: a page 2 that answers after the list was pulled down
// again is not shown, and a page 2 that failed is asked for again when the list is
// scrolled to its end once more.

#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/TableView.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"
#include "ui/list/UIScrollView+QZRRefresh.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace listpaging {

// One list on screen: where its pages are asked for and what it shows.
struct ShownList {
    // The path of the list's request and the parameter naming the page ("pageNo", "pageNum").
    QString path;
    QString pageParam;
    std::function<platform::TableView*()> table;
    // The rows shown, each by a text that tells it from the others.
    std::function<QStringList()> rows;
};

inline constexpr int kPageSize = 20;

// The pages the app asked for on the list's path since the back end's log was last cleared.
inline QStringList pagesAsked(const testing_support::SandboxFixture& sandbox, const ShownList& list) {
    QStringList pages;
    for (const QJsonValue& request : sandbox.control("GET", "api/requests").toArray()) {
        const QJsonObject sent = request.toObject();
        if (sent.value(QStringLiteral("path")).toString() == list.path)
            pages.append(sent.value(QStringLiteral("params")).toObject().value(list.pageParam).toVariant().toString());
    }
    return pages;
}

inline void clearRequestLog(const testing_support::SandboxFixture& sandbox) { sandbox.control("DELETE", "api/requests"); }

// Scrolls from the top to the end of the list, as a user reaching its last row: rows laid
// out on the way may make the list longer than it was estimated, so on until it ends.
inline void scrollToEnd(platform::TableView* table) {
    table->setContentOffset(QPointF(0, 0));
    table->layoutIfNeeded();
    double reached = -1;
    for (int flick = 0; flick < 10 && table->contentOffset().y() != reached; ++flick) {
        reached = table->contentOffset().y();
        table->setContentOffset(QPointF(0, table->contentSize().height() - table->height() + 1));
        table->layoutIfNeeded();
    }
}

// Until the back end has used up the fault added last (a refused request leaves no entry
// in its log).
inline bool faultTaken(const testing_support::SandboxFixture& sandbox) {
    return testing_support::spinUntil([&] { return sandbox.control("GET", "faults").toArray().isEmpty(); }, 10000);
}

// What the end-of-list footer had to go on, for a failure's message.
inline std::string footerState(platform::TableView* table) {
    const platform::RefreshFooter* footer = platform::RefreshFooter::of(table);
    return QStringLiteral("footer state %1, content height %2, list height %3, offset %4")
        .arg(footer ? int(footer->state()) : -1)
        .arg(table->contentSize().height())
        .arg(table->height())
        .arg(table->contentOffset().y())
        .toStdString();
}

// Until every answer on its way has come in.
inline bool answersIn() { return testing_support::answersIn(20000); }

// The list shows its first page and the back end holds more.
inline void expectFirstPage(const ShownList& list) {
    ASSERT_TRUE(testing_support::spinUntil([&] { return list.rows().size() == kPageSize; }, 20000))
        << "rows shown: " << list.rows().size();
    ASSERT_TRUE(answersIn());
}

// After the end of the list was reached: page 2 was asked for first, no page twice, and
// the rows follow the first page, each once.
inline void expectFollowingPages(const testing_support::SandboxFixture& sandbox, const ShownList& list,
                                 const QStringList& firstPage) {
    ASSERT_TRUE(testing_support::spinUntil([&] { return list.rows().size() > kPageSize; }, 20000))
        << footerState(list.table());
    ASSERT_TRUE(answersIn());
    QStringList pages = pagesAsked(sandbox, list);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages.first(), "2") << pages.join(',').toStdString();
    EXPECT_EQ(pages.removeDuplicates(), 0) << "a page asked for twice: " << pagesAsked(sandbox, list).join(',').toStdString();
    QStringList rows = list.rows();
    EXPECT_EQ(rows.mid(0, kPageSize), firstPage);
    EXPECT_EQ(rows.removeDuplicates(), 0) << "a row shown twice";
}

inline void lateSecondPageIsNotShown(const testing_support::SandboxFixture& sandbox, const ShownList& list) {
    expectFirstPage(list);
    const QStringList firstPage = list.rows();
    clearRequestLog(sandbox);
    ASSERT_TRUE(sandbox.addHttpFault({{"action", "delay"}, {"path", list.path}, {"delayMs", 1500}, {"count", 1}}));
    scrollToEnd(list.table());
    ASSERT_TRUE(testing_support::spinUntil([&] { return pagesAsked(sandbox, list) == QStringList{"2"}; }, 10000))
        << pagesAsked(sandbox, list).join(',').toStdString() << "; " << footerState(list.table());
    // Before page 2 comes, the list is pulled down: page 1 again, answered at once.
    ovrin_startPullDownRefresh(list.table());
    ASSERT_TRUE(testing_support::spinUntil([&] { return pagesAsked(sandbox, list) == QStringList({"2", "1"}); }, 10000))
        << pagesAsked(sandbox, list).join(',').toStdString();
    ASSERT_TRUE(answersIn());
    EXPECT_EQ(list.rows(), firstPage) << "the late page 2 is not shown after the new page 1";

    // The end of the list asks for page 2 and shows it after page 1.
    clearRequestLog(sandbox);
    scrollToEnd(list.table());
    expectFollowingPages(sandbox, list, firstPage);
}

inline void failedSecondPageIsAskedAgain(const testing_support::SandboxFixture& sandbox, const ShownList& list) {
    expectFirstPage(list);
    const QStringList firstPage = list.rows();
    clearRequestLog(sandbox);
    ASSERT_TRUE(sandbox.addHttpFault({{"action", "status"}, {"status", 500}, {"path", list.path}, {"count", 1}}));
    scrollToEnd(list.table());
    ASSERT_TRUE(faultTaken(sandbox)) << "the end of the list asks for page 2; " << footerState(list.table()) << "; "
                                     << QJsonDocument(sandbox.control("GET", "faults").toArray()).toJson().toStdString();
    ASSERT_TRUE(answersIn());
    EXPECT_EQ(list.rows(), firstPage) << "a failed page leaves the rows";

    clearRequestLog(sandbox);
    scrollToEnd(list.table());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !pagesAsked(sandbox, list).isEmpty(); }, 10000))
        << "reaching the end again asks for the failed page; " << footerState(list.table());
    expectFollowingPages(sandbox, list, firstPage);
}

} // namespace listpaging
