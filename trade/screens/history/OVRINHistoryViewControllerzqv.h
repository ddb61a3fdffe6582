#pragma once

// The Trade tab's third page: a pager of the closed deals ("Trade_Closed") and the fund
// flow ("Trade_Fund") of the current trading account.

#include "trade/screens/history/OVRINHistoryLists.h"
#include "trade/screens/tab/OVRINTradeTabChildPage.h"
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"
#include "ui/pager/PagerViewListViewDelegate.h"

#include <QPointer>

class OVRINHistoryViewControllerzqv : public OVRINNestPagerViewControllerzqv,
                                      public PagerViewListViewDelegate,
                                      public OVRINTradeTabChildPage {
    Q_OBJECT
public:
    OVRINHistoryViewControllerzqv();

    void handlePagerDatas() override;
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;

    // As a page of the Trade tab.
    void setParentPager(OVRINNestPagerViewControllerzqv* parent) override { m_parent = parent; }
    OVRINNestPagerViewControllerzqv* parent() const { return m_parent; }
    QWidget* listView() override;
    platform::ScrollView* listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override { scrollCallback = std::move(callback); }
    platform::ScrollView* ovrin_nestContentScrollView() override;
    // Shown as the Trade tab's page: the list on show loads again (the closed deals from
    // page 1, so a deal just closed is listed).
    void listDidAppear() override;

    // Whether the closed deals are the page shown.
    bool showsClosedDeals() const;

    std::shared_ptr<OVRINClosePositionViewControllerzqv> closed() const { return m_closed; }
    std::shared_ptr<OVRINCapitalFlowViewControllerzqv> flow() const { return m_flow; }
    ScrollCallback scrollCallback;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    QPointer<OVRINNestPagerViewControllerzqv> m_parent;
    std::shared_ptr<OVRINClosePositionViewControllerzqv> m_closed;
    std::shared_ptr<OVRINCapitalFlowViewControllerzqv> m_flow;
};
