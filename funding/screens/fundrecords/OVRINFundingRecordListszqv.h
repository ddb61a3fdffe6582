#pragma once

#include "app/services/router/OVRINRouteParameters.h"
#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"
#include "funding/core/withdraw/OVRINRechargeHistoryModelzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"
#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

// The deposit records: the user's deposit orders, 20 a page; pulling down starts again at
// the first page (no row twice), scrolling to the end loads the next. A row opens the
// order's status page.
class OVRINRechargeHistoryViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;
    OVRINRechargeHistoryViewControllerzqv();

    qint64 pageNo = 1;
    QList<OVRINRechargeHistoryModelzqv> records;
    bool isLoaded() const { return m_loaded; }
    void getListData();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    bool m_loaded = false;
};

// The withdrawal records, paged the same way; a row opens the withdrawal's status page, a
// withdrawal still under review can be undone from its row (after asking), and an undo
// anywhere reloads the first page.
class OVRINWithdrawHistroyViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;
    OVRINWithdrawHistroyViewControllerzqv();

    qint64 pageNo = 1;
    QList<OVRINDrawRecordModelzqv> records;
    bool isLoaded() const { return m_loaded; }
    void getListData();
    void undoAlert(const QString& withdrawNo);
    void undoWithdrawal(const QString& withdrawNo);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    bool m_loaded = false;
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
