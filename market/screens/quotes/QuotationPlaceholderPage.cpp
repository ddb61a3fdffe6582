/*
 * Shows a title over a table without separator lines, for a tab page that has no content of its
 * own. The title is read once, when the view loads.
 */
#include "market/screens/quotes/QuotationPlaceholderPage.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/quotes/QuotesMetrics.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

QuotationPlaceholderPage::QuotationPlaceholderPage(const QString& title, const QString& standsInFor)
    : m_title(title), m_standsInFor(standsInFor) {
    // The object name tells placeholders apart in the widget tree, as they all share one class.
    setObjectName(standsInFor);
}

void QuotationPlaceholderPage::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    tableView()->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    platform::Label* label = ovrin_createLabelWithText(m_title, platform::Fonts::system(quotes_metrics::kQuotationPlaceholderPageLabelFont),
                                                       OVRINThemeManagerzqv::sharedManager().lightTitleColor,
                                                       Qt::AlignCenter);
    ovrin_add(view(), label);
    ovrin_makeLayouts(label, [](platform::ConstraintMaker& make) {
        make.centerX().equalTo(0);
        // A fixed distance from the top: the title is centred across the page but not down it.
        make.top().equalTo(120);
    });
}
