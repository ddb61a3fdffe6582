/*
 * Builds a list page for each tracking type model and gives the pager a title band to pin, made
 * from the category bar and then reused.
 */
#include "market/screens/quotes/tracking/OVRINQuotationTrackingViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/quotes/QuotesPinnedBand.h"
#include "market/screens/quotes/tracking/OVRINQuotationTrackingListViewControllerzqv.h"
#include "market/core/aitracking/OVRINTrackingManagerzqv.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/pager/PagerView.h"


OVRINQuotationTrackingViewControllerzqv::OVRINQuotationTrackingViewControllerzqv() = default;

OVRINQuotationTrackingViewControllerzqv::~OVRINQuotationTrackingViewControllerzqv() = default;

void OVRINQuotationTrackingViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerPageViewControllerzqv::handlePagerDatas();
    // Title and page are appended in the same pass, so one index means the same type in both
    // arrays.
    for (const OVRINTrackingTypeModelzqv& model : OVRINTrackingManagerzqv::typeModels()) {
        titleArray.append(model.title);
        childArray.append(std::make_shared<OVRINQuotationTrackingListViewControllerzqv>(model.type));
    }
}

std::shared_ptr<OVRINQuotationTrackingListViewControllerzqv> OVRINQuotationTrackingViewControllerzqv::listPage(int index) const {
    // Null for an index out of range or a page of another class, so callers must test the result.
    return std::dynamic_pointer_cast<OVRINQuotationTrackingListViewControllerzqv>(childArray.value(index));
}

QWidget* OVRINQuotationTrackingViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) {
    // If the band is destroyed the QPointer turns null, and the next call makes a new one.
    if (!m_pinnedHeader)
        m_pinnedHeader = makePinnedTitleBand(categoryView());
    return m_pinnedHeader;
}

double OVRINQuotationTrackingViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return pinnedTitleBandHeight(categoryView()); }

