// The long-press actions of a message row (quote, forward, copy, edit, delete), the quote
// bar above the input bar and the quote and forward entries of the photo browser.

#include "services/router/OVRINRouterzqv.h"
#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"
#include "chat/screens/conversation/ChatConversationMetrics.h"
#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/core/emoji/UIResponder+chat.h"
#include "chat/screens/forward/OVRINChatForwardAlertzqv.h"
#include "chat/screens/forward/OVRINChatForwardPickerViewControllerzqv.h"
#include "chat/screens/input/OVRINChatBoxViewControllerzqv.h"
#include "chat/screens/input/OVRINChatBoxzqv.h"
#include "chat/screens/preview/OVRINChatFileScanViewControllerzqv.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "chat/core/store/ChatMessageStore.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINBottomSheetModelzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

using namespace chat_conversation_metrics;

// Opens the action sheet for the row under the finger. A long press reports several states while
// it lasts, and acting on its beginning alone gives one sheet for each press.
void OVRINChatViewControllerzqv::longPress(platform::LongPressGestureRecognizer& recognizer,
                                           OVRINICChatMessageBaseCellzqv& cell) {
    if (recognizer.state() != platform::GestureRecognizer::State::Began)
        return;
    if (!m_tableView)
        return;
    const platform::IndexPath path = m_tableView->indexPathForCell(&cell);
    // The cell may no longer stand for a row of the list, for instance when the rows changed
    // during the press; such a press is ignored.
    if (path.row < 0 || path.row >= m_rows.size())
        return;
    rememberLongPressed(path.row);
    ovrin_showMenuSheetWithMessage(m_rows[path.row]);
}

// Keeps a copy of the message, not just its row number, because rows can be added or removed
// before ovrin_editMessageRequest() falls back to it. A number outside the list leaves the
// remembered message as it was.
void OVRINChatViewControllerzqv::rememberLongPressed(int row) {
    m_longPressedRow = row;
    if (row >= 0 && row < m_rows.size())
        m_longPressedMessage = m_rows[row];
}

// The order of the keys is the order of the rows in the sheet, and an empty list means no sheet at
// all. A stored text of the user's own gives quote, forward, copy, edit and delete; someone else's
// text gives the first three; an own stored picture gives quote, forward and delete; someone
// else's voice message can be quoted and nothing more.
QStringList OVRINChatViewControllerzqv::menuActionKeysFor(const OVRINChatMessageDataModelzqv& message) const {
    if (chat_rows::isDateRow(message) || message.fileType == TypeGroupCreate || message.fileType == TypeGroupInvite)
        return {};
    const bool picture = message.fileType == TypePic;
    // Videos, files and cards of other clients are quoted or deleted like voice messages.
    const bool voice = message.fileType == TypeVoice || message.fileType == TypeVideoMessage ||
                       message.fileType == TypeFileMessage || message.fileType == TypeShareMessage;
    // The server lets the sender alone edit and delete a message (and only one it has):
    // others' messages and unsent ones offer neither.
    const bool ownAndStored = message.u_isSender() && !message.id.isEmpty();
    QStringList keys{QStringLiteral("Btn_Quote")};
    if (!voice)
        keys.append(QStringLiteral("Btn_Forward"));
    if (!picture && !voice)
        keys.append(QStringLiteral("Btn_Copy"));
    if (!picture && !voice && ownAndStored)
        keys.append(QStringLiteral("Btn_Edit"));
    if (ownAndStored)
        keys.append(QStringLiteral("Btn_Delete"));
    return keys;
}

// Builds one sheet row for each key, pairing it with its icon and the method that carries it out.
void OVRINChatViewControllerzqv::ovrin_showMenuSheetWithMessage(const OVRINChatMessageDataModelzqv& message) {
    const QStringList keys = menuActionKeysFor(message);
    if (keys.isEmpty())
        return;
    QPointer<OVRINChatViewControllerzqv> self(this);
    const auto row = [&](const QString& key, const char* image, void (OVRINChatViewControllerzqv::*action)(
                                                                     const OVRINChatMessageDataModelzqv&)) {
        // The sheet outlives this call and message may refer into m_rows, so the tap handler holds
        // its own copies of the message and the method pointer. The outer lambda can capture by
        // reference, since it runs only within this function.
        auto model = OVRINBottomSheetImageModelzqv::modelWithTitle(
            NSLocalizedString(key), platform::Images::named(QString::fromLatin1(image)), [self, action, message] {
                if (self)
                    (self.data()->*action)(message);
            });
        if (key == QLatin1String("Btn_Delete"))
            model->textColor = kDeleteTitle;
        return model;
    };
    OVRINBottomSheetViewzqv::Actions actions;
    for (const QString& key : keys) {
        // The last branch takes whatever key is left and binds it to deleteMessage(), so a new key
        // in menuActionKeysFor() needs a branch of its own above it.
        if (key == QLatin1String("Btn_Quote"))
            actions.append(row(key, "ovrin_image_chat_quote_black", &OVRINChatViewControllerzqv::quoteMessage));
        else if (key == QLatin1String("Btn_Forward"))
            actions.append(row(key, "ovrin_image_chat_forward", &OVRINChatViewControllerzqv::forwardMessage));
        else if (key == QLatin1String("Btn_Copy"))
            actions.append(row(key, "ovrin_image_chat_copy", &OVRINChatViewControllerzqv::copyMessage));
        else if (key == QLatin1String("Btn_Edit"))
            actions.append(row(key, "ovrin_image_chat_edit", &OVRINChatViewControllerzqv::editMessage));
        else
            actions.append(row(key, "ovrin_image_chat_delete_black", &OVRINChatViewControllerzqv::deleteMessage));
    }
    auto* sheet = OVRINBottomSheetViewzqv::ovrin_viewWithShowTopGray(true, actions);
    sheet->showSheetViewStyleOnParentController(this);
}

void OVRINChatViewControllerzqv::quoteMessage(const OVRINChatMessageDataModelzqv& message) {
    m_quoteView->show();
    m_quoteView->raise();
    // A copy, so the quote survives changes to the rows while the user is typing.
    m_quoteModel = message;
    // Both values go in with one arg() call: a nickname that contains %2 is then shown as it is
    // and not filled with the content.
    m_quoteLabel->setText(QStringLiteral("%1:%2").arg(message.imUserFromNickname, message.u_quote_content()));
    m_chatBoxVC->chatBox()->startQuote();
}

// Drops the quote without sending. The input box, the bar and the stored message are reset
// together, so that the next text goes out as a plain one.
void OVRINChatViewControllerzqv::endQuoteBar() {
    m_chatBoxVC->chatBox()->endQuote();
    m_quoteView->hide();
    m_quoteModel.reset();
}

// Sends the typed text, as an answer to the quoted message if there is one and as an ordinary text
// otherwise. Empty text returns before anything is changed, so the bar and the quote remain.
void OVRINChatViewControllerzqv::ovrin_quoteMessageRequest(const QString& text) {
    if (text.isEmpty())
        return;
    m_quoteView->hide();
    if (!m_quoteModel) {
        sendTextMessageWithContent(text);
        return;
    }
    // The quote is moved into a local and cleared before sending: the send then already finds the
    // screen without a quote, and the reference passed on does not point into the member just
    // reset.
    const OVRINChatMessageDataModelzqv quoted = *m_quoteModel;
    m_quoteModel.reset();
    ovrin_quoteMessage(quoted, text);
}

// The quoted record travels inside the new message as JSON text. The same string goes into the
// message itself and into the extra fields of the send.
void OVRINChatViewControllerzqv::ovrin_quoteMessage(const OVRINChatMessageDataModelzqv& quoted, const QString& content) {
    OVRINChatMessageDataModelzqv message;
    message.setFileType(TypeText);
    message.content = content;
    message.quoteMessage = quoted.toJsonString();
    ovrin_sendMessage(message, {{QStringLiteral("quoteMessage"), message.quoteMessage}});
}

void OVRINChatViewControllerzqv::forwardMessage(const OVRINChatMessageDataModelzqv& message) {
    if (!navigationController())
        return;
    // The message centre's chat list in its forward mode where the app has it, else the
    // plain list of conversations.
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(kChatForwardTargetScreenName);
    // The cast gives null both when no screen was created under that name and when the created one
    // is of another type; in either case the plain picker below is used, and made frees an
    // unsuitable screen.
    if (auto* target = dynamic_cast<OVRINChatForwardTargetScreen*>(made.get())) {
        // The handler runs when a chat is picked, long after this function has returned, so it
        // carries its own copy of the message.
        target->setForwardModel(message, [message](const OVRINChatListModelzqv& chat, platform::ViewController* host) {
            if (!host)
                return;
            OVRINChatForwardAlertzqv* card = OVRINChatForwardAlertzqv::ovrin_viewWithChatListModel(chat, message);
            // The list may be closed while the card is still open, so the card watches it without
            // owning it.
            QPointer<platform::ViewController> list(host);
            card->onForwarded = [list] {
                // The list is popped only while it is the top screen; otherwise the pop would take
                // away whatever screen had been opened over it.
                if (list && list->navigationController() && list->navigationController()->topViewController() == list.data())
                    list->navigationController()->popViewController(true);
            };
            card->showAlertViewStyleOnParentController(host);
        });
        // Ownership passes from made to the navigation stack. The raw target pointer had to be
        // used before this line, as nothing here keeps the screen alive afterwards.
        navigationController()->pushViewController(platform::ViewController::Ptr(made.release()), true);
        return;
    }
    auto picker = std::make_shared<OVRINChatForwardPickerViewControllerzqv>(message);
    navigationController()->pushViewController(picker, true);
}

void OVRINChatViewControllerzqv::copyMessage(const OVRINChatMessageDataModelzqv& message) {
    platform::Pasteboard::general().setString(message.content);
    showHUDMessage(view(), NSLocalizedString(QStringLiteral("Msg_CopySuccess")));
}

// The first half of an edit: it notes the message and puts its text into the input box.
// ovrin_editMessageRequest() does the rest with the new text.
void OVRINChatViewControllerzqv::editMessage(const OVRINChatMessageDataModelzqv& message) {
    m_editingMessage = message;
    m_chatBoxVC->chatBox()->ovrin_startEditWithContent(message.content);
}

// Sends the new text to the server and changes the row and the local store only once that has
// succeeded, so a failed edit leaves the old text standing. Empty text does nothing and keeps the
// edit pending.
void OVRINChatViewControllerzqv::ovrin_editMessageRequest(const QString& text) {
    if (text.isEmpty())
        return;
    // An edit that did not come through editMessage() applies to the row pressed last.
    const std::optional<OVRINChatMessageDataModelzqv> edited = m_editingMessage ? m_editingMessage : m_longPressedMessage;
    // Cleared before the request goes out, so that its late answer cannot disturb an edit begun in
    // the meantime.
    m_editingMessage.reset();
    if (!edited || edited->id.isEmpty())
        return;
    showHUDLoading(view());
    QPointer<OVRINChatViewControllerzqv> self(this);
    const QString id = edited->id;
    // The handler takes the id and not the row number: rows may be added or removed before the
    // answer comes, so the row is looked up again there.
    OVRINChatNetServicezqv::updateMsgWithId(id, text, [self, id, text](const OVRINResponseResultzqv& result) {
        if (!self || !self->m_tableView)
            return;
        // The loading sign goes away before the result is judged, so it does not stay on screen
        // after a failure.
        dismissHUDLoading(self->view());
        if (OVRINBaseNetServicezqv::tellIfFailed(result, self->view()))
            return;
        for (int i = 0; i < self->m_rows.size(); ++i) {
            OVRINChatMessageDataModelzqv& row = self->m_rows[i];
            if (row.id != id || chat_rows::isDateRow(row))
                continue;
            row.content = text;
            // The frame was worked out for the old text. It has to be dropped before the reload,
            // or the new text would be drawn in a bubble of the old size.
            row.resetMessageFrame();
            ChatMessageStore::shared().saveOrUpdate(row);
            if (self->m_tableView)
                self->m_tableView->reloadRows({platform::IndexPath{0, i}}, false);
            break;
        }
    });
}

// Removes the message on the server first and locally after its success. A message without an id
// is unknown to the server, so there is nothing to ask for.
void OVRINChatViewControllerzqv::deleteMessage(const OVRINChatMessageDataModelzqv& message) {
    if (message.id.isEmpty())
        return;
    showHUDLoading(view());
    QPointer<OVRINChatViewControllerzqv> self(this);
    const QString id = message.id;
    OVRINChatNetServicezqv::deleteMsgWithId(id, chatIdText(), [self, id](const OVRINResponseResultzqv& result) {
        // The screen may have been closed while the request ran, and then neither its view nor its
        // rows may be touched.
        if (!self || !self->m_tableView)
            return;
        dismissHUDLoading(self->view());
        if (OVRINBaseNetServicezqv::tellIfFailed(result, self->view()))
            return;
        // Gone for good: also from the local history, so that the next visit does not
        // show it again.
        ChatMessageStore::shared().removeWithId(id);
        // The store is cleared by id before this search, so the deletion also holds for a message
        // that is no longer among the loaded rows.
        for (int i = 0; i < self->m_rows.size(); ++i) {
            if (self->m_rows[i].id == id && !chat_rows::isDateRow(self->m_rows[i])) {
                // The loop ends right after the removal, since the indexes behind it have shifted.
                self->ovrin_dataSourceRemoveObjectAtIndex(i);
                break;
            }
        }
    });
}

// Handles two events sent up from the cells, a tap on a file and a tap on a shared card; other
// names end here without effect.
void OVRINChatViewControllerzqv::ovrin_routerEvent(const QString& eventName, const QVariantMap& userInfo) {
    if (eventName == JVWRouterEventScanFile) {
        openFilePreview(userInfo.value(QStringLiteral("filePath")).toString(), userInfo.value(QStringLiteral("orgName")).toString());
        return;
    }
    if (eventName != JVWRouterEventShareTapEvent)
        return;
    // The card's message arrives as JSON text, and one that cannot be read opens nothing.
    const std::optional<OVRINChatMessageDataModelzqv> message =
        OVRINChatMessageDataModelzqv::fromJsonString(userInfo.value(JVWMessageKey).toString());
    if (!message)
        return;
    // A card from another user opens a web page only, never a screen of the app.
    const QUrl link(QJsonDocument::fromJson(message->extension.toUtf8()).object().value(QStringLiteral("url")).toString());
    // An extension that is not JSON or has no url gives an empty string and so an invalid link,
    // which stops here. QUrl keeps the scheme in lower case, so a link written with HTTPS passes
    // the comparison as well.
    if (!link.isValid() || (link.scheme() != QLatin1String("https") && link.scheme() != QLatin1String("http")))
        return;
    OVRINRouterzqv::openURLString(link.toString(), this);
}

void OVRINChatViewControllerzqv::openFilePreview(const QString& filePath, const QString& orgName) {
    if (!navigationController() || filePath.isEmpty())
        return;
    // The input is closed before the push, so that the keyboard or a panel does not stay open
    // behind the preview.
    m_chatBoxVC->closeInput();
    navigationController()->pushViewController(std::make_shared<OVRINChatFileScanViewControllerzqv>(filePath, orgName), true);
}
