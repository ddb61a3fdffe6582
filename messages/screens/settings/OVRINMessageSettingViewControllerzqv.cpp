#include "messages/screens/settings/OVRINMessageSettingViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/settings/OVRINNotifySettingTipViewzqv.h"
#include "messages/screens/settings/SettingsMetrics.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Label.h"
#include "user/core/guards/OVRINBindContactPage.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

using namespace settings_metrics;

OVRINMessageSettingViewControllerzqv::OVRINMessageSettingViewControllerzqv()
    : NotifySwitchPage(QStringLiteral("Message_Setting"),
                       {{QString(),
                         {{400, QStringLiteral("Message_Type_Announcement")},
                          {401, QStringLiteral("Setting_Email_System_Notification")},
                          {402, QStringLiteral("Tab_Markets")}}}},
                       kMessageRowHeight) {}

void OVRINMessageSettingViewControllerzqv::switchChanged() {
    platform::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
}

OVRINNotifyPushSettingViewControllerzqv::OVRINNotifyPushSettingViewControllerzqv()
    : NotifySwitchPage(QStringLiteral("Setting_Notify_Notification"),
                       {{QStringLiteral("Tab_Markets"),
                         {{200, QStringLiteral("Market_Warning")}, {201, QStringLiteral("Market_Fluctuation")}}},
                        {QStringLiteral("Home_Market_Analysize_Subscribe"),
                         {{202, QStringLiteral("Living_Live_Stream")}, {203, QStringLiteral("Home_Market_Analysize")}}},
                        {QStringLiteral("Tab_Trade"), {{204, QStringLiteral("Follow_Information")}}},
                        {QStringLiteral("Bonus_CashBack"),
                         {{205, QStringLiteral("Setting_Push_RedPackage_Tip")}, {206, QStringLiteral("Setting_Push_Reward_Tip")}}}},
                       kPushRowHeight) {}

OVRINNotifyEmailSettingViewControllerzqv::OVRINNotifyEmailSettingViewControllerzqv()
    : NotifySwitchPage(QStringLiteral("Setting_Notify_Email"),
                       {{QStringLiteral("Home_Market_Analysize_Subscribe"),
                         {{300, QStringLiteral("Home_Market_Analysize")},
                          {301, QStringLiteral("Setting_Push_RedPackage_Tip")},
                          {302, QStringLiteral("Setting_Email_Referral_Remind")},
                          {303, QStringLiteral("Setting_Email_Event_Remind")},
                          {304, QStringLiteral("Setting_Email_System_Notification")}}}},
                       kPushRowHeight) {}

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

// ---- the entry page -------------------------------------------------------------------------

OVRINNotifySettingViewControllerzqv::OVRINNotifySettingViewControllerzqv() = default;

void OVRINNotifySettingViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Setting_Notify")));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("notifySettingTable"));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().separatorColor);
    table->reloadData();
}

int OVRINNotifySettingViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINNotifySettingViewControllerzqv::numberOfRows(platform::TableView&, int) { return 2; }

platform::TableViewCell* OVRINNotifySettingViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    static const QString kNotifyEntryCell = QStringLiteral("NotifyEntry");
    platform::TableViewCell* cell = table.dequeueReusableCell(kNotifyEntryCell);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, kNotifyEntryCell);
    const QStringList titles{QStringLiteral("Setting_Notify_Notification"), QStringLiteral("Setting_Notify_Email")};
    cell->textLabel()->setText(path.row >= 0 && path.row < titles.size() ? NSLocalizedString(titles.at(path.row)) : QString());
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

void OVRINNotifySettingViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    openRow(path.row);
}

void OVRINNotifySettingViewControllerzqv::openRow(int row) {
    platform::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    if (row == 0) {
        navigation->pushViewController(std::make_shared<OVRINNotifyPushSettingViewControllerzqv>(), true);
        return;
    }
    if (row != 1)
        return;
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    if (user && !user->email.isEmpty()) {
        navigation->pushViewController(std::make_shared<OVRINNotifyEmailSettingViewControllerzqv>(), true);
        return;
    }
    // Back here once the e-mail is bound.
    QPointer<OVRINNotifySettingViewControllerzqv> self(this);
    platform::ViewController::Ptr bind = OVRINBindContactPage::make(OVRINBindContactPage::kChoose, [self] {
        if (self && self->navigationController())
            self->navigationController()->popViewController(true);
    });
    if (!bind)
        return;
    bind->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(bind, true);
}
