#include "messages/screens/settings/OVRINNotifySettingViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/settings/OVRINNotifyEmailSettingViewControllerzqv.h"
#include "messages/screens/settings/OVRINNotifyPushSettingViewControllerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Label.h"
#include "user/core/guards/OVRINBindContactPage.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QLabel>
#include <QPointer>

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
