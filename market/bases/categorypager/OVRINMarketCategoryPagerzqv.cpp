#include "market/bases/categorypager/OVRINMarketCategoryPagerzqv.h"

#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "platform/core/Guarded.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/PagerView.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

void OVRINMarketCategoryPagerzqv::handlePagerDatas() {
    OVRINNestPagerPageViewControllerzqv::handlePagerDatas();
    m_categoryCodes.clear();
    for (const OVRINCategorySymbolModelzqv& category : OVRINQuotationManagerzqv::sharedInstance().categorySymbolList()) {
        titleArray.append(category.categoryName);
        m_categoryCodes.append(category.categoryCode);
        childArray.append(makeCategoryPage(category.categoryCode));
    }
}

void OVRINMarketCategoryPagerzqv::getCategoryList() {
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

void OVRINMarketCategoryPagerzqv::applyCategories() {
    // An answer that comes after the page's views went with their window has nothing to fill.
    if (!categoryView() || !pager())
        return;
    if (titleArray.isEmpty()) {
        handlePagerDatas();
        categoryView()->setTitles(titleArray);
        categoryView()->reloadData();
        pager()->reloadData();
    }
    ovrin_dismissLoadingView(view());
    categoriesApplied();
}
