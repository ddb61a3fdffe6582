#pragma once

// The one shared holder of the welcome-bonus information: made at start-up, it fetches
// the information once and again whenever a screen asks, and keeps the latest answer for
// everyone to read. Several fetches may run at once; each answer replaces the value in
// the order the answers arrive (a failed one leaves none), and each caller's completion
// runs after its own answer. Account changes and sign-out do not touch it. Main thread.

#include "rewards/bonus/OVRINWelcomeBonusInfoModelzqv.h"
#include "trade/account/OVRINAccountManagerProtocol.h"

#include <QObject>
#include <functional>
#include <optional>

class OVRINBonusInfoManagerzqv : public QObject, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Made on first use: it then joins the trading-account manager's listeners and starts
    // a fetch.
    static OVRINBonusInfoManagerzqv& sharedManager();
    // Ends the shared manager; the next sharedManager() makes a new one (tests).
    static void resetSharedManager();

    // None until the first answer, and after a failed fetch.
    const std::optional<OVRINWelcomeBonusInfoModelzqv>& bonusInfoModel() const { return m_bonusInfoModel; }
    void setBonusInfoModel(const std::optional<OVRINWelcomeBonusInfoModelzqv>& model) { m_bonusInfoModel = model; }

    // Asks for the information ("latest" false); the completion, if any, runs after the
    // answer has been stored.
    void ovrin_getBonusWithCompletion(std::function<void()> completion = {});

private:
    OVRINBonusInfoManagerzqv();

    std::optional<OVRINWelcomeBonusInfoModelzqv> m_bonusInfoModel;
};
