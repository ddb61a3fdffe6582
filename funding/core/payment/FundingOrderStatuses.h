#pragma once

#include <QObject>
#include <QString>

// The live state of the user's funding orders (deposits, remittances, USDT orders and
// withdrawals) and their statuses, for the whole app: every screen showing one follows it
// rather than its own reading. The server tells each change of one of the user's orders,
// whatever made it (the provider, the back office, another screen), on the user's topic;
// the app's return to the front counts as a change of any order, since the server may
// have moved them meanwhile. Each change is told at once to the screens, which read the
// order (or their list) again. Main thread only.
class FundingOrderStatuses : public QObject {
    Q_OBJECT
public:
    static FundingOrderStatuses& shared();

    // The server changed the order of that number; an empty number: any order may have.
    void serverChanged(const QString& orderNo);
    // Moves with every change told, so that a screen can tell whether one came while it
    // was away.
    quint64 revision() const { return m_revision; }

    // Whether a change of the number concerns the screen showing `shown`.
    static bool concerns(const QString& changed, const QString& shown) {
        return changed.isEmpty() || changed == shown;
    }

signals:
    void changed(const QString& orderNo);

private:
    FundingOrderStatuses();

    quint64 m_revision = 0;
};

// Hands the user topic's funding messages to the state; the composition root calls it.
void ovrin_installFundingOrderHooks();
