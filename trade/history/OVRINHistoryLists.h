#pragma once

// The two lists of the trade history, each paged 20 at a time and shown from the cache
// first: the closed deals (newest first; unread marks on deals a stop closed that the user
// has not seen; a pull marks everything listed as seen) and the fund flow of the current
// trading account. Each answer is applied only if it belongs to the latest request of
// its list and to the account it was asked for.

#include "trade/records/OVRINTradeClosePositionModelzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

class OVRINClosePositionViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINClosePositionViewControllerzqv();
    ~OVRINClosePositionViewControllerzqv() override;

    // Asks for page `pageNo`.
    void loadListData();
    // Redraws the rows (their unread marks) without a request.
    void ovrin_handClosePositionChanged();
    // What a pull does: everything listed counts as seen, then page 1.
    void pullToRefresh();

    QList<OVRINTradeClosePositionModelzqv> deals();
    // Whether the deal counts as not seen yet.
    static bool isUnread(const OVRINTradeClosePositionModelzqv& deal);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    quint64 m_requestSerial = 0;
};

class OVRINCapitalFlowViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINCapitalFlowViewControllerzqv();

    void loadListData();
    QList<OVRINCapitalFlowModelzqv> flows();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    quint64 m_requestSerial = 0;
};
