#include "messages/screens/imaccount/OVRINChatSwitchAccountViewControllerzqv.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "messages/screens/imaccount/AccountMetrics.h"
#include "messages/screens/imaccount/OVRINChatSwitchAccountCellzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINTextFieldAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

using namespace account_metrics;

namespace {
QString accountFailure(const OVRINResponseResultzqv& result) {
    return result.responseMessage.isEmpty() ? NSLocalizedString(QStringLiteral("Net_Error")) : result.responseMessage;
}
} // namespace

OVRINChatSwitchAccountViewControllerzqv::OVRINChatSwitchAccountViewControllerzqv() {
    setRowModel<OVRINChatImUserInfoModelzqv>();
}

QList<OVRINChatImUserInfoModelzqv> OVRINChatSwitchAccountViewControllerzqv::accounts() const {
    QList<OVRINChatImUserInfoModelzqv> out;
    for (const std::any& row : const_cast<OVRINChatSwitchAccountViewControllerzqv*>(this)->dataSourceArray())
        if (const auto* account = std::any_cast<OVRINChatImUserInfoModelzqv>(&row))
            out.append(*account);
    return out;
}

int OVRINChatSwitchAccountViewControllerzqv::indexOf(qint64 imUserId) const {
    const QList<OVRINChatImUserInfoModelzqv> list = accounts();
    for (int i = 0; i < list.size(); ++i)
        if (list[i].imUserId == imUserId)
            return i;
    return -1;
}

void OVRINChatSwitchAccountViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Message_Manage_Account")));
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINChatSwitchAccountCellzqv>(table);
    table->setObjectName(QStringLiteral("accountTable"));
    setOvrin_background(table, OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    table->setRowHeight(OVRINChatSwitchAccountCellzqv::rowHeight());
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setContentInset(QMarginsF(0, kTopInset, 0, 0));
    ovrin_requestAccountList();
}

void OVRINChatSwitchAccountViewControllerzqv::ovrin_requestAccountList() {
    ovrin_displayLoadingView(view());
    OVRINChatNetServicezqv::ovrin_getImUserInfoListWithModelClass(
        OVRINModelClass::of<OVRINChatImUserInfoModelzqv>(),
        platform::guarded(this, [this, ticket = m_latest.next()](const OVRINResponseResultzqv& result) {
            if (!ticket.isCurrent())
                return;
            ovrin_handleResponseResult(result, platform::guarded(this, [this] { ovrin_requestAccountList(); }));
        }));
}

int OVRINChatSwitchAccountViewControllerzqv::numberOfSections(platform::TableView&) { return int(dataSourceArray().size()); }

int OVRINChatSwitchAccountViewControllerzqv::numberOfRows(platform::TableView&, int) { return 1; }

platform::TableViewCell* OVRINChatSwitchAccountViewControllerzqv::cellForRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINChatSwitchAccountCellzqv>(table, path);
    const OVRINChatImUserInfoModelzqv account = rowAt<OVRINChatImUserInfoModelzqv>(path.section);
    cell->setModel(account);
    cell->editNameBlock = platform::guarded(this, [this, id = account.imUserId] { ovrin_editName(id); });
    cell->editAvatarBlock = platform::guarded(this, [this, id = account.imUserId] { ovrin_editAvatar(id); });
    return cell;
}

double OVRINChatSwitchAccountViewControllerzqv::heightForFooter(platform::TableView&, int) { return kSectionFooter; }

QWidget* OVRINChatSwitchAccountViewControllerzqv::viewForFooter(platform::TableView&, int) {
    auto* footer = new platform::View;
    setOvrin_background(footer, OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    return footer;
}

void OVRINChatSwitchAccountViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (path.section < 0 || path.section >= dataSourceArray().size())
        return;
    const qint64 tapped = rowAt<OVRINChatImUserInfoModelzqv>(path.section).imUserId;
    if (QString::number(tapped) == OVRINUserManagerzqv::sharedManager().imUserId())
        return;
    ovrin_switchAccount(tapped);
}

void OVRINChatSwitchAccountViewControllerzqv::ovrin_switchAccount(qint64 imUserId) {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_switchImAccountWithModelClass(
        OVRINModelClass::of<OVRINChatImUserInfoModelzqv>(), QString::number(imUserId),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* active = result.responseDataAs<OVRINChatImUserInfoModelzqv>();
            if (!result.isSuccess() || !active) {
                showHUDMessage(view(), accountFailure(result));
                return;
            }
            OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
            if (auto user = session.user()) {
                user->imUserInfo = *active;
                session.updateUserInfo(user);
            }
            tableView()->reloadData();
            platform::NotificationCenter::defaultCenter().post(kMessageChatSwitchAccountNotification);
        }));
}

void OVRINChatSwitchAccountViewControllerzqv::ovrin_editName(qint64 imUserId) {
    const int index = indexOf(imUserId);
    if (index < 0)
        return;
    auto* alert = OVRINTextFieldAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Me_Edit_UserName")), rowAt<OVRINChatImUserInfoModelzqv>(index).nickname,
        NSLocalizedString(QStringLiteral("Me_Edit_UserName")), platform::guarded(this, [this, imUserId](const QString& text) {
            ovrin_updateInfoWithImUserId(QString::number(imUserId), {{QStringLiteral("nickname"), text}});
        }));
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINChatSwitchAccountViewControllerzqv::ovrin_editAvatar(qint64 imUserId) {
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
        kAvatarUploadType, view(), [](const QImage&) {},
        platform::guarded(this, [this, imUserId](const QImage&, const QString& address, const QString&) {
            if (address.isEmpty())
                return;
            ovrin_updateInfoWithImUserId(QString::number(imUserId), {{QStringLiteral("profilePhoto"), address}});
        }));
}

void OVRINChatSwitchAccountViewControllerzqv::ovrin_updateInfoWithImUserId(const QString& imUserId, const QVariantMap& extra) {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_updateImUserInfoWithImUserId(
        imUserId, extra, platform::guarded(this, [this, imUserId, extra](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock({});
            // A refused edit leaves the account as the server keeps it.
            if (!result.isSuccess()) {
                showHUDMessage(view(), accountFailure(result));
                return;
            }
            const int index = indexOf(imUserId.toLongLong());
            if (index < 0)
                return;
            auto& account = std::any_cast<OVRINChatImUserInfoModelzqv&>(dataSourceArray()[index]);
            if (extra.contains(QStringLiteral("nickname")))
                account.nickname = extra.value(QStringLiteral("nickname")).toString();
            if (extra.contains(QStringLiteral("profilePhoto")))
                account.profilePhoto = extra.value(QStringLiteral("profilePhoto")).toString();
            tableView()->reloadData();
        }));
}
