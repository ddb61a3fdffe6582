#include "market/screens/quotes/OVRINMarketsViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"
#include "market/screens/quotes/QuotesMetrics.h"
#include "market/screens/quotes/QuotesPinnedBand.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/TableView.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/pager/PagerView.h"
#include "ui/state/KitDelay.h"
#include "ui/state/UIView+PageLoad.h"


namespace {
namespace markets_metrics = quotes_metrics::markets;
} // namespace

OVRINMarketsViewControllerzqv::OVRINMarketsViewControllerzqv() = default;

OVRINMarketsViewControllerzqv::~OVRINMarketsViewControllerzqv() = default;

void OVRINMarketsViewControllerzqv::viewWillAppear(bool animated) {
    OVRINNestPagerPageViewControllerzqv::viewWillAppear(animated);
    comeIntoSight();
}

void OVRINMarketsViewControllerzqv::listDidAppear() {
    // The outer pager turned to this page: it comes into sight as with an appearance.
    comeIntoSight();
}

void OVRINMarketsViewControllerzqv::comeIntoSight() {
    // The accounts may have changed elsewhere (opened, approved): the lists price by the
    // current one.
    OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    if (titleArray.isEmpty())
        getCategoryList();
}

void OVRINMarketsViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerPageViewControllerzqv::handlePagerDatas();
    m_categoryCodes.clear();
    for (const OVRINCategorySymbolModelzqv& category : OVRINQuotationManagerzqv::sharedInstance().categorySymbolList()) {
        titleArray.append(category.categoryName);
        m_categoryCodes.append(category.categoryCode);
        childArray.append(std::make_shared<OVRINSymbolListViewControllerzqv>(category.categoryCode));
    }
}

std::shared_ptr<OVRINSymbolListViewControllerzqv> OVRINMarketsViewControllerzqv::categoryPage(int index) const {
    return std::dynamic_pointer_cast<OVRINSymbolListViewControllerzqv>(childArray.value(index));
}

void OVRINMarketsViewControllerzqv::getCategoryList() {
    if (m_loadingCategories)
        return;
    ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::loadingConfig());
    OVRINQuotationManagerzqv& manager = OVRINQuotationManagerzqv::sharedInstance();
    if (!manager.categorySymbolList().isEmpty()) {
        applyCategories();
        return;
    }
    m_loadingCategories = true;
    manager.ovrin_syncMarketSymbolListOnCompletionBlock(
        platform::guarded(this, [this](const QList<OVRINCategorySymbolModelzqv>&) {
            m_loadingCategories = false;
            applyCategories();
        }));
}

void OVRINMarketsViewControllerzqv::applyCategories() {
    // An answer that comes after the page's views went with their window has nothing to fill.
    if (!categoryView() || !pager())
        return;
    // The pages, once built, stay as they are.
    if (titleArray.isEmpty()) {
        handlePagerDatas();
        categoryView()->setTitles(titleArray);
        categoryView()->reloadData();
        pager()->reloadData();
    }
    ovrin_dismissLoadingView(view());
    // Without categories a pending stock selection waits for the next load.
    if (m_shouldSelectShare && !titleArray.isEmpty()) {
        m_shouldSelectShare = false;
        selectShare();
    }
}

void OVRINMarketsViewControllerzqv::selectShare() {
    if (titleArray.isEmpty()) {
        m_shouldSelectShare = true;
        getCategoryList();
        return;
    }
    // Looked up in the categories the pages were built from: the manager's list may have
    // changed since.
    const int index = int(m_categoryCodes.lastIndexOf(OVRINSymbolListViewControllerzqv::kShareCategory));
    if (index >= 0)
        selectTab(index);
}

void OVRINMarketsViewControllerzqv::selectTab(int index) {
    trySelectTab(index, ++m_selectRequest, markets_metrics::kSelectAttempts);
}

void OVRINMarketsViewControllerzqv::trySelectTab(int index, quint64 request, int attemptsLeft) {
    // A later selection takes over from one still waiting.
    if (request != m_selectRequest)
        return;
    if (index >= 0 && index < titleArray.size()) {
        OVRINNestPagerPageViewControllerzqv::selectTab(index);
        return;
    }
    if (attemptsLeft <= 0)
        return;
    KitDelay::after(
        markets_metrics::kSelectRetry,
        platform::guarded(this, [this, index, request, attemptsLeft] { trySelectTab(index, request, attemptsLeft - 1); }),
        this);
}

void OVRINMarketsViewControllerzqv::setPageInSight(bool inSight) {
    if (m_inSight == inSight)
        return;
    m_inSight = inSight;
    reportCategoryVisibility();
}

void OVRINMarketsViewControllerzqv::pagerDidScrollToIndex(PagerView&, int) { reportCategoryVisibility(); }

void OVRINMarketsViewControllerzqv::reportCategoryVisibility() {
    if (!pager())
        return;
    const int current = pager()->currentIndex();
    const QList<int> loaded = pager()->validListDict().keys();
    for (int index : loaded) {
        if (const std::shared_ptr<OVRINSymbolListViewControllerzqv> page = categoryPage(index))
            page->ovrin_sg_onPageControllerIsVisableChanged(m_inSight && index == current);
    }
}

QWidget* OVRINMarketsViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) {
    if (!m_pinnedHeader)
        m_pinnedHeader = makePinnedTitleBand(categoryView());
    return m_pinnedHeader;
}

double OVRINMarketsViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return pinnedTitleBandHeight(categoryView()); }

