#pragma once

// The two lists of the trade history, bound to the current account's history
// (AccountHistory): the closed deals (newest first; unread marks on deals a stop closed that
// the user has not seen; a pull marks everything listed as seen) and the fund flow. Each is
// read again when it appears or is pulled and follows the server's changes (a close anywhere,
// money moved) as they come, 20 rows a page.

#include "trade/screens/history/HistoryPagedList.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"

class OVRINClosePositionViewControllerzqv : public HistoryPagedList {
    Q_OBJECT
public:
    OVRINClosePositionViewControllerzqv();
    ~OVRINClosePositionViewControllerzqv() override;

    // Redraws the rows (their unread marks) without a read.
    void ovrin_handClosePositionChanged();
    // What a pull does: everything listed counts as seen, then the list is read again.
    void pullToRefresh() override;

    QList<OVRINTradeClosePositionModelzqv> deals();
    // Whether the deal counts as not seen yet.
    static bool isUnread(const OVRINTradeClosePositionModelzqv& deal);

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    OVRINPageLoadConfigzqv::Ptr emptyConfig() override;
};

class OVRINCapitalFlowViewControllerzqv : public HistoryPagedList {
    Q_OBJECT
public:
    OVRINCapitalFlowViewControllerzqv();

    QList<OVRINCapitalFlowModelzqv> flows();

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    OVRINPageLoadConfigzqv::Ptr emptyConfig() override;
};
