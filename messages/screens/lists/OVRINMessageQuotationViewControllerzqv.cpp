/*
 * Everything specific to this page is the set of options handed to MessageList, plus the title; no
 * method is overridden, so loading, paging and cells stay with the base.
 */
#include "messages/screens/lists/OVRINMessageQuotationViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "messages/screens/lists/ListMetrics.h"

// The page colour is borrowed from the notice metrics while the row estimate comes from the
// warning metrics, so a change to the notice colour shows here too.
OVRINMessageQuotationViewControllerzqv::OVRINMessageQuotationViewControllerzqv()
    : MessageList({.msgType = OVRINMessageTypeModelzqv::kCodeQuotation,
                   .rows = Kind::Rows::PriceAlerts,
                   .tableName = QStringLiteral("warningList"),
                   .page = QColor(message_list_metrics::notice::kPageColor),
                   .pageUnderTable = true,
                   .estimatedRowHeight = message_list_metrics::warning::kEstimatedHeight,
                   .loadingAndRetry = true}) {
    setTitle(NSLocalizedString(QStringLiteral("Market_Warning")));
}
