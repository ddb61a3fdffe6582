#pragma once

#include "foundation/livestate/LiveList.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "market/core/warnings/OVRINQuotationWarningAllModelzqv.h"
#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The signed-in user's price alerts as the server last told them, as live states
// (foundation/livestate/) the alert screens bind to: each symbol's alerts, and every alert
// grouped by symbol for a category, each made on the first ask. The server tells each change
// of one of the user's alerts, whatever made it (added, changed, switched or deleted on any
// device, fired by the market), on the user's topic ("ALARM" with the alert's id): every
// state followed is read again. The user's own changes go through here: the server is told,
// and once it accepted, the states take the change at once and are read again. Signing in or
// out empties them. Shows nothing.
//
// Main thread only.
class PriceAlerts : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const OVRINResponseResultzqv& result)>;

    static PriceAlerts& shared();
    // Ends the shared alerts; the next shared() makes new ones (tests).
    static void resetShared();

    // The alerts of the symbol, in the server's order, under their ids.
    LiveList<OVRINQuotationWarningModelPtr>& ofSymbol(const QString& symbolCode);
    // Every alert of the category's symbols ("" for all), one group per symbol in the
    // server's order, under the group's symbol code.
    LiveList<OVRINQuotationWarningAllModelPtr>& groups(const QString& categoryCode);
    static QString keyOfAlert(const OVRINQuotationWarningModelPtr& alert) { return alert ? alert->id : QString(); }
    // Whether any state holds the alert of the id.
    bool holds(const QString& alertId) const;

    // ---- the user's own changes --------------------------------------------------------
    // A new alert of the form's record (its id empty); code 1501 when the user keeps as many
    // as the server allows.
    void add(const OVRINQuotationWarningModelzqv& alert, Done done);
    // The alert of the record's id takes its values.
    void change(const OVRINQuotationWarningModelzqv& alert, Done done);
    void setSwitch(const QString& alertId, bool on, Done done);
    void remove(const QStringList& alertIds, Done done);

    // The alert's latest firing as the server tells it (its detail, mapped to the model
    // class): what a fired alert's sheet shows once the alert is known to be the user's.
    void readFiring(const QString& alertId, const OVRINModelClass& modelClass, Done done);

    // The server changed the alert of that id (empty: any): every state followed is read
    // again.
    void serverChanged(const QString& alertId);

private:
    PriceAlerts();
    void clear();
    // Every state made so far.
    QList<LiveState*> states() const;
    // Each held record of the alert, in every state.
    void forEachHeld(const QString& alertId, const std::function<void(OVRINQuotationWarningModelzqv&)>& change);
    void afterOwnChange(const OVRINResponseResultzqv& result, const Done& done);

    QHash<QString, LiveList<OVRINQuotationWarningModelPtr>*> m_bySymbol;
    QHash<QString, LiveList<OVRINQuotationWarningAllModelPtr>*> m_groups;
};

// Hands the user topic's alert messages to the alerts; the composition root calls it.
void ovrin_installPriceAlertHooks();
