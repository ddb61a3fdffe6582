#pragma once

#include "market/screens/quotes/QuotationTabPage.h"
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"
#include "ui/pager/PagerViewListViewDelegate.h"

#include <QPointer>
#include <memory>

class OVRINQuotationTrackingListViewControllerzqv;

// The "AI Tracking" page of the quote tab: one tracking list per tracking type that has a
// page (market fluctuation first), under a bar of their titles; a pager inside the quote
// tab's pager.
class OVRINQuotationTrackingViewControllerzqv : public OVRINNestPagerViewControllerzqv,
                                                public PagerViewListViewDelegate,
                                                public QuotationTabPage {
    Q_OBJECT
public:
    OVRINQuotationTrackingViewControllerzqv();
    ~OVRINQuotationTrackingViewControllerzqv() override;

    std::shared_ptr<OVRINQuotationTrackingListViewControllerzqv> listPage(int index) const;

    void handlePagerDatas() override;
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;

    QWidget* listView() override;
    platform::ScrollView* listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override;
    platform::ScrollView* ovrin_nestContentScrollView() override { return parentPagesScrollView(); }

protected:
    void viewDidLoad() override;

private:
    ScrollCallback m_scrollCallback;
    QPointer<platform::View> m_pinnedHeader;
};
