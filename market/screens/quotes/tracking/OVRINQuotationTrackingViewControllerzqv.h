#pragma once

#include "market/screens/quotes/QuotationTabPage.h"
#include "ui/pager/OVRINNestPagerPageViewControllerzqv.h"

#include <QPointer>
#include <memory>

class OVRINQuotationTrackingListViewControllerzqv;

// The "AI Tracking" page of the quote tab: one tracking list per tracking type that has a
// page (market fluctuation first), under a bar of their titles; a pager inside the quote
// tab's pager.
class OVRINQuotationTrackingViewControllerzqv : public OVRINNestPagerPageViewControllerzqv,
                                                public QuotationTabPage {
    Q_OBJECT
public:
    OVRINQuotationTrackingViewControllerzqv();
    ~OVRINQuotationTrackingViewControllerzqv() override;

    std::shared_ptr<OVRINQuotationTrackingListViewControllerzqv> listPage(int index) const;

    void handlePagerDatas() override;
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;

    platform::ScrollView* ovrin_nestContentScrollView() override { return parentPagesScrollView(); }

private:
    QPointer<platform::View> m_pinnedHeader;
};
