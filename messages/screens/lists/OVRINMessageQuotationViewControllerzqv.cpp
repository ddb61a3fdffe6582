#include "messages/screens/lists/OVRINMessageQuotationViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "market/core/warnings/PriceAlertsState.h"
#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "messages/screens/lists/ListMetrics.h"

OVRINMessageQuotationViewControllerzqv::OVRINMessageQuotationViewControllerzqv()
    : MessageList({.msgType = OVRINMessageTypeModelzqv::kCodeQuotation,
                   .rows = Kind::Rows::PriceAlerts,
                   .tableName = QStringLiteral("warningList"),
                   .page = QColor(message_list_metrics::notice::kPageColor),
                   .pageUnderTable = true,
                   .estimatedRowHeight = message_list_metrics::warning::kEstimatedHeight,
                   .loadingAndRetry = true}) {
    setTitle(NSLocalizedString(QStringLiteral("Market_Warning")));
    // A firing leaves a new message on the server, and the app's return to the front may
    // find some: the first page is asked again.
    connect(&PriceAlertsState::shared(), &PriceAlertsState::changed, this, [this] {
        if (isViewLoaded())
            loadFirstPage();
    });
}
