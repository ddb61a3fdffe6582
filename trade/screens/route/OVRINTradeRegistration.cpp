#include "trade/screens/route/OVRINTradeRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "platform/core/TypeRegistry.h"
#include "trade/core/account/DemoAccountLockedEntry.h"
#include "trade/core/account/OpeningAgreementsEntry.h"
#include "trade/core/account/OVRINSwitchToDemoAccountHandlerzqv.h"
#include "trade/screens/accountcards/OVRINDemoAccountLockedView.h"
#include "trade/screens/dealdetail/OVRINPendingDetailViewControllerzqv.h"
#include "trade/screens/dealdetail/OVRINPositionDetailViewControllerzqv.h"
#include "trade/screens/mt5/OVRINMT5PwdChangeViewController.h"
#include "trade/screens/mt5/OVRINMT5ReceivePwdViewController.h"
#include "trade/screens/mt5/QZRMT5ViewController.h"
#include "trade/screens/opening/OVRINOpenAccountFlowProtocolViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowViewControllerzqv.h"
#include "trade/screens/opening/OVRINOpenAccountHandler.h"
#include "trade/screens/opening/OVRINOpenLiveAccountInterceptorzqv.h"
#include "trade/screens/opening/TradeAccountScreens.h"
#include "trade/screens/position/OVRINPositionViewControllerzqv.h"
#include "trade/screens/position/OVRINSheetPositionListView.h"
#include "trade/screens/position/OVRINTradeAccountManagerzqv+Close.h"
#include "trade/core/records/OrderDetailPages.h"
#include "trade/core/records/PositionCloser.h"
#include "trade/screens/settings/OVRINDemoAccountManageViewController.h"
#include "trade/screens/settings/OVRINTradeSettingViewControllerzqv.h"
#include "trade/screens/settings/QZRMT5LeverageViewController.h"
#include "trade/screens/tab/OVRINTradeUnloginViewControllerzqv.h"
#include "trade/screens/tab/OVRINTradeViewControllerzqv.h"

void ovrin_registerTradeClasses() {
    ovrin_installTradeAccountScreens();
    // The detail pages the symbol page's order panel opens.
    order_detail_pages::setMakers(
        [](const OVRINTradePositionModelzqv& position) {
            return std::make_shared<OVRINPositionDetailViewControllerzqv>(position);
        },
        [](const OVRINTradePendingModelPtr& order) { return std::make_shared<OVRINPendingDetailViewControllerzqv>(order); });
    platform::TypeRegistry::shared().add<platform::View, OVRINOpenAccountFlowProtocolViewzqv>(
        kOpeningAgreementsViewClassName);
    // The close the watch list's position rows use, and the lock panel of the AI tracking lists.
    position_closer::setCloser([](const OVRINTradePositionModelPtr& position, const QString& lots,
                                  platform::ViewController* controller, position_closer::Completion completion) {
        return close(OVRINTradeAccountManagerzqv::shardManager(), position, lots, controller, std::move(completion));
    });
    platform::TypeRegistry::shared().add<platform::View, OVRINDemoAccountLockedView>(kDemoAccountLockedViewClassName);
    OVRINRouterzqv::registerClass<OVRINTradeViewControllerzqv>(QStringLiteral("OVRINTradeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINTradeUnloginViewControllerzqv>(QStringLiteral("OVRINTradeUnloginViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINPositionViewControllerzqv>(QStringLiteral("OVRINPositionViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINSwitchToDemoAccountHandlerzqv>(QStringLiteral("OVRINSwitchToDemoAccountHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINOpenAccountHandler>(QStringLiteral("OVRINOpenAccountHandler"));
    OVRINRouterzqv::registerClass<OVRINOpenLiveAccountInterceptorzqv>(QStringLiteral("OVRINOpenLiveAccountInterceptorzqv"));
    OVRINRouterzqv::registerClass<OVRINOpenAccountFlowViewControllerzqv>(QStringLiteral("OVRINOpenAccountFlowViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINTradeSettingViewControllerzqv>(QStringLiteral("OVRINTradeSettingViewControllerzqv"));
    OVRINRouterzqv::registerClass<QZRMT5LeverageViewController>(QStringLiteral("QZRMT5LeverageViewController"));
    OVRINRouterzqv::registerClass<OVRINDemoAccountManageViewController>(QStringLiteral("OVRINDemoAccountManageViewController"));
    OVRINRouterzqv::registerClass<QZRMT5ViewController>(QStringLiteral("QZRMT5ViewController"));
    OVRINRouterzqv::registerClass<OVRINMT5ReceivePwdViewController>(QStringLiteral("OVRINMT5ReceivePwdViewController"));
    OVRINRouterzqv::registerClass<OVRINMT5PwdChangeViewController>(QStringLiteral("OVRINMT5PwdChangeViewController"));
    // The position list other areas' sheets hold (the live room's).
    platform::TypeRegistry::shared().add<platform::View, OVRINSheetPositionListView>(
        OVRINSheetPositionListView::kRegisteredName);
}
