/*
 * Turns a chat record into what the message cells draw, and to and from JSON text. messageFrame
 * builds on messageModel, which builds on message, which renders group notices through
 * u_extension_attr. The sender's side is worked out against whoever is signed in at the time of
 * the call, so a kept layout holds the side found when it was made.
 */
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"

#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/model/ChatText.h"
#include "chat/core/model/OVRINChatGroupCreateModelzqv.h"
#include "chat/core/model/OVRINChatGroupInviteModelzqv.h"
#include "chat/core/store/ChatMessageStore.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/FutureCommon.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QFileInfo>
#include <cmath>

namespace {

constexpr int kInviteNamesShown = 6;
constexpr double kNoticeFontSize = 14;

// Gives 0 when nobody is signed in or the user has no IM data; u_isSender takes that 0 as "no
// identity".
qint64 signedInImUserId() {
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    return user && user->imUserInfo ? user->imUserInfo->imUserId : 0;
}

// Takes the first `count` nicknames in list order. A shorter list is used whole, and an empty one
// gives an empty text.
QString joinedNicknames(const QList<OVRINChatGroupMemberInfoModelzqv>& members, int count) {
    QStringList names;
    for (int i = 0; i < members.size() && i < count; ++i)
        names.append(members.at(i).nickname);
    return names.join(u',');
}

} // namespace

// Without the test for 0, a record that names no sender (imUserIdFrom 0) would count as the user's
// own whenever no identity is known.
bool OVRINChatMessageDataModelzqv::u_isSender(qint64 from, qint64 ownImUserId) {
    return ownImUserId != 0 && from == ownImUserId;
}

bool OVRINChatMessageDataModelzqv::u_isSender() const { return u_isSender(imUserIdFrom, signedInImUserId()); }

QString OVRINChatMessageDataModelzqv::u_quote_content() const {
    if (fileType == TypePic)
        return NSLocalizedString(QStringLiteral("Chat_Image_Description"));
    if (fileType == TypeVoice)
        return NSLocalizedString(QStringLiteral("Chat_Audio_Description"));
    if (fileType == TypeVideoMessage)
        return NSLocalizedString(QStringLiteral("Chat_Video_Description"));
    if (fileType == TypeFileMessage)
        return NSLocalizedString(QStringLiteral("Chat_File_Description"));
    // A null text becomes "...", while one that is empty but not null is returned as it is.
    return content.isNull() ? QStringLiteral("...") : content;
}

platform::AttributedString OVRINChatMessageDataModelzqv::u_extension_attr() const {
    if (extension.isEmpty() || (fileType != TypeGroupCreate && fileType != TypeGroupInvite))
        return {};
    QString text;
    QString highlighted;
    if (fileType == TypeGroupCreate) {
        const auto event = platform::modelFromJsonText<OVRINChatGroupCreateModelzqv>(extension);
        if (!event)
            return {};
        text = chat_text::localizedFormat(QStringLiteral("Chat_Group_Create_String"),
                                          {event->creatorNickname, event->groupName});
        highlighted = event->creatorNickname;
    } else {
        const auto event = platform::modelFromJsonText<OVRINChatGroupInviteModelzqv>(extension);
        if (!event)
            return {};
        const QString inviter = event->inviter ? event->inviter->nickname : QString();
        // The server's count picks the wording, not the length of the list. With a count of 4 the
        // whole list is named; with 8 the first six names are shown and the number 8 is passed as
        // well.
        if (event->inviteesCount <= kInviteNamesShown) {
            highlighted = joinedNicknames(event->inviteesInfoList, int(event->inviteesInfoList.size()));
            text = chat_text::localizedFormat(QStringLiteral("Chat_Group_Invite_String3"), {inviter, highlighted});
        } else {
            highlighted = joinedNicknames(event->inviteesInfoList, kInviteNamesShown);
            text = chat_text::localizedFormat(QStringLiteral("Chat_Group_Invite_String4"),
                                              {inviter, highlighted, QString::number(event->inviteesCount)});
        }
    }
    platform::ParagraphStyle centred;
    centred.alignment = Qt::AlignHCenter;
    platform::TextAttributes base;
    base.font = platform::Fonts::system(kNoticeFontSize);
    base.foregroundColor = OVRINThemeManagerzqv::sharedManager().chat.groupNoticeText;
    base.paragraphStyle = centred;
    platform::AttributedString attributed(text, base);
    // Starting from a copy of the base keeps the font and centring, so the highlighted names
    // differ in colour alone.
    platform::TextAttributes highlight = base;
    highlight.foregroundColor = OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor;
    ovrin_changeAllWithText(attributed, highlighted, highlight);
    return attributed;
}

OVRINMessagezqv OVRINChatMessageDataModelzqv::message() const {
    OVRINMessagezqv out;
    out.from = QString::number(imUserIdFrom);
    out.to = QString::number(imUserIdTo);
    out.messageId = platform::jsonNumberText(sendTime);
    // Milliseconds become whole seconds with the fraction dropped: 1999 gives 1, not 2.
    out.date = qint64(std::trunc(sendTime / 1000.0));
    out.content = content;
    // A record that quotes another is typed QUOTE whatever its own kind. The tests below read
    // fileType instead, so a video sent as a reply still gets its fileKey.
    out.type = quoteMessage.isEmpty() ? fileType : TypeQuote;
    out.deliveryState = MessageDeliveryState::Sent;
    out.extensionAttr = u_extension_attr();
    // The local copy of a received video or document is named after its whole address,
    // never after a name its sender chose.
    if (fileType == TypeVideoMessage || fileType == TypeFileMessage)
        out.fileKey = fileUrl.isEmpty() ? QString() : QFileInfo(OVRINFileToolzqv::nameForAddress(fileUrl)).completeBaseName();
    if (fileType == TypeFileMessage)
        out.lnk = extension;
    // Here fileKey carries the card's JSON data, not a file name as for videos and documents.
    if (fileType == TypeShareMessage)
        out.fileKey = extension;
    return out;
}

OVRINChatMessageModelzqv OVRINChatMessageDataModelzqv::messageModel() const {
    OVRINChatMessageModelzqv model;
    model.message = message();
    model.mediaPath = fileUrl;
    model.imageWidth = imageWidth;
    model.imageHeight = imageHeight;
    model.isSender = u_isSender();
    // In a group the rows of the other members say who wrote them.
    if (groupId != 0 && !model.isSender)
        model.senderName = imUserFromNickname;
    return model;
}

const OVRINMessageFramezqv& OVRINChatMessageDataModelzqv::messageFrame() const {
    // Fields changed after this point do not reach the layout until resetMessageFrame is called.
    // Copies taken once it exists share the same object, and resetting one record leaves the
    // others' pointer in place. The returned reference lasts while some record still holds the
    // layout.
    if (!m_frame) {
        m_frame = std::make_shared<OVRINMessageFramezqv>();
        m_frame->setModel(messageModel());
    }
    return *m_frame;
}

QString OVRINChatMessageDataModelzqv::toJsonString() const { return platform::modelToJsonText(*this); }

std::optional<OVRINChatMessageDataModelzqv> OVRINChatMessageDataModelzqv::fromJsonString(const QString& text) {
    return platform::modelFromJsonText<OVRINChatMessageDataModelzqv>(text);
}

QList<OVRINChatMessageDataModelzqv> OVRINChatMessageDataModelzqv::findWithChatId(qint64 chatId, double before,
                                                                               qint64 count) {
    return ChatMessageStore::shared().findWithChatId(chatId, before, count);
}
