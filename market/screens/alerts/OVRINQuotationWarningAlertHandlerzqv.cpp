/*
 * Takes a push link through stages, and a stage that finds nothing ends the run without a message.
 * The query is parsed into a triggered alert, which leads either straight to the symbol's page or
 * to a refresh of the user's alerts, a match, a read of the firing and then the sheet. The two
 * server steps are nested callbacks that carry what they need by value. Parsing and matching are
 * static and keep no state, so the callbacks can use them without the handler.
 */
#include "market/screens/alerts/OVRINQuotationWarningAlertHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "services/router/OVRINURLQueryHelperzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAlertzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningLinks.h"
#include "market/core/warnings/PriceAlerts.h"

#include <QJsonDocument>
#include <QJsonObject>

bool OVRINQuotationWarningAlertHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&,
                                                                                      const OVRINRouterItemzqv&) {
    return true;
}

std::optional<OVRINQuotationWarningNotificationModelzqv>
OVRINQuotationWarningAlertHandlerzqv::triggeredAlertFromQuery(const QVariantMap& query) {
    const QVariant json = query.value(QStringLiteral("jsonParam"));
    if (!json.isValid())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(json.toString().toUtf8());
    // Broken JSON and a JSON array both end here. An empty object passes, so the caller still has
    // to check the symbol code.
    if (!document.isObject())
        return std::nullopt;
    OVRINQuotationWarningNotificationModelzqv model;
    platform::readModel(model, document.object());
    return model;
}

bool OVRINQuotationWarningAlertHandlerzqv::detailFlagFromQuery(const QVariantMap& query) {
    bool number = false;
    // Going through text accepts a flag stored as a number or as a string. "1" gives true; "2",
    // "1.0", an empty text and a missing key give false.
    const qint64 flag = query.value(QStringLiteral("detailFlag")).toString().toLongLong(&number);
    return number && flag == 1;
}

bool OVRINQuotationWarningAlertHandlerzqv::matchesOwnAlert(const OVRINQuotationWarningNotificationModelzqv& triggered,
                                                            const QList<OVRINQuotationWarningModelPtr>& ownAlerts) {
    return ownAlertFor(triggered, ownAlerts) != nullptr;
}

OVRINQuotationWarningModelPtr OVRINQuotationWarningAlertHandlerzqv::ownAlertFor(
    const OVRINQuotationWarningNotificationModelzqv& triggered, const QList<OVRINQuotationWarningModelPtr>& ownAlerts) {
    for (const OVRINQuotationWarningModelPtr& own : ownAlerts) {
        if (!own || own->symbolCode != triggered.symbolCode)
            continue;
        // An id only narrows the search. The three comparisons below still apply, so an alert
        // whose price was changed after the push no longer matches, even under the same id.
        if (!triggered.id.isEmpty() && own->id != triggered.id)
            continue;
        if (own->direction == triggered.direction && own->compareOperator == triggered.compareOperator
            && own->price == triggered.price)
            return own;
    }
    return nullptr;
}

std::optional<OVRINQuotationWarningNotificationModelzqv>
OVRINQuotationWarningAlertHandlerzqv::firingFromDetail(const OVRINQuotationWarningModelzqv& own,
                                                       const OVRINResponseResultzqv& detail) {
    const auto* fired = detail.responseDataAs<OVRINQuotationWarningNotificationModelzqv>();
    // The pointer is tested before its fields are read, and a time of 0 or less counts as never
    // fired.
    if (!detail.isSuccess() || !fired || fired->symbolCode != own.symbolCode || fired->time <= 0)
        return std::nullopt;
    return *fired;
}

void OVRINQuotationWarningAlertHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl& url,
                                                                              const OVRINRouterItemzqv&) {
    const QVariantMap query = OVRINURLQueryHelperzqv::queryDicFromURL(url);
    const std::optional<OVRINQuotationWarningNotificationModelzqv> triggered = triggeredAlertFromQuery(query);
    if (!triggered)
        return;
    if (detailFlagFromQuery(query)) {
        OVRINRouterzqv::openURLString(warning_links::symbolDetailLink(triggered->symbolCode), nullptr);
        return;
    }
    // The symbol selects which list of alerts is refreshed and searched below.
    if (triggered->symbolCode.isEmpty())
        return;
    // The handler object is gone by the time the answers come; they need nothing of it. The
    // symbol's alerts are read again (the push says one fired): only one of the user's own,
    // as the server keeps them, opens its sheet.
    const QString symbolCode = triggered->symbolCode;
    PriceAlerts::shared().ofSymbol(symbolCode).refresh(RefreshCause::ServerMessage, [model = *triggered, symbolCode](bool ok) {
        // After a failed refresh the list is not searched at all, so a match never rests on items
        // left from an earlier read.
        const OVRINQuotationWarningModelPtr alert = ok ? ownAlertFor(model, PriceAlerts::shared().ofSymbol(symbolCode).items()) : nullptr;
        if (!alert)
            return;
        PriceAlerts::shared().readFiring(
            alert->id, OVRINModelClass::of<OVRINQuotationWarningNotificationModelzqv>(), [alert](const OVRINResponseResultzqv& detail) {
                const std::optional<OVRINQuotationWarningNotificationModelzqv> fired = firingFromDetail(*alert, detail);
                if (!fired)
                    return;
                // The controller is looked up when the answer arrives, because the user may have
                // changed screens since the link was opened.
                OVRINQuotationWarningAlertzqv::viewWithModel(*fired)->showAlertViewStyleOnParentController(
                    OVRINRouterzqv::currentViewController());
            });
    });
}
