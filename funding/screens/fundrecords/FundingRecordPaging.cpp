#include "funding/screens/fundrecords/FundingRecordPaging.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/core/payment/FundingOrderStatuses.h"
#include "funding/screens/fundrecords/FundRecordsMetrics.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

// The deposit and withdrawal records' empty state: their own message, no button.
OVRINPageLoadConfigzqv::Ptr noRecordsYetConfig() {
    OVRINPageLoadConfigzqv::Ptr config = OVRINPageLoadConfigzqv::emptyConfig();
    config->titleAttr = platform::AttributedString(
        NSLocalizedString(QStringLiteral("Recharge_History_EmptyMsg")),
        platform::TextAttributes()
            .withFont(platform::Fonts::system(funding_fundrecords_metrics::kFundingRecordListsEmptyFont))
            .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor));
    config->buttonTitle.clear();
    return config;
}

} // namespace

FundingRecordPaging::FundingRecordPaging(OVRINBaseTableViewControllerzqv& list, Look look, Request request)
    : m_list(list), m_look(look), m_paging(list, options(look, std::move(request))) {}

kit::PagedList::Options FundingRecordPaging::options(Look look, Request request) {
    Q_ASSERT(request);
    kit::PagedList::Options options{
        .requestPage =
            [this, request = std::move(request)](unsigned page, kit::PagedList::Answer answer) {
                // The answer may come after the list and this paging are gone; the paged
                // list drops it then, and the count it goes to outlives both.
                request(page, kPageSize, [arrived = m_arrived, answer = std::move(answer)](const OVRINResponseResultzqv& result) {
                    ++*arrived;
                    answer(result);
                });
            },
        .answered =
            [this](const OVRINResponseResultzqv& result) {
                if (result.isSuccess())
                    m_loaded = true;
            },
        // The records are the signed-in user's: an answer asked for under another user is
        // not shown.
        .scope = [] { return OVRINUserManagerzqv::sharedManager().signedInUserId(); },
    };
    if (look == Look::History) {
        options.emptyConfig = [](const std::function<void()>&) { return noRecordsYetConfig(); };
        options.failedConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::failedConfig(); };
    } else {
        // The first page comes under the pull-down's animation, not an overlay.
        options.waiting = kit::PagedList::Waiting::Nothing;
    }
    return options;
}

void FundingRecordPaging::start() {
    platform::TableView* table = m_list.tableView();
    Q_ASSERT(table);
    table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    if (m_look == Look::History)
        table->setShowsVerticalScrollIndicator(false);
    table->setEstimatedRowHeight(funding_fundrecords_metrics::kFundingRecordEstimatedRow);
    m_paging.installRefreshHandlers();
    if (m_look == Look::Orders)
        ovrin_startPullDownRefresh(table);
    else
        m_paging.reload();
    // The server tells each change of one of the user's funding orders: page 1 again, what is
    // shown staying until it comes.
    QObject::connect(&FundingOrderStatuses::shared(), &FundingOrderStatuses::changed, &m_list, [this](const QString&) {
        if (m_loaded)
            reload();
    });
}

void FundingRecordPaging::reload() { m_paging.reload(); }

void FundingRecordPaging::loadMore() { m_paging.loadMore(); }
