#pragma once

#include "market/core/model/OVRINCategoryModelzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingHeaderViewzqv.h"
#include "market/core/aitracking/OVRINTrackingListModelzqv.h"
#include "market/core/aitracking/OVRINTrackingManagerzqv.h"
#include "platform/ui/view/View.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>

// Posted (no object) when the fluctuation list is asked for again: the quote tab's dot on
// its AI tracking title goes.
inline const QString kMarketFluctuationHideNotification = QStringLiteral("kMarketFluctuationHideNotification");

class OVRINResponseResultzqv;
namespace platform {
class View;
}

// One AI tracking list: the items of one tracking type under its column header, shown at
// once from the first-screen cache and then from the server. The market-fluctuation
// timeline loads in pages of 20 (each load clears the quote tab's red dot) and, for a user
// without a live account, keeps its five newest items behind the trading side's lock
// panel (whose button starts opening one); the top risers
// and fallers are filtered by a category the header's chips choose. A tap opens the
// symbol's page.
class OVRINQuotationTrackingListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv,
                                                    public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    explicit OVRINQuotationTrackingListViewControllerzqv(const QString& type);
    ~OVRINQuotationTrackingListViewControllerzqv() override;

    QString type() const { return m_type; }
    OVRINTrackingManagerzqv::TrackingType u_type() const { return m_uType; }
    QString category() const { return m_category; }
    const QList<OVRINCategoryModelzqv>& categories() const { return m_categories; }
    OVRINTrackingHeaderViewzqv* headerView() const { return m_headerView; }
    // The lock panel while the list is locked; none otherwise.
    platform::View* lockView() const;
    // The fluctuation list while the trading-account manager holds no live account.
    bool isLocked() const;
    QList<OVRINTrackingListModelPtr> items() const;

    void ovrin_requestCategoryList();
    // Page 1 of the list again.
    void ovrin_requestTrackingList();
    void setCategories(const QList<OVRINCategoryModelzqv>& categories);
    // Shows or hides the lock panel for the accounts the trading-account manager holds.
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void applyList(const OVRINResponseResultzqv& result);
    int itemIndexOfRow(int row) const;

    QString m_type;
    OVRINTrackingManagerzqv::TrackingType m_uType = OVRINTrackingManagerzqv::TrackingType::Unknown;
    QString m_category;
    QList<OVRINCategoryModelzqv> m_categories;
    QPointer<OVRINTrackingHeaderViewzqv> m_headerView;
    QPointer<platform::View> m_lockView;
    // Only the answer to the newest request is applied: a chip or a pull-down supersedes a
    // request under way.
    kit::PagedList m_paging;
};
