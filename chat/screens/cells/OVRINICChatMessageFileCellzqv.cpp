/*
 * Binds a file message to its card and turns a tap into an open event or a download. The card
 * holds the message model, and the local path, the state text and the tap handling are worked out
 * from it, so it has to be given the model before any of them is asked for. Nothing here cancels a
 * download when the row is bound to another message; a ticket taken at each binding lets the
 * callbacks notice that and leave the card alone.
 */
#include "chat/screens/cells/OVRINICChatMessageFileCellzqv.h"

#include "chat/screens/cells/OVRINChatFileButtonzqv.h"
#include "chat/core/emoji/UIResponder+chat.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/media/ChatDownloads.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressBar.h"
#include "ui/state/UIView+Hud.h"

#include <QFileInfo>
#include <QPointer>
#include <QVariant>

OVRINICChatMessageFileCellzqv::OVRINICChatMessageFileCellzqv(const QString& reuseIdentifier)
    : OVRINICChatMessageBaseCellzqv(reuseIdentifier) {
    m_fileButton = new OVRINChatFileButtonzqv;
    m_fileButton->addAction(platform::ControlEvent::TouchUpInside, [this] { fileButtonClick(); });
    contentView()->addSubview(m_fileButton);
}

// An empty file key gives an empty path, for which fileButtonClick starts no download. The type
// comes from the last suffix of the name: "a.tar.gz" gives "gz", and a name without one, such as
// "notes", gives "file".
QString OVRINICChatMessageFileCellzqv::localPathOf(const OVRINChatMessageModelzqv& model, const QString& fileName) {
    if (model.message.fileKey.isEmpty())
        return {};
    const QFileInfo sent(fileName);
    return OVRINFileToolzqv::filePathWithName(model.message.fileKey, fileName, sent.suffix().isEmpty() ? QStringLiteral("file") : sent.suffix());
}

QString OVRINICChatMessageFileCellzqv::localPath() const {
    return localPathOf(m_fileButton->messageModel(), m_fileButton->fileName());
}

void OVRINICChatMessageFileCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message, MessageDeliveryState state) {
    OVRINICChatMessageBaseCellzqv::setDataModel(message, state);
    ++m_ticket;
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    // The card stands in the bubble's place.
    bubbleView()->setImage(QImage());
    m_fileButton->setGeometry(frame.picViewF().toAlignedRect());
    // updateState reads the sender flag and the path from the card, so the model goes in before it
    // is called.
    m_fileButton->setMessageModel(frame.model());
    m_fileButton->progressView()->hide();
    updateState();
}

void OVRINICChatMessageFileCellzqv::updateState() {
    const bool own = m_fileButton->messageModel().isSender;
    QString state;
    // Own rows say sent only in the Sent state and unsent in any other. For received ones the
    // running fetch is asked about first, so a path that already exists while being fetched still
    // reads as downloading.
    if (own)
        state = m_state == MessageDeliveryState::Sent ? QStringLiteral("已发送") : QStringLiteral("未发送");
    else if (ChatDownloads::shared().isFetching(localPath()))
        state = QStringLiteral("Chat_File_Downloading");
    else
        state = OVRINFileToolzqv::fileExistsAtPath(localPath()) ? QStringLiteral("已下载") : QStringLiteral("未下载");
    m_fileButton->identLabel()->setText(NSLocalizedString(state));
}

void OVRINICChatMessageFileCellzqv::openFile(const QString& path) {
    ovrin_routerEventWithName(this, JVWRouterEventScanFile,
                              {{JVWMessageKey, QVariant::fromValue(m_dataModel.toJsonString())},
                               {QStringLiteral("filePath"), path},
                               {QStringLiteral("orgName"), m_fileButton->fileName()},
                               {QStringLiteral("fileBtn"), QVariant::fromValue(static_cast<QObject*>(m_fileButton))}});
}

void OVRINICChatMessageFileCellzqv::fileButtonClick() {
    const QString path = localPath();
    if (OVRINFileToolzqv::fileExistsAtPath(path)) {
        openFile(path);
        return;
    }
    // A tap during a running fetch of the same path starts no second one.
    if (m_dataModel.fileUrl.isEmpty() || path.isEmpty() || ChatDownloads::shared().isFetching(path))
        return;
    platform::ProgressBar* bar = m_fileButton->progressView();
    bar->setProgress(0);
    bar->show();
    const quint64 ticket = m_ticket;
    QPointer<OVRINICChatMessageFileCellzqv> self(this);
    ChatDownloads::shared().fetch(
        m_dataModel.fileUrl, path,
        [self, ticket](const QString& fetched) {
            // The cell may be gone or rebound by now; then neither the failure notice nor the
            // preview appears.
            if (!self || self->m_ticket != ticket)
                return;
            self->m_fileButton->progressView()->hide();
            self->updateState();
            if (fetched.isEmpty()) {
                UIViewHud::showHUDMessage(NSLocalizedString(QStringLiteral("Chat_File_Download_Failed")));
                return;
            }
            // The tap asked to see the file: it opens once here, while its row is still on
            // screen for this message.
            if (self->isVisible())
                self->openFile(fetched);
        },
        [self, ticket](qint64 received, qint64 total) {
            // A total of zero or less gives no fraction, so the bar stays put; 250 of 1000 sets
            // 0.25.
            if (self && self->m_ticket == ticket && total > 0)
                self->m_fileButton->progressView()->setProgress(double(received) / double(total));
        });
    // Read again once the fetch has been requested, so that the label can change to downloading.
    updateState();
}
