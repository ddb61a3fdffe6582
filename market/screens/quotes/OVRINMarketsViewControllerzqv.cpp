/*
 * Supplies the category pager with its symbol lists, carries tab selections through to it and
 * tells the lists which of them is in sight. A selection made too early waits in one of two ways:
 * selectShare leaves a flag that categoriesApplied picks up, while selectTab polls with a numbered
 * request. Visibility combines m_inSight with the pager's current index, so it is reported again
 * whenever either of them changes.
 */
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
    OVRINMarketCategoryPagerzqv::viewWillAppear(animated);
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

platform::ViewController::Ptr OVRINMarketsViewControllerzqv::makeCategoryPage(const QString& categoryCode) {
    return std::make_shared<OVRINSymbolListViewControllerzqv>(categoryCode);
}

// Null when there is no page at the index or the page is of another type, so callers check the
// result.
std::shared_ptr<OVRINSymbolListViewControllerzqv> OVRINMarketsViewControllerzqv::categoryPage(int index) const {
    return std::dynamic_pointer_cast<OVRINSymbolListViewControllerzqv>(childArray.value(index));
}

void OVRINMarketsViewControllerzqv::categoriesApplied() {
    // Without categories a pending stock selection waits for the next load.
    if (m_shouldSelectShare && !titleArray.isEmpty()) {
        // Cleared before selecting, so that a later load of categories does not turn the pager to
        // the stocks again.
        m_shouldSelectShare = false;
        selectShare();
    }
}

void OVRINMarketsViewControllerzqv::selectShare() {
    if (titleArray.isEmpty()) {
        // Set before the request, so that categoriesApplied finds it however soon the answer
        // comes.
        m_shouldSelectShare = true;
        getCategoryList();
        return;
    }
    // Looked up in the categories the pages were built from: the manager's list may have
    // changed since.
    const int index = int(categoryCodes().lastIndexOf(OVRINSymbolListViewControllerzqv::kShareCategory));
    // Loaded categories without a stock one give -1: the pager stays where it is and the wish is
    // not kept for later.
    if (index >= 0)
        selectTab(index);
}

void OVRINMarketsViewControllerzqv::selectTab(int index) {
    // The new number makes older requests stale. If selectTab(5) waits as request 1 and
    // selectTab(0) follows as request 2, the waiting retry finds 1 != 2 and ends.
    trySelectTab(index, ++m_selectRequest, markets_metrics::kSelectAttempts);
}

void OVRINMarketsViewControllerzqv::trySelectTab(int index, quint64 request, int attemptsLeft) {
    // A later selection takes over from one still waiting.
    if (request != m_selectRequest)
        return;
    // The base class is called by name, since this class's own selectTab would start a new
    // request.
    if (index >= 0 && index < titleArray.size()) {
        OVRINMarketCategoryPagerzqv::selectTab(index);
        return;
    }
    // The first check is not counted: with 2 attempts the index is checked three times, with 2, 1
    // and 0 left.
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
    // Stored even while there is no pager, so that the next report uses it.
    m_inSight = inSight;
    reportCategoryVisibility();
}

void OVRINMarketsViewControllerzqv::pagerDidScrollToIndex(PagerView&, int) { reportCategoryVisibility(); }

// At most one list is told true. With pages 0, 1 and 2 loaded and 1 current, only page 1 is
// visible, and none is while this page is out of sight.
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
    // Made on first demand and kept; the QPointer turns null if the band is destroyed, and the
    // next call makes another.
    if (!m_pinnedHeader)
        m_pinnedHeader = makePinnedTitleBand(categoryView());
    return m_pinnedHeader;
}

double OVRINMarketsViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return pinnedTitleBandHeight(categoryView()); }

