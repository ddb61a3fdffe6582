#pragma once

// The two lists of the trade history, each paged 20 at a time and shown from the cache
// first: the closed deals (newest first; unread marks on deals a stop closed that the user
// has not seen; a pull marks everything listed as seen) and the fund flow of the current
// trading account. Each answer is applied only if it belongs to the latest request of
// its list and to the account it was asked for.

#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/screens/history/HistoryPagedList.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"

#include <QSet>

// The closed deals ask for their first page again on every appearance and whenever a
// position leaves the trading-account manager's list (a stop, a stop-out or a close made
// elsewhere), so the deal shows while the list is on screen.
class OVRINClosePositionViewControllerzqv : public HistoryPagedList, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    OVRINClosePositionViewControllerzqv();
    ~OVRINClosePositionViewControllerzqv() override;

    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override;

    // Redraws the rows (their unread marks) without a request.
    void ovrin_handClosePositionChanged();
    // What a pull does: everything listed counts as seen, then page 1.
    void pullToRefresh() override;
    // Shown as a pager's page: page 1 again, as on every appearance.
    void listDidAppear() override;

    QList<OVRINTradeClosePositionModelzqv> deals();
    // Whether the deal counts as not seen yet.
    static bool isUnread(const OVRINTradeClosePositionModelzqv& deal);

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void requestPage(unsigned page, unsigned pageSize, PageAnswer answer) override;
    OVRINPageLoadConfigzqv::Ptr emptyConfig() override;
    void storeRows() override;

private:
    // The positions held at the last list the manager told.
    QSet<qint64> m_heldOrders;
};

// The fund flow asks for its first page again whenever it comes on screen, whenever a
// position leaves the trading-account manager's list (a stop, a stop-out or a close made
// elsewhere books its result) and whenever the manager says the funds moved (a deposit
// credited, a withdrawal booked), so each row shows without a relaunch.
class OVRINCapitalFlowViewControllerzqv : public HistoryPagedList, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    OVRINCapitalFlowViewControllerzqv();
    ~OVRINCapitalFlowViewControllerzqv() override;

    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override;
    void ovrin_onMTAccountManagerFundsChanged() override;

    QList<OVRINCapitalFlowModelzqv> flows();

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void requestPage(unsigned page, unsigned pageSize, PageAnswer answer) override;
    OVRINPageLoadConfigzqv::Ptr emptyConfig() override;
    void storeRows() override;

private:
    void reloadFirstPage();
    // The positions held at the last list the manager told.
    QSet<qint64> m_heldOrders;
};
