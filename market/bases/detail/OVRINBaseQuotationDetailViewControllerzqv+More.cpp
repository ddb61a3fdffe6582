// The more sheet of the pages showing one symbol, and the symbol's subscriptions.

#include "market/bases/floating/FloatingTargetPage.h"
#include "market/bases/floating/OVRINFloatingWindowManagerzqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "market/bases/detail/OVRINBaseQuotationDetailViewControllerzqv.h"
#include "market/core/aitracking/OVRINTrackingManagerzqv.h"
#include "market/bases/detail/OVRINSymbolInfoViewControllerzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINBottomSheetModelzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QUrl>


namespace {

const QString kSubscribeAnalysis = QStringLiteral("NEWS_ANALYSIS");
const QString kMarketAnalyseSubscribeNotification = QStringLiteral("kMarketAnalyseSubscribeNotification");
const QString kSubscribeFluctuation = QStringLiteral("MARKET_FLUCTUATION");
const QString kAnalysisSubscribedLink = QStringLiteral("ovrin://qvx/news/analysis/subscribed?symbolCode=");
constexpr quint64 kFluctuationPushSwitch = 201;

QString moreSheetLoginUrl() {
    return OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login"));
}

} // namespace

void OVRINBaseQuotationDetailViewControllerzqv::onMoreAction() {
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    ovrin_getSymbolSubscribeStatus([self] {
        if (!self)
            return;
        const QString code = self->symbolModel()->symbolCode;
        OVRINBottomSheetViewzqv::Actions actions;
        const bool floating = OVRINFloatingWindowManagerzqv::sharedManager().ovrin_judgeHasSymbolWithCode(code);
        actions.append(OVRINBottomSheetModelzqv::modelWithTitle(
            NSLocalizedString(floating ? QStringLiteral("Float_Window_Close") : QStringLiteral("Float_Window")), [self] {
                if (self)
                    self->toggleFloatingWindow();
            }));
        for (const QString& type : {kSubscribeAnalysis, kSubscribeFluctuation}) {
            const bool analysis = type == kSubscribeAnalysis;
            auto row = OVRINBottomSheetSwitchModelzqv::modelWithTitle(
                NSLocalizedString(analysis ? QStringLiteral("Home_Market_Analysize") : QStringLiteral("Market_Fluctuation_Alert")),
                analysis ? self->m_analyzeOn : self->m_fluctuationOn, {});
            std::weak_ptr<OVRINBottomSheetSwitchModelzqv> weakRow = row;
            row->switchChangeBlock = [self, type, weakRow](bool on) {
                if (!self)
                    return;
                if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
                    if (auto* sheet = qobject_cast<OVRINBottomSheetViewzqv*>(self->m_moreSheet.data()))
                        sheet->doDismissAlertAndSheetView();
                    OVRINRouterzqv::openURLString(moreSheetLoginUrl(), self);
                    return;
                }
                if (auto held = weakRow.lock())
                    held->on = on;
                self->ovrin_updateSymbolSubscribeStatus(on, type, {}, [self, weakRow, on] {
                    // The back end kept the old state: so does the switch.
                    auto held = weakRow.lock();
                    if (!held || !self)
                        return;
                    held->on = !on;
                    if (auto* sheet = qobject_cast<OVRINBottomSheetViewzqv*>(self->m_moreSheet.data()))
                        sheet->tableView()->reloadData();
                });
            };
            actions.append(row);
        }
        actions.append(OVRINBottomSheetModelzqv::modelWithTitle(NSLocalizedString(QStringLiteral("Symbol_Summary")), [self] {
            if (!self || !self->detailNavigation())
                return;
            auto summary = std::make_shared<OVRINSymbolInfoViewControllerzqv>(self->symbolModel()->symbolCode);
            summary->setHidesBottomBarWhenPushed(true);
            self->detailNavigation()->pushViewController(summary, true);
        }));
        if (self->offersShare())
            actions.append(OVRINBottomSheetModelzqv::modelWithTitle(NSLocalizedString(QStringLiteral("Deal_Share")), [self] {
                if (self)
                    self->shareAction();
            }));
        auto* sheet = OVRINBottomSheetViewzqv::viewWithTitle(NSLocalizedString(QStringLiteral("Deal_Other")), actions);
        sheet->setObjectName(QStringLiteral("moreSheet"));
        self->m_moreSheet = sheet;
        sheet->showSheetViewStyleOnParentController(self);
    });
}

void OVRINBaseQuotationDetailViewControllerzqv::ovrin_getSymbolSubscribeStatus(Completion completion) {
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    showHUDLoading(view());
    OVRINCommonNetService::ovrin_getCommonSwitchWithSymbol(
        symbolModel()->symbolCode, {kSubscribeAnalysis, kSubscribeFluctuation},
        [self, completion](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            dismissHUDLoading(self->view());
            if (result.isSuccess()) {
                self->m_analyzeOn = OVRINCommonNetService::enabelForKey(result, kSubscribeAnalysis);
                self->m_fluctuationOn = OVRINCommonNetService::enabelForKey(result, kSubscribeFluctuation);
            }
            if (completion)
                completion();
        });
}

void OVRINBaseQuotationDetailViewControllerzqv::ovrin_updateSymbolSubscribeStatus(bool on, const QString& type,
                                                                                Completion completion, Completion refused) {
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    const QString code = symbolModel()->symbolCode;
    showHUDLoading(view());
    OVRINCommonNetService::ovrin_updateCommonSwitchWithSymbol(
        code, type, on,
        [self, on, type, code, completion, refused](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            dismissHUDLoading(self->view());
            if (!result.isSuccess()) {
                // A refused change is told, and the switch goes back.
                OVRINBaseNetServicezqv::tellIfFailed(result, self->view());
                if (refused)
                    refused();
            } else if (type == kSubscribeAnalysis) {
                platform::NotificationCenter::defaultCenter().post(
                    kMarketAnalyseSubscribeNotification, nullptr,
                    {{QStringLiteral("name"), code}, {QStringLiteral("enable"), on ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")}});
                // A subscription shows the analyses' subscription alert over the page.
                if (on) {
                    if (auto* sheet = qobject_cast<OVRINBottomSheetViewzqv*>(self->m_moreSheet.data()))
                        sheet->doDismissAlertAndSheetView();
                    OVRINRouterzqv::openURLString(kAnalysisSubscribedLink + QString::fromLatin1(QUrl::toPercentEncoding(code)), self);
                }
            } else if (type == kSubscribeFluctuation) {
                platform::NotificationCenter::defaultCenter().post(
                    kMarketFluctuationSubscribeStatedChangedNotification, nullptr,
                    {{QStringLiteral("symbolCode"), code}, {QStringLiteral("status"), on}});
                if (on && !OVRINCommonSwitchManagerzqv::switchForType(kFluctuationPushSwitch)) {
                    if (auto* sheet = qobject_cast<OVRINBottomSheetViewzqv*>(self->m_moreSheet.data()))
                        sheet->doDismissAlertAndSheetView();
                    auto* alert = OVRINAlertViewzqv::viewWithTitle(
                        QString(), NSLocalizedString(QStringLiteral("Market_Fluctuation_Close_Tip")),
                        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
                         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Deal_Warning_Open")), 1,
                                                              [self] {
                                                                  if (self)
                                                                      self->ovrin_openSystemFulctuation();
                                                              })});
                    alert->showAlertViewStyleOnParentController(self);
                }
            }
            if (completion)
                completion();
        });
}

void OVRINBaseQuotationDetailViewControllerzqv::ovrin_openSystemFulctuation() {
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(this);
    showHUDLoading(view());
    OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(kFluctuationPushSwitch, true, [self] {
        if (!self)
            return;
        dismissHUDLoading(self->view());
        if (OVRINCommonSwitchManagerzqv::switchForType(kFluctuationPushSwitch))
            showHUDMessage(self->view(), NSLocalizedString(QStringLiteral("Record_Status_SUCCESS")));
    });
}

void OVRINBaseQuotationDetailViewControllerzqv::toggleFloatingWindow() {
    // The page parked in the window is the one on the navigation stack: the pager of a tab.
    platform::ViewController* target = CommonKit::currentViewController();
    if (!target)
        return;
    floating_target::toggleWindow(*target, *symbolModel(), OVRINUserManagerzqv::sharedManager().isLogin(),
                                  [] { OVRINRouterzqv::openURLString(moreSheetLoginUrl(), nullptr); });
}
