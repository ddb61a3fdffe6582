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
    OVRINNestPagerViewControllerzqv::handlePagerDatas();
    for (const OVRINTrackingTypeModelzqv& model : OVRINTrackingManagerzqv::typeModels()) {
        titleArray.append(model.title);
        childArray.append(std::make_shared<OVRINQuotationTrackingListViewControllerzqv>(model.type));
    }
}

void OVRINQuotationTrackingViewControllerzqv::viewDidLoad() {
    OVRINNestPagerViewControllerzqv::viewDidLoad();
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    setOvrin_background(categoryView(), background);
    setOvrin_background(categoryView()->collectionView(), background);
    line()->setHidden(true);
    platform::TableView* main = pager()->mainTableView();
    connect(main, &platform::ScrollView::contentOffsetChanged, this, [this, main] {
        if (m_scrollCallback)
            m_scrollCallback(*main);
    });
}

std::shared_ptr<OVRINQuotationTrackingListViewControllerzqv> OVRINQuotationTrackingViewControllerzqv::listPage(int index) const {
    return std::dynamic_pointer_cast<OVRINQuotationTrackingListViewControllerzqv>(childArray.value(index));
}

QWidget* OVRINQuotationTrackingViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) {
    if (!m_pinnedHeader)
        m_pinnedHeader = makePinnedTitleBand(categoryView());
    return m_pinnedHeader;
}

double OVRINQuotationTrackingViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return pinnedTitleBandHeight(categoryView()); }

QWidget* OVRINQuotationTrackingViewControllerzqv::listView() { return view(); }

platform::ScrollView* OVRINQuotationTrackingViewControllerzqv::listScrollView() {
    view();
    return pager()->mainTableView();
}

void OVRINQuotationTrackingViewControllerzqv::listViewDidScrollCallback(ScrollCallback callback) {
    m_scrollCallback = std::move(callback);
}
