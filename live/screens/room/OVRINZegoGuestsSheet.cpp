/*
 * Draws and drives the sheet through which a viewer asks for a co-host turn at the microphone,
 * waits for it, speaks and ends it. A status of Idle, Waiting or OnMic decides the texts, centre
 * picture and button, and setStatus() redraws them all from it. The button sends a request to the
 * server and the status moves once the answer is good; the host's decisions arrive through
 * onReceivedMicEvent(). The microphone record's id ties both paths together: a successful
 * application sets it, cancel and end send it, events must match it, and a return to Idle empties
 * it. The live manager, when there is one, starts and stops publishing.
 */
#include "live/screens/room/OVRINZegoGuestsSheet.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Position.h"
#include "ui/helpers/CommonKit.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonObject>

using namespace live_room_m;

namespace {

const QString kGuestsPlaceholder = QStringLiteral("qzr_avatar_default");
constexpr std::chrono::milliseconds kGuestsGifLoop{1000};

// With no limit on lines a long translation wraps instead of being cut, so the label's height
// isn't fixed: layoutSubviews() has to measure it with sizeThatFits().
platform::Label* guestsLabel(const QFont& font) {
    auto* label = new platform::Label;
    label->setFont(font);
    label->setTextColor(Qt::white);
    label->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setNumberOfLines(0);
    return label;
}

// The radius is half of kGuestsAvatar, so the picture is a circle only while layoutSubviews()
// gives it a square frame of that same side.
platform::ImageView* guestsAvatar() {
    auto* view = new platform::ImageView(platform::Images::named(kGuestsPlaceholder));
    view->setCornerRadius(kGuestsAvatar / 2.0);
    view->setClipsToBounds(true);
    view->setContentMode(platform::ContentMode::ScaleAspectFit);
    return view;
}

} // namespace

OVRINZegoGuestsSheet::OVRINZegoGuestsSheet() { setupViews(); }

OVRINZegoGuestsSheet::~OVRINZegoGuestsSheet() = default;

void OVRINZegoGuestsSheet::setupViews() {
    adaptWidth();
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.darkSheet);
    m_titleLabel = guestsLabel(platform::Fonts::bold(live_room_m::kZegoGuestsSheetTitleLabelFont));
    addSubview(m_titleLabel);
    m_centerImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_zego_request")));
    m_centerImageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    addSubview(m_centerImageView);
    m_leftAvatarImageView = guestsAvatar();
    addSubview(m_leftAvatarImageView);
    m_rightAvatarImageView = guestsAvatar();
    // The viewer's own picture, taken once, when the sheet is made.
    if (const auto user = OVRINUserManagerzqv::sharedManager().user(); user && !user->profilePhoto.isEmpty())
        m_rightAvatarImageView->setImageUrl(QUrl(user->profilePhoto), platform::Images::named(kGuestsPlaceholder));
    addSubview(m_rightAvatarImageView);
    m_subtitleLabel = guestsLabel(platform::Fonts::system(live_room_m::kZegoGuestsSheetSubtitleLabelFont));
    addSubview(m_subtitleLabel);
    m_button = new platform::Button;
    m_button->setFont(platform::Fonts::system(live_room_m::kZegoGuestsSheetButtonFont, platform::FontWeight::Medium));
    m_button->setCornerRadius(kGuestsButtonRadius);
    m_button->setClipsToBounds(true);
    m_button->addAction(platform::ControlEvent::TouchUpInside, [this] { buttonTapped(); });
    addSubview(m_button);
    // Must stay last: setStatus() writes to the centre picture, both labels and the button, so all
    // of them have to exist by now.
    setStatus(GuestStatus::Idle);
}

// Stacks the parts from the top down, each placed from the bottom of the one before, so a title or
// subtitle that wraps pushes everything under it down and makes the sheet taller.
void OVRINZegoGuestsSheet::layoutSubviews() {
    OVRINBaseAlertSheetViewzqv::layoutSubviews();
    const int textWidth = int(qj_shorterSide()) - 2 * kGuestsSideInset;
    const int titleHeight = std::max(m_titleLabel->sizeThatFits(QSize(textWidth, 0)).height(), kGuestsTitleMinHeight);
    m_titleLabel->setGeometry(kGuestsSideInset, kGuestsTitleTop, textWidth, titleHeight);
    const int centreX = width() / 2;
    // QRect's bottom() and right() name the last pixel inside, hence the + 1 here and below: a
    // label at y 20 that is 30 high has bottom() 49, and the next free row is 50.
    m_centerImageView->setGeometry(centreX - kGuestsCentreWidth / 2, m_titleLabel->geometry().bottom() + 1 + kGuestsCentreTop,
                                   kGuestsCentreWidth, kGuestsCentreHeight);
    const int avatarTop = m_centerImageView->geometry().center().y() - kGuestsAvatar / 2;
    m_leftAvatarImageView->setGeometry(m_centerImageView->x() - kGuestsAvatarGap - kGuestsAvatar, avatarTop,
                                       kGuestsAvatar, kGuestsAvatar);
    m_rightAvatarImageView->setGeometry(m_centerImageView->geometry().right() + 1 + kGuestsAvatarGap, avatarTop,
                                        kGuestsAvatar, kGuestsAvatar);
    const int subtitleWidth = width() - 2 * kGuestsSideInset;
    const int subtitleHeight =
        std::max(m_subtitleLabel->sizeThatFits(QSize(subtitleWidth, 0)).height(), kGuestsSubtitleMinHeight);
    m_subtitleLabel->setGeometry(kGuestsSideInset, m_centerImageView->geometry().bottom() + 1 + kGuestsSubtitleTop,
                                 subtitleWidth, subtitleHeight);
    m_button->setGeometry(centreX - kGuestsButtonWidth / 2, m_subtitleLabel->geometry().bottom() + 1 + kGuestsButtonTop,
                          kGuestsButtonWidth, kGuestsButtonHeight);
    // The button's place sets the sheet's height.
    const int sheetHeight = m_button->geometry().bottom() + 1 + kGuestsButtonBottom;
    // Nothing above reads height(), so another pass at the same width works out the same
    // sheetHeight and stops at this test instead of resizing again.
    if (height() != sheetHeight)
        resize(width(), sheetHeight);
}

// Takes the sheet in at once only when it has no parent; a sheet that is being shown stays where
// it is and goes to the keeper when dismissed. The explicit hide() matters because Qt shows a
// child along with its parent unless the child itself was hidden.
void OVRINZegoGuestsSheet::setKeeper(QWidget* keeper) {
    m_keeper = keeper;
    if (!parentWidget() && keeper) {
        setParent(keeper);
        hide();
    }
}

// A null record is stored too, while the teacher's picture changes only for a record that has an
// avatar address; otherwise the one before stays.
void OVRINZegoGuestsSheet::setDetailModel(const OVRINLivingPlaybackModelPtr& model) {
    m_detailModel = model;
    if (model && !model->liveTeacherAvatar.isEmpty())
        m_leftAvatarImageView->setImageUrl(QUrl(model->liveTeacherAvatar), platform::Images::named(kGuestsPlaceholder));
}

// The waiting count is asked for at each showing, but the sheet doesn't wait for it: the last
// known count stands until the answer reaches setCurrentWaitMicCount(). The direct layout pass
// settles the sheet's height before it is presented.
void OVRINZegoGuestsSheet::showSheetOnRoom(platform::ViewController* room) {
    getWaitMicCount();
    layoutSubviews();
    // Back under the keeper once dismissed, so the next showing finds the same sheet.
    setOnDismissBlock(platform::guarded(this, [this] {
        if (m_keeper) {
            setParent(m_keeper);
            hide();
        }
    }));
    showSheetViewStyleOnParentController(room, platform::guarded(this, [this](OVRINAlertControllerzqv*) {
        setRoundedCorners(platform::Corner::Top);
        setCornerRadius(kGuestsCornerRadius);
        setClipsToBounds(true);
    }));
}

// The status is stored first because the picture and the three texts are all worked out from
// m_status. Calling it with the present status is meaningful: it redraws the sheet after the
// host's mute has changed.
void OVRINZegoGuestsSheet::setStatus(GuestStatus status) {
    m_status = status;
    handleCenterImage();
    m_titleLabel->setText(titleText());
    m_subtitleLabel->setText(subtitleText());
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QColor colour = theme.live.accentLime;
    QColor titleColour = theme.titleColor;
    if (status == GuestStatus::Waiting) {
        colour = theme.live.waitingYellow;
    } else if (status == GuestStatus::OnMic) {
        colour = theme.live.endRed;
        titleColour = Qt::white;
    }
    m_button->setBackgroundImage(qj_imageWithPureColor(colour));
    m_button->setTitle(buttonTitle());
    m_button->setTitleColor(titleColour);
    setNeedsLayout();
}

// The manager's mute flag counts only during a turn, so a value it holds while the sheet is Idle
// or Waiting doesn't show. Without a manager the viewer is taken as not muted.
bool OVRINZegoGuestsSheet::isMutedByHost() const {
    return m_status == GuestStatus::OnMic && m_manager && m_manager->isAudioMute();
}

QString OVRINZegoGuestsSheet::titleText() const {
    switch (m_status) {
    case GuestStatus::Waiting:
        return NSLocalizedString(QStringLiteral("Living_Mic_Wait"));
    case GuestStatus::OnMic:
        // The microphone as the room hears it: muted by the host, the viewer is not heard.
        return NSLocalizedString(isMutedByHost() ? QStringLiteral("Living_Mute_By_Host") : QStringLiteral("Living_Mic_On"));
    case GuestStatus::Idle:
        break;
    }
    return NSLocalizedString(QStringLiteral("Living_Mic_Request"));
}

// Empty during the viewer's own turn and when nobody waits. Otherwise a count of 1 takes the
// singular text, and 3 takes the plural one with its "%@" replaced by "3".
QString OVRINZegoGuestsSheet::subtitleText() const {
    if (m_status == GuestStatus::OnMic || m_currentWaitMicCount <= 0)
        return QString();
    if (m_currentWaitMicCount == 1)
        return NSLocalizedString(QStringLiteral("Living_Person_Wait"));
    return NSLocalizedString(QStringLiteral("Living_People_Wait")).replace(QStringLiteral("%@"), QString::number(m_currentWaitMicCount));
}

QString OVRINZegoGuestsSheet::buttonTitle() const {
    switch (m_status) {
    case GuestStatus::Waiting:
        return NSLocalizedString(QStringLiteral("Btn_Cancel"));
    case GuestStatus::OnMic:
        return NSLocalizedString(QStringLiteral("Living_Mic_End"));
    case GuestStatus::Idle:
        break;
    }
    return NSLocalizedString(QStringLiteral("Btn_Request"));
}

void OVRINZegoGuestsSheet::handleCenterImage() {
    m_centerImageView->stopAnimating();
    if (m_status == GuestStatus::Idle)
        m_centerImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_zego_request")));
    else if (isMutedByHost())
        // No moving sound while nothing of the viewer is heard.
        m_centerImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_zego_voice_mute")));
    else
        playGIF(m_status == GuestStatus::Waiting ? QStringLiteral("gif_guest_waiting") : QStringLiteral("gif_guest_online"));
}

void OVRINZegoGuestsSheet::playGIF(const QString& name) {
    const QList<QImage> frames = CommonKit::ovrin_imagesFrom(platform::Resources::path(name, QStringLiteral("gif")));
    // Without frames the picture set before stays, already stopped by handleCenterImage().
    if (frames.isEmpty())
        return;
    platform::AnimatedImage animation;
    animation.frames = frames;
    // The loop's time is shared out evenly in whole milliseconds, the remainder dropped: 12 frames
    // get 1000 / 12 = 83 ms each, a loop of 996 ms.
    for (qsizetype i = 0; i < frames.size(); ++i)
        animation.durationsMs.append(int(kGuestsGifLoop.count()) / int(frames.size()));
    animation.loopCount = 0;
    m_centerImageView->setAnimatedImage(animation);
    m_centerImageView->startAnimating();
}

// Only the subtitle depends on the count. Going through setStatus() instead would also start the
// moving picture over with each new count.
void OVRINZegoGuestsSheet::setCurrentWaitMicCount(qint64 count) {
    m_currentWaitMicCount = count;
    m_subtitleLabel->setText(subtitleText());
    setNeedsLayout();
}

// The manager gets the same id, the empty one included, so changes go through here and not
// straight to m_micRecordId.
void OVRINZegoGuestsSheet::setMicRecordId(const QString& micRecordId) {
    m_micRecordId = micRecordId;
    if (m_manager)
        m_manager->setMicRecordId(micRecordId);
}

// Shown on the view of the current screen and not on the sheet, because the host's events can
// arrive while the sheet is dismissed and hidden under its keeper. With no current screen the
// message is dropped.
void OVRINZegoGuestsSheet::showMessage(const QString& key) {
    if (platform::ViewController* top = CommonKit::currentViewController())
        showHUDMessage(top->view(), NSLocalizedString(key));
}

// Starts the button's loading state, which each of the three paths has to end itself: in the
// server's answer, or before an early return that sends nothing.
void OVRINZegoGuestsSheet::buttonTapped() {
    startLoading(m_button);
    switch (m_status) {
    case GuestStatus::Idle:
        apply();
        break;
    case GuestStatus::Waiting:
        cancelApply();
        break;
    case GuestStatus::OnMic:
        end();
        break;
    }
}

void OVRINZegoGuestsSheet::apply() {
    const QString roomId = m_detailModel ? QString::number(m_detailModel->id) : QString();
    OVRINLivingNetServicezqv::handleMicWithType(
        MicOperation::Apply, roomId, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Ended before the result is looked at, so the early returns below are covered as
            // well.
            endLoading(m_button);
            if (OVRINBaseNetServicezqv::tellIfFailed(result, this))
                return;
            // The id may come as a number or as text. toString() of a JSON number is empty, and
            // formatting the double directly would turn 1234567 into "1.23457e+06", so a number
            // goes through qint64 first. A missing field ends up as empty text and is caught
            // below.
            const QJsonValue record = result.responseJson().toObject().value(QStringLiteral("micRecordId"));
            const QString micRecordId = record.isDouble() ? QString::number(qint64(record.toDouble()))
                                                          : record.toString();
            if (micRecordId.isEmpty()) {
                // Waiting without a record could never end: the application is taken as failed.
                showMessage(QStringLiteral("Living_Mic_Apply_Failed"));
                return;
            }
            // The id is in place before the status says Waiting, so a cancel has a record to send
            // and the host's answer has one to match.
            setMicRecordId(micRecordId);
            platform::Log::debug(QStringLiteral("live"), QStringLiteral("mic record %1").arg(micRecordId));
            setStatus(GuestStatus::Waiting);
        }));
}

// The sheet stays Waiting, with its id, until the server confirms. After a failure the viewer can
// still cancel again or be accepted.
void OVRINZegoGuestsSheet::cancelApply() {
    if (m_micRecordId.isEmpty()) {
        endLoading(m_button);
        return;
    }
    OVRINLivingNetServicezqv::handleMicWithType(
        MicOperation::Cancel, m_micRecordId, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            endLoading(m_button);
            if (OVRINBaseNetServicezqv::tellIfFailed(result, this))
                return;
            setStatus(GuestStatus::Idle);
            setMicRecordId(QString());
        }));
}

// Publishing stops only after the server has confirmed the end; on a failed answer the status, the
// id and the stream stay as they are.
void OVRINZegoGuestsSheet::end() {
    if (m_micRecordId.isEmpty()) {
        endLoading(m_button);
        return;
    }
    OVRINLivingNetServicezqv::handleMicWithType(
        MicOperation::End, m_micRecordId, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            endLoading(m_button);
            if (result.isSuccess())
                endAction();
        }));
}

// Shared by the viewer's own end and the host's End event. It empties the id, so an End event that
// follows the viewer's own confirmed end no longer matches and shows no message.
void OVRINZegoGuestsSheet::endAction() {
    setStatus(GuestStatus::Idle);
    setMicRecordId(QString());
    if (m_manager) {
        m_manager->endPublish();
        // The host's mute was of the turn that ended: the server starts the next one heard.
        m_manager->setIsAudioMute(false);
    }
}

void OVRINZegoGuestsSheet::callingAction() {
    if (m_manager)
        m_manager->startPublish();
    setStatus(GuestStatus::OnMic);
}

// A rejected application never reached callingAction(), so unlike endAction() there is no stream
// to stop and no mute to clear.
void OVRINZegoGuestsSheet::rejectAction() {
    setStatus(GuestStatus::Idle);
    setMicRecordId(QString());
    showMessage(QStringLiteral("Living_Reject_By_Host"));
}

// A failed request keeps the last count. An answer that isn't a JSON number reads as 0, which
// empties the subtitle.
void OVRINZegoGuestsSheet::getWaitMicCount() {
    const QString roomId = m_detailModel ? QString::number(m_detailModel->id) : QString();
    OVRINLivingNetServicezqv::getWaitMicCountWithRoomId(
        roomId, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (result.isSuccess())
                setCurrentWaitMicCount(qint64(result.responseJson().toDouble()));
        }));
}

// Acts only on the record now held: with id "873" an event for 873 passes, while a late one for
// 872, or any event when no id is held, is ignored.
void OVRINZegoGuestsSheet::onReceivedMicEvent(const OVRINChatroomMicModel& event) {
    if (m_micRecordId.isEmpty() || m_micRecordId.toLongLong() != event.micRecordId)
        return;
    switch (event.u_status()) {
    case MicEventKind::End:
        showMessage(QStringLiteral("Living_End_By_Host"));
        endAction();
        break;
    case MicEventKind::Accept:
        callingAction();
        break;
    case MicEventKind::Reject:
        rejectAction();
        break;
    case MicEventKind::OpenMic:
        showMessage(QStringLiteral("Living_Unmute_By_Host"));
        if (m_manager)
            m_manager->setIsAudioMute(false);
        // The status is the same, but the manager's flag was changed just above and the title and
        // centre picture read it, so they are drawn again. Setting the flag afterwards would leave
        // the old ones showing.
        setStatus(m_status);
        break;
    case MicEventKind::CloseMic:
        showMessage(QStringLiteral("Living_Mute_By_Host"));
        if (m_manager)
            m_manager->setIsAudioMute(true);
        setStatus(m_status);
        break;
    // The viewer's own application and cancellation move the status in apply() and cancelApply(),
    // on the server's answer, so these events change nothing here.
    case MicEventKind::Request:
    case MicEventKind::Cancel:
    case MicEventKind::None:
        break;
    }
}
