/*
 * Lists the user's conversations in a table and leads a tap on one to the forward card.
 * viewDidLoad builds the table and starts loadChats, whose answer fills m_chats, the list behind
 * the row count, the cells and the selection. A tap goes through didSelectRow to chooseChat, which
 * asks the server about a mute for groups only, and then to openCard. The card reports back
 * through onForwarded, upon which the picker pops itself.
 */
#include "chat/screens/forward/OVRINChatForwardPickerViewControllerzqv.h"

#include "chat/screens/forward/OVRINChatForwardAlertzqv.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QLabel>
#include <QPointer>

namespace {
const QString kForwardChatCell = QStringLiteral("ForwardChat");
}

OVRINChatForwardPickerViewControllerzqv::OVRINChatForwardPickerViewControllerzqv(const OVRINChatMessageDataModelzqv& forwardModel)
    : m_forward(forwardModel) {
    setTitle(NSLocalizedString(QStringLiteral("Messages_All_Chats")));
}

void OVRINChatForwardPickerViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    m_tableView = new platform::TableView;
    m_tableView->setRowHeight(56);
    // The cell has to be registered before the first reload, since cellForRow dequeues by this
    // identifier.
    m_tableView->registerCell(kForwardChatCell, [] {
        return new platform::TableViewCell(platform::TableViewCell::Style::Subtitle, kForwardChatCell);
    });
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    view()->addSubview(m_tableView);
    view()->setLayoutCallback([this](platform::View* root) { m_tableView->setGeometry(root->rect()); });
    // Comes last because the answer reloads m_tableView, which must exist by then.
    loadChats();
}

void OVRINChatForwardPickerViewControllerzqv::loadChats() {
    QPointer<OVRINChatForwardPickerViewControllerzqv> self(this);
    OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(
        OVRINModelClass::of<OVRINChatListModelzqv>(), QString(), OVRINUserManagerzqv::sharedManager().imUserId(),
        [self](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            // An answer without a chat list leaves m_chats as it was; the table is reloaded either
            // way.
            if (const auto* chats = result.responseDataAs<QList<OVRINChatListModelzqv>>())
                self->m_chats = *chats;
            self->m_tableView->reloadData();
        });
}

int OVRINChatForwardPickerViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_chats.size()); }

platform::TableViewCell* OVRINChatForwardPickerViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kForwardChatCell, path);
    const OVRINChatListModelzqv& chat = m_chats[path.row];
    cell->textLabel()->setText(chat.name);
    cell->detailTextLabel()->setText(chat.latestMessageContent);
    return cell;
}

void OVRINChatForwardPickerViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    // The row is checked against the present list, which a reload may have replaced.
    if (path.row >= 0 && path.row < m_chats.size())
        chooseChat(m_chats[path.row]);
}

void OVRINChatForwardPickerViewControllerzqv::chooseChat(const OVRINChatListModelzqv& chat) {
    // A one-to-one chat has no mute to check, so its card opens without a request.
    if (!chat.u_isGroup()) {
        openCard(chat);
        return;
    }
    QPointer<OVRINChatForwardPickerViewControllerzqv> self(this);
    // The chat is captured by value: the argument may refer to an element of m_chats, which can be
    // replaced before the answer arrives.
    OVRINChatNetServicezqv::ovrin_getBannedStatusWithGroupId(
        QString::number(chat.groupId), OVRINUserManagerzqv::sharedManager().imUserId(),
        [self, chat](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            // A successful answer of true means muted: a message is shown and no card opens. The
            // card needs a successful answer that is not true; a failed request opens nothing.
            if (result.isSuccess() && result.responseJson().toBool()) {
                showHUDMessage(self->view(), NSLocalizedString(QStringLiteral("Living_Banned")));
                return;
            }
            if (result.isSuccess())
                self->openCard(chat);
        });
}

void OVRINChatForwardPickerViewControllerzqv::openCard(const OVRINChatListModelzqv& chat) {
    OVRINChatForwardAlertzqv* card = OVRINChatForwardAlertzqv::ovrin_viewWithChatListModel(chat, m_forward);
    QPointer<OVRINChatForwardPickerViewControllerzqv> self(this);
    // Pops only while the picker is still the top page; otherwise the pop would remove whatever
    // page lies above it.
    card->onForwarded = [self] {
        if (self && self->navigationController() && self->navigationController()->topViewController() == self.data())
            self->navigationController()->popViewController(true);
    };
    card->showAlertViewStyleOnParentController(this);
}
