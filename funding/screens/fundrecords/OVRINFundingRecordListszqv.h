#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"
#include "funding/core/withdraw/OVRINRechargeHistoryModelzqv.h"
#include "funding/screens/fundrecords/FundingRecordTab.h"
#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

// The deposit records: the user's deposit orders, 20 a page on the funding records'
// paging; pulling down starts again at the first page (no row twice), scrolling to the
// end loads the next. A row opens the order's status page.
class OVRINRechargeHistoryViewControllerzqv : public FundingRecordTab {
    Q_OBJECT
public:
    OVRINRechargeHistoryViewControllerzqv();

    QList<OVRINRechargeHistoryModelzqv> records() const { return m_paging.rows<OVRINRechargeHistoryModelzqv>(); }

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
};

// The withdrawal records, paged the same way; a row opens the withdrawal's status page, a
// withdrawal still under review can be undone from its row (after asking), and an undo
// anywhere reloads the first page.
class OVRINWithdrawHistroyViewControllerzqv : public FundingRecordTab {
    Q_OBJECT
public:
    OVRINWithdrawHistroyViewControllerzqv();

    QList<OVRINDrawRecordModelzqv> records() const { return m_paging.rows<OVRINDrawRecordModelzqv>(); }
    void undoAlert(const QString& withdrawNo);
    void undoWithdrawal(const QString& withdrawNo);

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
};

// The funding records: deposits and withdrawals in two tabs; "type=withdraw" opens on the
// withdrawals.
class OVRINVashelHistoryViewControllerzqv : public OVRINCommonPagerListRefreshViewControllerzqv {
    Q_OBJECT
public:
    QString type;
    OVRIN_ROUTE_PARAMETERS(OVRINVashelHistoryViewControllerzqv, OVRIN_FIELD(type))

    void handlePagerDatas() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    int m_pagerTop = -1;
};
