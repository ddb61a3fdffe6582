#include "market/core/warnings/PriceAlertsState.h"

#include "config/ConfigNotifications.h"
#include "market/core/warnings/OVRINQuotationWarningManagerzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kTriggeredAlertPath = QStringLiteral("/market/alarm/detail");

} // namespace

PriceAlertsState& PriceAlertsState::shared() {
    static PriceAlertsState state;
    return state;
}

PriceAlertsState::PriceAlertsState() {
    auto& centre = platform::NotificationCenter::defaultCenter();
    centre.addObserver(this, kUserLoginStateChangeNotification, [this](const platform::Notification&) {
        if (OVRINUserManagerzqv::sharedManager().signedInUserId().isEmpty())
            m_alerts.clear();
        emit changed();
    });
    // What changed while the app was away is asked again.
    centre.addObserver(this, platform::kAppDidBecomeActiveNotification,
                       [this](const platform::Notification&) { emit changed(); });
}

QList<OVRINQuotationWarningModelPtr> PriceAlertsState::adopt(const QList<OVRINQuotationWarningModelPtr>& loaded) {
    QList<OVRINQuotationWarningModelPtr> held;
    held.reserve(loaded.size());
    for (const OVRINQuotationWarningModelPtr& alert : loaded) {
        if (!alert)
            continue;
        if (alert->id.isEmpty()) {
            held.append(alert);
            continue;
        }
        OVRINQuotationWarningModelPtr& record = m_alerts[alert->id];
        if (!record)
            record = alert;
        else if (record != alert)
            *record = *alert;
        held.append(record);
    }
    return held;
}

OVRINQuotationWarningModelPtr PriceAlertsState::find(const QString& alertId) const { return m_alerts.value(alertId); }

void PriceAlertsState::forget(const QStringList& alertIds) {
    for (const QString& id : alertIds)
        m_alerts.remove(id);
}

bool PriceAlertsState::noteLink(const QString& link) {
    const QUrl url(link);
    if (url.scheme() != QLatin1String("ovrin") || !url.path().endsWith(kTriggeredAlertPath))
        return false;
    const QString json = QUrlQuery(url).queryItemValue(QStringLiteral("jsonParam"), QUrl::FullyDecoded);
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return false;
    const QString id = document.object().value(QStringLiteral("id")).toString();
    // An alert that reminds once is off from its firing on; the others stay on.
    if (const OVRINQuotationWarningModelPtr record = find(id))
        if (record->u_alarmType() == WarningRemindType::Once)
            record->switchFlag = false;
    emit changed();
    return true;
}
