#pragma once

#include "trade/core/account/OVRINLeverageModelzqv.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QList>
#include <QPointer>

class OVRINOpenAccountFlowLeverageViewzqv;
class OVRINOpenAccountFlowProgressViewzqv;
class OVRINOpenAccountFlowProtocolViewzqv;

// The live account's opening, one screen for all its steps under a progress bar: first the
// leverage the account starts with (the options the server offers a new account), then the
// trading agreements. Accept opens the live account on the server with the chosen leverage
// and shows the success alert; Cancel and Back go back to the leverage, keeping it. Closing the alert leaves
// the screen and, while the identity is not approved, goes on to the identity check; its
// receive-and-trade button leads to the Markets tab. A refused opening shows the server's
// message and stays on the agreements.
class OVRINOpenAccountFlowViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    enum class Step { Leverage = 1, Agreements = 2 };
    static constexpr int kSteps = 2;

    OVRINOpenAccountFlowViewControllerzqv();

    Step step() const { return m_step; }
    OVRINOpenAccountFlowProgressViewzqv* progressView() const { return m_progressView; }
    // The steps, once built: the leverage when its options have been answered.
    OVRINOpenAccountFlowLeverageViewzqv* leverageView() const;
    OVRINOpenAccountFlowProtocolViewzqv* agreementsView() const;
    const QList<OVRINLeverageModelPtr>& leverages() const { return m_leverages; }

    // Asks for the options; a failure offers to ask again.
    void ovrin_requestLeverages();
    // Accept on the agreements: opens the live account with the chosen leverage.
    void ovrin_openLiveAccount();

    // Back (the button, the key or the swipe) on the agreements goes to the leverage step,
    // with the leverage chosen kept, as Cancel does; on the leverage it leaves the flow.
    bool navigationShouldPopOnBackButton() override;
    bool navigationShouldBeginBackSwipe() override;

protected:
    void viewDidLoad() override;

private:
    void buildLeverageStep();
    void showStep(Step step);
    void showOpenedAlert();

    Step m_step = Step::Leverage;
    bool m_opening = false;
    QList<OVRINLeverageModelPtr> m_leverages;
    OVRINOpenAccountFlowProgressViewzqv* m_progressView = nullptr;
    QPointer<OVRINOpenAccountFlowLeverageViewzqv> m_leverageView;
    QPointer<OVRINOpenAccountFlowProtocolViewzqv> m_agreementsView;
};
