/*
 * Links a page to its root without owning it: the QPointer becomes null when the root is
 * destroyed.
 */
#include "market/screens/quotes/QuotationTabPage.h"

#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "ui/pager/PagerView.h"

QuotationTabPage::~QuotationTabPage() = default;

void QuotationTabPage::setParentPage(OVRINQuotationViewControllerzqv* parent) { m_parent = parent; }

OVRINQuotationViewControllerzqv* QuotationTabPage::parentPage() const { return m_parent; }

platform::ScrollView* QuotationTabPage::parentPagesScrollView() const {
    // Null without a root or before its pager exists, so callers must check.
    if (!m_parent || !m_parent->pager())
        return nullptr;
    return m_parent->pager()->listContainerScrollView();
}
