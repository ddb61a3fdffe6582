/*
 * Lays the forward card out from top to bottom in one pass and runs its send sequence. A tap on
 * send reaches ovrin_sendAction, which puts the message and then the note through
 * ovrin_sendMessage; the note waits for the message's completion. ovrin_sendMessage hands a copy
 * made by forwardCopy to ChatOutbox and turns the outcome into completion or failed. m_sending,
 * m_messageSent and the two client ids carry the state from one tap to the next, so a retry goes
 * on where the last try stopped. Success ends in ovrin_forwardCompleted, which closes the card and
 * then runs onForwarded.
 */
#include "chat/screens/forward/OVRINChatForwardAlertzqv.h"

#include "chat/core/service/ChatOutbox.h"
#include "chat/core/store/ChatMessageStore.h"
#include "chat/screens/forward/ForwardMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Clock.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/CommonKit.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace {

// Serves both as the left margin of the card's contents and as the vertical gap between its
// blocks.
constexpr int kForwardSide = 20;
constexpr int kForwardAvatar = 42;
constexpr int kForwardNoteHeight = 44;
constexpr int kForwardButtonHeight = 55;
constexpr int kForwardCardInset = 24;

// Asks for the current controller on each call instead of keeping a view; null when there is no
// current controller.
QWidget* forwardHudView() {
    platform::ViewController* top = CommonKit::currentViewController();
    return top ? static_cast<QWidget*>(top->view()) : nullptr;
}

} // namespace

OVRINChatForwardAlertzqv* OVRINChatForwardAlertzqv::ovrin_viewWithChatListModel(const OVRINChatListModelzqv& chat,
                                                                                  const OVRINChatMessageDataModelzqv& forward) {
    return new OVRINChatForwardAlertzqv(chat, forward);
}

OVRINChatForwardAlertzqv::OVRINChatForwardAlertzqv(const OVRINChatListModelzqv& chat,
                                                   const OVRINChatMessageDataModelzqv& forward)
    : m_chat(chat), m_forward(forward) {
    // The width must be settled first: ovrin_setupViews reads width() once and derives every frame
    // from it.
    adaptWidth();
    ovrin_setupViews();
}

// The share of the shorter screen side that the card takes once the inset is left free on both
// sides. A side of 375 gives (375 - 48) / 375 = 0.872, a card 327 wide.
double OVRINChatForwardAlertzqv::widthAdaptePercent() const {
    const double s = qj_shorterSide();
    return (s - 2 * kForwardCardInset) / s;
}

void OVRINChatForwardAlertzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(15);
    setClipsToBounds(true);
    const int w = width();
    // y is the running top edge: each block is placed at y, then y grows by the block's height and
    // gap. A new block has to advance it too, or the ones below will overlap it.
    int y = kForwardSide;

    m_titleLabel = new platform::Label(NSLocalizedString(QStringLiteral("Btn_Forward")));
    m_titleLabel->setFont(platform::Fonts::system(chat_forward_metrics::kChatForwardAlertTitleLabelFont, platform::FontWeight::Medium));
    m_titleLabel->setTextColor(theme.titleColor);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    m_titleLabel->setGeometry(kForwardSide, y, w - 2 * kForwardSide, 22);
    addSubview(m_titleLabel);
    y += 22 + kForwardSide;

    m_avatarImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatarImageView->setBackgroundColor(theme.darkBackgroundColor);
    m_avatarImageView->setCornerRadius(kForwardAvatar / 2.0);
    m_avatarImageView->setClipsToBounds(true);
    m_avatarImageView->setImageUrl(QUrl(m_chat.profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatarImageView->setGeometry(kForwardSide, y, kForwardAvatar, kForwardAvatar);
    addSubview(m_avatarImageView);
    m_nameLabel = new platform::Label(m_chat.name);
    m_nameLabel->setFont(platform::Fonts::system(chat_forward_metrics::kChatForwardAlertNameLabelFont, platform::FontWeight::Semibold));
    m_nameLabel->setTextColor(theme.titleColor);
    m_nameLabel->setGeometry(kForwardSide + kForwardAvatar + 12, y, w - kForwardSide - kForwardAvatar - 24, kForwardAvatar);
    addSubview(m_nameLabel);
    y += kForwardAvatar + kForwardSide;

    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor);
    line->setGeometry(0, y, w, 1);
    addSubview(line);
    y += 1 + kForwardSide;

    m_contentLabel = new platform::Label(m_forward.u_quote_content());
    m_contentLabel->setFont(platform::Fonts::system(chat_forward_metrics::kChatForwardAlertContentLabelFont));
    m_contentLabel->setTextColor(theme.titleColor);
    m_contentLabel->setNumberOfLines(0);
    const int previewWidth = w - kForwardSide - 12;
    // The preview is as tall as its text needs at this width, but at least 20, so an empty text
    // still keeps its row. Everything below moves down with it.
    const int previewHeight = std::max(20, m_contentLabel->heightForWidth(previewWidth));
    m_contentLabel->setGeometry(kForwardSide, y, previewWidth, previewHeight);
    addSubview(m_contentLabel);
    y += previewHeight + kForwardSide;

    m_forwardFieldContainer = new platform::View;
    m_forwardFieldContainer->setBackgroundColor(theme.lightBackgroundColor);
    m_forwardFieldContainer->setGeometry(kForwardSide, y, previewWidth, kForwardNoteHeight);
    addSubview(m_forwardFieldContainer);
    m_forwardField = new platform::TextField;
    m_forwardField->setBackgroundColor(theme.lightBackgroundColor);
    m_forwardField->setCornerRadius(6);
    m_forwardField->setFont(platform::Fonts::system(chat_forward_metrics::kChatForwardAlertForwardFieldFont));
    m_forwardField->setPlaceholder(NSLocalizedString(QStringLiteral("Message")));
    // These coordinates are relative to the container, not the card: 15 free on the left and,
    // through the width less 30, 15 on the right.
    m_forwardField->setGeometry(15, 0, previewWidth - 30, kForwardNoteHeight);
    m_forwardFieldContainer->addSubview(m_forwardField);
    y += kForwardNoteHeight + kForwardSide;

    auto* second = new platform::View;
    second->setBackgroundColor(theme.separatorColor);
    second->setGeometry(0, y, w, 1);
    addSubview(second);
    y += 1;

    m_cancelButton = new platform::Button(NSLocalizedString(QStringLiteral("Btn_Cancel")));
    m_cancelButton->setFont(platform::Fonts::system(chat_forward_metrics::kChatForwardAlertCancelButtonFont, platform::FontWeight::Semibold));
    m_cancelButton->setTitleColor(theme.titleColor);
    m_cancelButton->setGeometry(0, y, w / 2, kForwardButtonHeight);
    m_cancelButton->addAction(platform::ControlEvent::TouchUpInside, [this] { doDismissAlertAndSheetView(); });
    addSubview(m_cancelButton);
    m_sendButton = new platform::Button(NSLocalizedString(QStringLiteral("Btn_Send")));
    m_sendButton->setFont(platform::Fonts::system(chat_forward_metrics::kChatForwardAlertSendButtonFont, platform::FontWeight::Semibold));
    m_sendButton->setTitleColor(theme.themeAuxiliaryColor);
    m_sendButton->setBackgroundColor(theme.lightBackgroundColor, platform::ControlState::Normal);
    // w - w / 2 gives this button the odd pixel: with w = 327 cancel takes 163 and send 164,
    // leaving no gap at the right edge.
    m_sendButton->setGeometry(w / 2, y, w - w / 2, kForwardButtonHeight);
    m_sendButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_sendAction(); });
    addSubview(m_sendButton);
    y += kForwardButtonHeight;
    // The height is known only now. With the smallest preview of 20 the blocks and gaps add up to
    // 305.
    setGeometry(0, 0, w, y);
}

// Starts from an empty record and takes over only the kind, text, file, picture size and audio
// length. Whatever else the source holds, such as its own ids, stays behind, so a new field that
// must survive a forward has to be added here.
OVRINChatMessageDataModelzqv OVRINChatForwardAlertzqv::forwardCopy(const OVRINChatMessageDataModelzqv& message,
                                                                  const OVRINChatListModelzqv& destination) {
    OVRINChatMessageDataModelzqv copy;
    copy.setFileType(message.fileType);
    copy.content = message.content;
    copy.fileUrl = message.fileUrl;
    copy.imageWidth = message.imageWidth;
    copy.imageHeight = message.imageHeight;
    copy.audioDuration = message.audioDuration;
    // The address comes from the chosen conversation, never from the source message.
    copy.chatId = destination.chatId;
    copy.imUserIdTo = destination.imUserIdTo;
    copy.userIdTo = destination.userIdTo;
    copy.groupId = destination.groupId;
    // The copy is stamped with the present time in milliseconds, not with the source's send time.
    copy.sendTime = double(platform::Clock::nowMs());
    // Without a signed-in user or its chat info the sender fields keep their defaults.
    if (const auto user = OVRINUserManagerzqv::sharedManager().user(); user && user->imUserInfo) {
        copy.imUserIdFrom = user->imUserInfo->imUserId;
        copy.imUserFromProfilePhoto = user->imUserInfo->profilePhoto;
        copy.imUserFromNickname = user->imUserInfo->nickname;
    }
    return copy;
}

void OVRINChatForwardAlertzqv::ovrin_sendAction() {
    // Ignores further taps while a send is under way. The failure path clears the flag; after a
    // success it stays set, so a tap while the card closes sends nothing.
    if (m_sending)
        return;
    m_sending = true;
    showHUDLoading(forwardHudView(), NSLocalizedString(QStringLiteral("Load_Loading")));
    QVariantMap extra;
    if (m_forward.fileType == TypePic)
        extra = {{QStringLiteral("imageWidth"), m_forward.imageWidth}, {QStringLiteral("imageHeight"), m_forward.imageHeight}};
    // The callbacks can run after the card is gone, so they hold it through a QPointer and test it
    // before touching a member.
    QPointer<OVRINChatForwardAlertzqv> self(this);
    // Ends a failed try of either stage. The overlay goes even when the card no longer exists, and
    // an empty reason is replaced by the general failure text.
    const auto failed = [self](const QString& reason) {
        dismissHUDLoading(forwardHudView());
        if (QWidget* hud = forwardHudView())
            showHUDMessage(hud, reason.isEmpty() ? NSLocalizedString(QStringLiteral("Chat_Forward_Failed")) : reason);
        if (self)
            self->m_sending = false;
    };
    // Second stage, run as the message's completion or directly on a retry. The flag is set before
    // the note is tried, so a note that fails leaves the message marked as delivered.
    const auto sendNote = [self, failed] {
        if (!self)
            return;
        self->m_messageSent = true;
        // The field is read at this moment, so text edited between two tries is what goes out.
        const QString note = self->m_forwardField->text();
        if (note.isEmpty()) {
            self->ovrin_forwardCompleted();
            return;
        }
        OVRINChatMessageDataModelzqv text;
        text.setFileType(TypeText);
        text.content = note;
        // The note has its own client id, apart from the message's, so retrying one never names
        // the other.
        self->ovrin_sendMessage(text, {}, self->m_noteClientId, [self] {
            if (self)
                self->ovrin_forwardCompleted();
        }, failed);
    };
    if (m_messageSent)
        sendNote();
    else
        ovrin_sendMessage(m_forward, extra, m_messageClientId, sendNote, failed);
}

void OVRINChatForwardAlertzqv::ovrin_sendMessage(const OVRINChatMessageDataModelzqv& message, const QVariantMap& extra,
                                                 QString& clientMsgId, std::function<void()> completion,
                                                 std::function<void(const QString&)> failed) {
    // Maps the outbox's outcome to the two callbacks. Only a refusal passes on lastError; another
    // outcome that is not Sent gives an empty string, which ovrin_sendAction shows as the general
    // failure text. clientMsgId is a reference into the card and is therefore not captured here.
    ChatOutbox::Completion done = [completion, failed](ChatOutbox::Outcome outcome, const OVRINChatPendingMessagezqv& pending,
                                                       const std::optional<OVRINChatMessageDataModelzqv>&) {
        if (outcome == ChatOutbox::Outcome::Sent) {
            if (completion)
                completion();
        } else if (failed) {
            // A lost answer: the outbox sends it again later; a second tap tries now.
            failed(outcome == ChatOutbox::Outcome::Refused ? pending.lastError : QString());
        }
    };
    ChatOutbox& outbox = ChatOutbox::shared();
    const OVRINChatMessageDataModelzqv copy = forwardCopy(message, m_chat);
    if (!clientMsgId.isEmpty()) {
        // A note typed anew is another message: the earlier one, when refused, goes; one
        // whose answer was lost stays with the outbox, which delivers it once.
        const std::optional<OVRINChatPendingMessagezqv> earlier = ChatMessageStore::shared().pending(clientMsgId);
        // For example, "Hi" was refused and the field now says "Hello": the old record is
        // discarded, the id cleared, and the new text goes out below as a first attempt. With
        // unchanged text the id stays and the retry branch is taken.
        if (earlier && earlier->record.content != copy.content) {
            if (earlier->sendState() == PendingSendState::Refused)
                outbox.discard(clientMsgId);
            clientMsgId.clear();
        }
    }
    if (!clientMsgId.isEmpty()) {
        if (outbox.retry(clientMsgId, std::move(done)))
            return;
        // An attempt with this id is still running, so a second one is not started. Reporting a
        // failure unlocks the card, and the kept id lets a later tap ask again.
        if (outbox.isSending(clientMsgId)) {
            if (failed)
                failed(QString());
            return;
        }
        // The outbox no longer holds it: its own resend has reached the server.
        if (!ChatMessageStore::shared().pending(clientMsgId)) {
            if (completion)
                completion();
            return;
        }
    }
    ChatOutbox::Outgoing outgoing{m_chat, copy, extra, QString(), 0};
    const std::optional<OVRINChatPendingMessagezqv> pending = outbox.send(std::move(outgoing), std::move(done));
    // Nothing was queued, so there is no id to remember and the next tap starts afresh.
    if (!pending) {
        if (failed)
            failed(QString());
        return;
    }
    // Remembered at once, before the outcome is known, so that a retry can name this attempt.
    clientMsgId = pending->clientMsgId;
}

void OVRINChatForwardAlertzqv::ovrin_forwardCompleted() {
    dismissHUDLoading(forwardHudView());
    // The closing block gets its own copy of onForwarded, because the card may be destroyed before
    // the block runs.
    auto done = onForwarded;
    doDismissAlertAndSheetView([done] {
        if (done)
            done();
    });
}
