#include "trade/tab/OVRINTradeRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "platform/core/TypeRegistry.h"
#include "trade/account/DemoAccountLockedEntry.h"
#include "trade/account/OpeningAgreementsEntry.h"
#include "trade/account/OVRINSwitchToDemoAccountHandlerzqv.h"
#include "trade/cards/OVRINDemoAccountLockedView.h"
#include "trade/detail/OVRINPendingDetailViewControllerzqv.h"
#include "trade/detail/OVRINPositionDetailViewControllerzqv.h"
#include "trade/mt5/OVRINMT5PwdChangeViewController.h"
#include "trade/mt5/OVRINMT5ReceivePwdViewController.h"
#include "trade/mt5/QZRMT5ViewController.h"
#include "trade/opening/OVRINOpenAccountFlowProtocolViewzqv.h"
#include "trade/opening/OVRINOpenAccountFlowViewControllerzqv.h"
#include "trade/opening/OVRINOpenAccountHandler.h"
#include "trade/opening/OVRINOpenLiveAccountInterceptorzqv.h"
#include "trade/opening/TradeAccountScreens.h"
#include "trade/position/OVRINPositionViewControllerzqv.h"
#include "trade/position/OVRINSheetPositionListView.h"
#include "trade/position/OVRINTradeAccountManagerzqv+Close.h"
#include "trade/records/OrderDetailPages.h"
#include "trade/records/PositionCloser.h"
#include "trade/settings/OVRINDemoAccountManageViewController.h"
#include "trade/settings/OVRINTradeSettingViewControllerzqv.h"
#include "trade/settings/QZRMT5LeverageViewController.h"
#include "trade/tab/OVRINTradeUnloginViewControllerzqv.h"
#include "trade/tab/OVRINTradeViewControllerzqv.h"

void ovrin_registerTradeClasses() {
    ovrin_installTradeAccountScreens();
    // The detail pages the symbol page's order panel opens.
    order_detail_pages::setMakers(
        [](const OVRINTradePositionModelzqv& position) {
            return std::make_shared<OVRINPositionDetailViewControllerzqv>(position);
        },
        [](const OVRINTradePendingModelPtr& order, std::function<void()> cancelled, std::function<void()> edited) {
            auto page = std::make_shared<OVRINPendingDetailViewControllerzqv>(order);
            page->onClosePendingBlock = std::move(cancelled);
            page->onEditPendingBlock = std::move(edited);
            return page;
        });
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
