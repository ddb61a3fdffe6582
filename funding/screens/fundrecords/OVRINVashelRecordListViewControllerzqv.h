#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "funding/bases/offlineorder/OfflineOrderList.h"
#include "funding/core/offlineorders/OVRINUSDTRemitModelzqv.h"
#include "funding/screens/fundrecords/FundingRecordPaging.h"
#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

// One remittance order as a card: the amount credited in USD, the amount paid in its
// currency, the order time and number, the status (red for an order that ended without
// money) and, while the order can still be amended or looked at, the button that opens it.
class OVRINVashelRecordListTableViewCellzqv : public OVRINBaseShadowTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseShadowTableViewCellzqv::OVRINBaseShadowTableViewCellzqv;

    virtual void setRecordModel(const OVRINUSDTRemitModelzqv& order);
    std::function<void()> onCheckActionBlock;

    platform::Label* statusLable() const { return m_statusLable; }
    platform::Button* checkButton() const { return m_checkButton; }
    // The value shown in the row of that title key.
    QString valueOf(const QString& titleKey) const;

protected:
    void ovrin_onInitViews() override;
    // The second row: its title and value.
    void setSecondRow(const QString& titleKey, const QString& value);

private:
    QList<std::pair<platform::Label*, platform::Label*>> m_rows;
    platform::Label* m_statusLable = nullptr;
    platform::Button* m_checkButton = nullptr;
};

// The USDT order card: the second row is the coin network.
class OVRINUSDTRecordListTableViewCellzqv : public OVRINVashelRecordListTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINVashelRecordListTableViewCellzqv::OVRINVashelRecordListTableViewCellzqv;
    void setRecordModel(const OVRINUSDTRemitModelzqv& order) override;
};

// The remittance (2) or USDT (3) orders of the user as cards, 20 a page on the funding
// records' paging: the first page under the pull-down's animation, pulling down starts
// again at the first page, scrolling to the end loads the next; a card's button reopens
// the order. A proof sent from an order opened here brings the user back to the list,
// which loads its first page again.
class OVRINVashelRecordListViewControllerzqv : public OVRINBaseTableViewControllerzqv, public OfflineOrderList {
    Q_OBJECT
public:
    static constexpr qint64 kRemitOrders = 2, kUsdtOrders = 3;

    OVRINVashelRecordListViewControllerzqv();

    // The kind, also from a route's "channleType".
    QString channleType;
    OVRIN_ROUTE_PARAMETERS(OVRINVashelRecordListViewControllerzqv, OVRIN_FIELD(channleType))

    static std::shared_ptr<OVRINVashelRecordListViewControllerzqv> initWithChannleType(qint64 type);
    qint64 type() const { return channleType.toLongLong(); }

    QList<OVRINUSDTRemitModelzqv> records() const {
        return m_paging ? m_paging->rows<OVRINUSDTRemitModelzqv>() : QList<OVRINUSDTRemitModelzqv>{};
    }
    // The paging, once the view is loaded.
    FundingRecordPaging& paging() { return *m_paging; }
    bool isLoaded() const { return m_paging && m_paging->isLoaded(); }
    // How many answers of the list have come back.
    int answeredPages() const { return m_paging ? m_paging->arrivedAnswers() : 0; }
    void ovrin_refreshRecorredList();
    void reloadOrders() override { ovrin_refreshRecorredList(); }
    void ovrin_openOrder(const OVRINUSDTRemitModelzqv& order);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<FundingRecordPaging> m_paging;
};
