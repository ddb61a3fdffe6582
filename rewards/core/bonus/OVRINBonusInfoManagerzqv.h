#pragma once

// The one shared holder of the welcome-bonus information: made at start-up, it fetches
// the information once and again whenever a screen asks, and keeps it for everyone to read.
// Several fetches may run at once: only the answer of the newest one is applied, and a
// caller's completion runs once the newest fetch has answered, so it never reads an older
// answer than its own. A failed fetch keeps the last good information. A sign-in or
// sign-out clears it (it belongs to the user who was signed in) and fetches it again.
// Main thread.

#include "rewards/core/bonus/OVRINWelcomeBonusInfoModelzqv.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class OVRINBonusInfoManagerzqv : public QObject, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Made on first use: it then joins the trading-account manager's listeners, observes
    // the sign-in state and starts a fetch.
    static OVRINBonusInfoManagerzqv& sharedManager();
    // Ends the shared manager; the next sharedManager() makes a new one (tests).
    static void resetSharedManager();
    ~OVRINBonusInfoManagerzqv() override;

    // None until the first good answer, and after a sign-in state change until the next.
    const std::optional<OVRINWelcomeBonusInfoModelzqv>& bonusInfoModel() const { return m_bonusInfoModel; }
    void setBonusInfoModel(const std::optional<OVRINWelcomeBonusInfoModelzqv>& model) { m_bonusInfoModel = model; }

    // Asks for the information ("latest" false); the completion, if any, runs after the
    // newest fetch has answered.
    void ovrin_getBonusWithCompletion(std::function<void()> completion = {});

private:
    OVRINBonusInfoManagerzqv();
    void loginStateChanged();
    void answered(quint64 fetch, std::optional<OVRINWelcomeBonusInfoModelzqv> info);

    struct Waiting {
        quint64 fetch;
        std::function<void()> completion;
    };

    std::optional<OVRINWelcomeBonusInfoModelzqv> m_bonusInfoModel;
    quint64 m_newestFetch = 0;
    QList<Waiting> m_waiting;
};
