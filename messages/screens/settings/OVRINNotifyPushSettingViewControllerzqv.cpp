#include "messages/screens/settings/OVRINNotifyPushSettingViewControllerzqv.h"

#include "messages/screens/settings/OVRINNotifySettingTipViewzqv.h"
#include "messages/screens/settings/SettingsMetrics.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/list/TableView.h"

#include <QPointer>

OVRINNotifyPushSettingViewControllerzqv::OVRINNotifyPushSettingViewControllerzqv()
    : NotifySwitchPage(QStringLiteral("Setting_Notify_Notification"),
                       {{QStringLiteral("Tab_Markets"),
                         {{200, QStringLiteral("Market_Warning")}, {201, QStringLiteral("Market_Fluctuation")}}},
                        {QStringLiteral("Home_Market_Analysize_Subscribe"),
                         {{202, QStringLiteral("Living_Live_Stream")}, {203, QStringLiteral("Home_Market_Analysize")}}},
                        {QStringLiteral("Tab_Trade"), {{204, QStringLiteral("Follow_Information")}}},
                        {QStringLiteral("Bonus_CashBack"),
                         {{205, QStringLiteral("Setting_Push_RedPackage_Tip")}, {206, QStringLiteral("Setting_Push_Reward_Tip")}}}},
                       settings_metrics::kPushRowHeight) {}

void OVRINNotifyPushSettingViewControllerzqv::viewWillAppear(bool animated) {
    NotifySwitchPage::viewWillAppear(animated);
    QPointer<OVRINNotifyPushSettingViewControllerzqv> self(this);
    OVRINNotifySettingTipViewzqv::ovrin_getShouldShowWarningTip([self](bool shouldShow) {
        platform::MainQueue::async([self, shouldShow] {
            if (!self || !self->isViewLoaded())
                return;
            platform::TableView* table = self->tableView();
            if (!shouldShow) {
                table->setTableHeaderView(nullptr);
                return;
            }
            auto* tip = new OVRINNotifySettingTipViewzqv;
            QPointer<platform::TableView> list(table);
            tip->block = [list] {
                if (list)
                    list->setTableHeaderView(nullptr);
            };
            table->setTableHeaderView(tip);
        });
    });
}
