/*
 * Runs the start, reload and next-page steps of a funding record list, and builds the empty state
 * used by the History look. start() styles the table, shows a waiting state if needed, binds the
 * rows and then asks for the first page. Until that binding has run, reload() and loadMore() find
 * empty handlers and do nothing.
 */
#include "funding/screens/fundrecords/FundingRecordPaging.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/fundrecords/FundRecordsMetrics.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+PageLoad.h"

OVRINPageLoadConfigzqv::Ptr FundingRecordPaging::noRecordsYetConfig() {
    // The deposit and withdrawal records' empty state: their own message, no button.
    OVRINPageLoadConfigzqv::Ptr config = OVRINPageLoadConfigzqv::emptyConfig();
    config->titleAttr = platform::AttributedString(
        NSLocalizedString(QStringLiteral("Recharge_History_EmptyMsg")),
        platform::TextAttributes()
            .withFont(platform::Fonts::system(funding_fundrecords_metrics::kFundingRecordListsEmptyFont))
            .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor));
    config->buttonTitle.clear();
    return config;
}

void FundingRecordPaging::start() {
    platform::TableView* table = m_list.tableView();
    Q_ASSERT(table);
    table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    if (m_look == Look::History)
        table->setShowsVerticalScrollIndicator(false);
    table->setEstimatedRowHeight(funding_fundrecords_metrics::kFundingRecordEstimatedRow);
    // A records list that already holds a first page skips the waiting state, and its rows can
    // stand while the refresh runs.
    if (!m_records.isKnown()) {
        // The first page comes under the look's own waiting: an overlay, or the pull-down's animation.
        if (m_look == Look::Orders)
            ovrin_startPullDownRefresh(table);
        else
            ovrin_displayPageLoading(table, OVRINPageLoadConfigzqv::loadingConfig());
    }
    // Binding comes before the refresh, so the rows are attached when the answer arrives. It also
    // fills m_pull and m_more.
    m_bind(*new LiveBinding(m_list));
    m_records.refresh(RefreshCause::Shown);
}

void FundingRecordPaging::reload() {
    if (m_pull)
        m_pull();
}

void FundingRecordPaging::loadMore() {
    if (m_more)
        m_more();
}
