#pragma once

#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// The signed-in user's price alerts as the server last told them: one record per alert,
// shared by every screen that shows it (the symbol's alert list, the all-alerts list). A
// screen hands each list it loads to adopt() and shows the records it gets back, so that a
// change seen anywhere is seen everywhere.
//
// The server tells of a firing by its push ("ovrin://qvx/market/alarm/detail?jsonParam=..."):
// an alert that reminds once is switched off there and then, so its record is switched off
// at once and changed() asks every screen showing alerts, or the fired alerts' messages, to
// redraw and load again. The app's return to the front asks the screens to load again too
// (changes made while it was away). Signing out forgets every record.
class PriceAlertsState : public QObject {
    Q_OBJECT
public:
    static PriceAlertsState& shared();

    // The held records for the loaded ones, in the same order: an alert already held takes
    // the loaded values and stays the object the screens hold; a new one is held from now.
    QList<OVRINQuotationWarningModelPtr> adopt(const QList<OVRINQuotationWarningModelPtr>& loaded);
    // The held record of the alert; null when none is held.
    OVRINQuotationWarningModelPtr find(const QString& alertId) const;
    // The alerts are gone from the server (the user deleted them).
    void forget(const QStringList& alertIds);

    // A push link arrived; a triggered alert's link ("/market/alarm/detail" with its
    // "jsonParam") updates the alert's record and tells the screens. Answers whether it was one.
    bool noteLink(const QString& link);

signals:
    // Records changed or may have (an alert fired: the server keeps a new fired-alert
    // message too): screens redraw from the records and load again.
    void changed();

private:
    PriceAlertsState();

    QHash<QString, OVRINQuotationWarningModelPtr> m_alerts;
};
