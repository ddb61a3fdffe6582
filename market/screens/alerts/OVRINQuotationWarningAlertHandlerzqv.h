#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningNotificationModelzqv.h"

#include <QList>
#include <QVariantMap>
#include <optional>

// The route of a triggered price alert's push link, "ovrin://qvx/market/alarm/detail":
// "jsonParam" carries the triggered alert as JSON, "detailFlag" 1 (a tapped notification)
// opens the symbol's detail page instead of the alert's sheet.
//
// A link can be made up by anyone, so the sheet is shown only when the triggered alert is
// one of the user's own alerts on the server (by its id when the link names one, and by
// side, direction and price) that has fired; otherwise nothing shows. The sheet's figures
// (the bid, ask and time of the firing, the alert's condition) are the server's, from the
// alert's detail, never the link's.
class OVRINQuotationWarningAlertHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;

    // The triggered alert of "jsonParam" (a JSON object); none without one.
    static std::optional<OVRINQuotationWarningNotificationModelzqv> triggeredAlertFromQuery(const QVariantMap& query);
    // Whether "detailFlag" reads as the number 1.
    static bool detailFlagFromQuery(const QVariantMap& query);
    // Whether the triggered alert is one of the alerts (the user's own of its symbol).
    static bool matchesOwnAlert(const OVRINQuotationWarningNotificationModelzqv& triggered,
                                const QList<OVRINQuotationWarningModelPtr>& ownAlerts);
    // That alert of the user's, if any.
    static OVRINQuotationWarningModelPtr ownAlertFor(const OVRINQuotationWarningNotificationModelzqv& triggered,
                                                     const QList<OVRINQuotationWarningModelPtr>& ownAlerts);
    // The alert's latest firing as the server's detail of the alert tells it; none when
    // the detail failed, is another symbol's or the alert never fired.
    static std::optional<OVRINQuotationWarningNotificationModelzqv> firingFromDetail(const OVRINQuotationWarningModelzqv& own,
                                                                                   const OVRINResponseResultzqv& detail);
};
