/*
 * Runs the account-opening flow: it loads the leverage options, shows the leverage step, then the
 * agreements step, and on Accept asks for a live account. showStep() is the one place that
 * switches steps, keeping the visible view, the progress bar and m_step in agreement. The option
 * objects are shared with the leverage view, so the choice made there is read straight from
 * m_leverages when the account is opened. A successful opening ends in an alert whose dismissal
 * leaves the flow.
 */
#include "trade/screens/opening/OVRINOpenAccountFlowViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowLeverageViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowProgressViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowProtocolViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowSuccessAlertzqv.h"
#include "trade/screens/opening/OpeningMetrics.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

using namespace opening_metrics;

OVRINOpenAccountFlowViewControllerzqv::OVRINOpenAccountFlowViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

OVRINOpenAccountFlowLeverageViewzqv* OVRINOpenAccountFlowViewControllerzqv::leverageView() const { return m_leverageView; }

OVRINOpenAccountFlowProtocolViewzqv* OVRINOpenAccountFlowViewControllerzqv::agreementsView() const { return m_agreementsView; }

void OVRINOpenAccountFlowViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")));
    m_progressView = OVRINOpenAccountFlowProgressViewzqv::viewWithSteps(kSteps, qint64(Step::Leverage));
    m_progressView->setObjectName(QStringLiteral("flowProgress"));
    ovrin_add(view(), m_progressView);
    // The bar sets its own frame when constructed, and that size is turned into a constraint here.
    const QSize bar = m_progressView->size();
    ovrin_makeLayouts(m_progressView, [this, bar](platform::ConstraintMaker& make) {
        make.left().equalTo(view());
        make.top().equalTo(view()).offset(kFlowProgressTop);
        make.size().equalTo(bar);
    });
    // Comes last because the step views are anchored to the bar's bottom edge and showStep() uses
    // the bar unchecked.
    ovrin_requestLeverages();
}

void OVRINOpenAccountFlowViewControllerzqv::ovrin_requestLeverages() {
    ovrin_displayLoadingView(view());
    // The options of an account still to be opened: none of the user's accounts is named.
    OVRINUserNetServicezqv::ovrin_requestLeverageList(
        false, OVRINModelClass::of<OVRINLeverageModelPtr>(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Success alone is not enough: the data must also be a list of the expected type,
            // since it is dereferenced below. An empty list passes and gives a step without
            // options.
            const auto* options = result.responseDataAs<QList<OVRINLeverageModelPtr>>();
            if (!result.isSuccess() || !options) {
                // The retry may be tapped much later, so it holds a guarded pointer. It runs this
                // whole method again, beginning with the loading view.
                QPointer<OVRINOpenAccountFlowViewControllerzqv> self(this);
                ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::failedConfig([self] {
                                             if (self)
                                                 self->ovrin_requestLeverages();
                                         }));
                return;
            }
            ovrin_dismissLoadingView(view());
            // Copying the list copies pointers, not models, so a tap in the leverage view flags
            // the very objects held here.
            m_leverages = *options;
            buildLeverageStep();
            showStep(Step::Leverage);
        }));
}

void OVRINOpenAccountFlowViewControllerzqv::buildLeverageStep() {
    // The old view is deleted once control returns to the event loop, while the member moves to
    // the new view at once.
    if (m_leverageView)
        m_leverageView->deleteLater();
    m_leverageView = new OVRINOpenAccountFlowLeverageViewzqv(m_leverages, NSLocalizedString(QStringLiteral("Open_Account_Flow_Leverage_Desc")));
    m_leverageView->setObjectName(QStringLiteral("flowLeverageStep"));
    m_leverageView->block = platform::guarded(this, [this] { showStep(Step::Agreements); });
    ovrin_add(view(), m_leverageView);
    ovrin_makeLayouts(m_leverageView, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(platform::anchors(m_progressView).bottom).offset(kFlowStepGap);
    });
}

// From the agreements step, back returns to the leverage step and false keeps the controller on
// the stack. From the leverage step the pop goes ahead.
bool OVRINOpenAccountFlowViewControllerzqv::navigationShouldPopOnBackButton() {
    if (m_step != Step::Agreements)
        return true;
    showStep(Step::Leverage);
    return false;
}

bool OVRINOpenAccountFlowViewControllerzqv::navigationShouldBeginBackSwipe() {
    // The swipe follows the same rule, side effect included: asking during the agreements step
    // already switches the flow back and then refuses the swipe.
    return navigationShouldPopOnBackButton();
}

void OVRINOpenAccountFlowViewControllerzqv::showStep(Step step) {
    // The agreements view is built on first need and afterwards only hidden, so returning to it
    // shows the same view.
    if (step == Step::Agreements && !m_agreementsView) {
        m_agreementsView = new OVRINOpenAccountFlowProtocolViewzqv;
        m_agreementsView->setObjectName(QStringLiteral("flowAgreementsStep"));
        m_agreementsView->setAnswerBlocks(platform::guarded(this, [this] { ovrin_openLiveAccount(); }),
                                          platform::guarded(this, [this] { showStep(Step::Leverage); }));
        ovrin_add(view(), m_agreementsView);
        ovrin_makeLayouts(m_agreementsView, [this](platform::ConstraintMaker& make) {
            make.left().right().bottom().equalTo(view());
            make.top().equalTo(platform::anchors(m_progressView).bottom).offset(kFlowStepGap);
        });
    }
    if (m_leverageView)
        m_leverageView->setVisible(step == Step::Leverage);
    if (m_agreementsView)
        m_agreementsView->setVisible(step == Step::Agreements);
    // The bar is walked one step at a time so that each segment passed is filled or emptied. Step
    // values must lie within 1 to kSteps: next() and previous() do nothing at the ends, and these
    // loops rely on them moving.
    while (m_progressView->currentStep() < qint64(step))
        m_progressView->next();
    while (m_progressView->currentStep() > qint64(step))
        m_progressView->previous();
    m_step = step;
}

void OVRINOpenAccountFlowViewControllerzqv::ovrin_openLiveAccount() {
    // A second Accept while the first is on its way opens nothing more.
    if (m_opening)
        return;
    m_opening = true;
    // The choice is read at Accept, so an option changed after going back counts. With none
    // flagged, a null string is sent as the proportion.
    const OVRINLeverageModelPtr chosen = leverage_options::lastCurrent(m_leverages);
    showHUDLoading(view());
    OVRINTradeAccountManagerzqv::shardManager().ovrin_openMTAccountWithLiveStatus(
        true, chosen ? chosen->proportion : QString(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Cleared before the result is examined, so Accept works again after a failure.
            m_opening = false;
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view())) {
                return;
            }
            showOpenedAlert();
        }));
}

void OVRINOpenAccountFlowViewControllerzqv::showOpenedAlert() {
    const std::optional<OVRINWelcomeBonusInfoModelzqv>& bonus = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    // Without bonus information the alert receives an empty string and shows a zero amount.
    auto* alert = new OVRINOpenAccountFlowSuccessAlertzqv(bonus ? bonus->openAccountCashBonus : QString());
    QPointer<OVRINOpenAccountFlowViewControllerzqv> self(this);
    // Noted now because the block still needs the stack after this controller has been popped from
    // it.
    QPointer<platform::NavigationController> nav(navigationController());
    // Closed: the flow is done; an identity still to be approved is the next thing to do.
    alert->setOnDismissBlock([self, nav] {
        if (!nav)
            return;
        // Pops only while this controller is on top, so a screen that has since taken its place is
        // left alone.
        if (self && nav->topViewController() == self.data())
            nav->popViewController(true);
        OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
        if (manager.openInfoStatus() != OVRINOpenInfoStatus::Approved)
            manager.kycOnController(nav);
    });
    alert->showAlertViewStyleOnParentController(this);
}
