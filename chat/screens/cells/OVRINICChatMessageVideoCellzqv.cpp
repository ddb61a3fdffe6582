/*
 * Two stacked buttons carry the state of a video row: while the top one is shown, a tap starts
 * playback in the bubble; once it is hidden, taps reach the picture button beneath and open the
 * full-screen player. setDataModel() derives the local path, which is also the key under which the
 * shared play manager starts, reports and cancels this row's video. The cell is reused for other
 * messages, so the download, frame and end callbacks check the ticket or the path before they
 * touch it.
 */
#include "chat/screens/cells/OVRINICChatMessageVideoCellzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/media/ChatDownloads.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/media/OVRINMediaManagerzqv.h"
#include "chat/core/media/OVRINVideoManagerzqv.h"
#include "chat/screens/video/OVRINICAVPlayerzqv.h"
#include "chat/core/media/OVRINPyrrowPlayManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

using namespace chat_cell_metrics;

OVRINICChatMessageVideoCellzqv::OVRINICChatMessageVideoCellzqv(const QString& reuseIdentifier)
    : OVRINICChatMessageBaseCellzqv(reuseIdentifier) {
    m_imageBtn = addPictureButton([this] { imageBtnClick(); });
    m_topBtn = new platform::Button;
    m_topBtn->setCornerRadius(kPictureRadius);
    m_topBtn->addAction(platform::ControlEvent::TouchUpInside, [this] { firstPlay(); });
    // It lies inside the picture button and gets its full size in setDataModel(), so while shown
    // it takes the taps meant for the picture.
    m_imageBtn->addSubview(m_topBtn);
}

OVRINICChatMessageVideoCellzqv::~OVRINICChatMessageVideoCellzqv() {
    OVRINPyrrowPlayManagerzqv::sharedInstance().cancelAllVideo();
}

void OVRINICChatMessageVideoCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message, MessageDeliveryState state) {
    // m_path still names the video of the message shown before. Its playback has to be cancelled
    // here, because the path is overwritten below and the key would be lost.
    if (!m_path.isEmpty())
        OVRINPyrrowPlayManagerzqv::sharedInstance().cancelVideo(m_path);
    OVRINICChatMessageBaseCellzqv::setDataModel(message, state);
    // Numbers this binding of the cell. If message A was bound with ticket 1 and its download ends
    // after B was bound with ticket 2, the numbers differ and the late result is dropped.
    const quint64 ticket = ++m_ticket;
    m_framesShown = 0;
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    m_path = OVRINVideoManagerzqv::ovrin_receiveVideoPathWithFileKey(frame.model().message.fileKey);
    bubbleView()->setImage(QImage());
    m_imageBtn->setGeometry(frame.picViewF().toAlignedRect());
    m_imageBtn->setBackgroundColor(Qt::black);
    m_imageBtn->setBackgroundImage(QImage());
    m_topBtn->setGeometry(0, 0, m_imageBtn->width(), m_imageBtn->height());
    m_topBtn->show();
    if (OVRINFileToolzqv::fileExistsAtPath(m_path)) {
        showThumbnail();
        return;
    }
    QPointer<OVRINICChatMessageVideoCellzqv> self(this);
    ChatDownloads::shared().fetch(m_dataModel.fileUrl, m_path, [self, ticket](const QString& path) {
        if (self && self->m_ticket == ticket && !path.isEmpty())
            self->showThumbnail();
    });
}

void OVRINICChatMessageVideoCellzqv::showThumbnail() {
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    const std::optional<QImage> thumbnail = OVRINMediaManagerzqv::sharedManager().videoConverPhotoWithVideoPath(
        m_path, frame.picViewF().size(), frame.model().isSender);
    // Without a picture the black cover from setDataModel() stays.
    if (!thumbnail)
        return;
    // The bubble-shaped picture brings its own edge.
    m_imageBtn->setBackgroundColor(Qt::transparent);
    m_imageBtn->setBackgroundImage(*thumbnail);
}

bool OVRINICChatMessageVideoCellzqv::isPlayingInBubble() const {
    return !m_path.isEmpty() && OVRINPyrrowPlayManagerzqv::sharedInstance().isPlaying(m_path);
}

void OVRINICChatMessageVideoCellzqv::firstPlay() {
    if (!OVRINFileToolzqv::fileExistsAtPath(m_path))
        return;
    reloadStart();
    m_topBtn->hide();
}

void OVRINICChatMessageVideoCellzqv::reloadStart() {
    const QString path = m_path;
    QPointer<OVRINICChatMessageVideoCellzqv> self(this);
    OVRINPyrrowPlayManagerzqv& manager = OVRINPyrrowPlayManagerzqv::sharedInstance();
    manager.ovrin_startWithLocalPath(path, [self](const QImage& image, const QString& framePath) {
        // Frames are matched by path, since the cell may show another video by the time one
        // arrives.
        if (!self || framePath != self->m_path)
            return;
        ++self->m_framesShown;
        self->m_imageBtn->setBackgroundColor(Qt::black);
        self->m_imageBtn->setBackgroundImage(image);
    });
    manager.reloadVideo(
        [self](const QString& ended) {
            // The restart waits for the next turn of the event loop instead of running inside the
            // manager's callback. The row may be rebound or stopped in between, so path and top
            // button are checked there and not before.
            QTimer::singleShot(0, self, [self, ended] {
                if (self && ended == self->m_path && self->m_topBtn->isHidden())
                    self->reloadStart();
            });
        },
        path);
}

void OVRINICChatMessageVideoCellzqv::stopVideo() {
    // Showing the button also ends the loop: a restart already queued finds it visible and does
    // nothing.
    m_topBtn->show();
    if (!m_path.isEmpty())
        OVRINPyrrowPlayManagerzqv::sharedInstance().cancelVideo(m_path);
}

void OVRINICChatMessageVideoCellzqv::imageBtnClick() {
    if (!m_topBtn->isHidden() || !OVRINFileToolzqv::fileExistsAtPath(m_path))
        return;
    auto* player = new OVRINICAVPlayerzqv(QUrl::fromLocalFile(m_path));
    player->presentFromVideoView(m_imageBtn, nullptr, true, {});
}
