#include "platform/media/PictureInPictureController.h"

#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/View.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace platform::media {
namespace {

constexpr int kPipMargin = 16;
constexpr int kPipButton = 28;
constexpr int kPipButtonInset = 6;
constexpr int kPipNoticeFont = 15;

} // namespace

// The floating window: the layer's newest picture, filling the window, and its buttons.
class PictureInPictureController::Window : public View {
public:
    Window(PictureInPictureController& owner, SampleBufferDisplayLayer* layer)
        : View(nullptr), m_owner(owner), m_layer(layer) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowTitle(QStringLiteral("Picture in Picture"));
        setBackgroundColor(Qt::black);
        resize(kWindowSize);
        m_close = makeButton(QStringLiteral("\u2715"), [this] { m_owner.stopPictureInPicture(); });
        m_restore = makeButton(QStringLiteral("\u2197"), [this] { m_owner.restoreUserInterface(); });
        m_play = makeButton(QStringLiteral("\u275A\u275A"), [this] { m_owner.togglePlaying(); });
        if (m_layer)
            connect(m_layer, &SampleBufferDisplayLayer::imageChanged, this, [this] { update(); });
        placeOnScreen();
    }

    Button* closeButton() const { return m_close; }
    void setNotice(const QString& notice) {
        m_notice = notice;
        m_play->setHidden(!notice.isEmpty());
        update();
    }

protected:
    bool hasContent() const override { return true; }
    void drawContent(QPainter& painter) override {
        if (m_layer)
            SampleBufferDisplayLayer::drawPicture(painter, m_layer->currentImage(), QRectF(rect()),
                                                  VideoGravity::ResizeAspectFill);
        if (m_notice.isEmpty())
            return;
        painter.fillRect(rect(), QColor(0, 0, 0, 170));
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(kPipNoticeFont);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.drawText(rect().adjusted(kPipButtonInset, 0, -kPipButtonInset, 0), Qt::AlignCenter | Qt::TextWordWrap, m_notice);
    }
    void layoutSubviews() override {
        View::layoutSubviews();
        m_close->setGeometry(kPipButtonInset, kPipButtonInset, kPipButton, kPipButton);
        m_restore->setGeometry(width() - kPipButton - kPipButtonInset, kPipButtonInset, kPipButton, kPipButton);
        m_play->setGeometry((width() - kPipButton) / 2, height() - kPipButton - kPipButtonInset, kPipButton,
                            kPipButton);
    }

private:
    Button* makeButton(const QString& title, std::function<void()> action) {
        auto* button = new Button(title, this);
        button->setTitleColor(Qt::white);
        button->setBackgroundColor(QColor(0, 0, 0, 110), ControlState::Normal);
        button->setCornerRadius(kPipButton / 2.0);
        button->addAction(ControlEvent::TouchUpInside, std::move(action));
        addSubview(button);
        return button;
    }
    // The top right corner of the screen the app is on.
    void placeOnScreen() {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.right() - width() - kPipMargin, area.top() + kPipMargin);
        }
    }

    PictureInPictureController& m_owner;
    QPointer<SampleBufferDisplayLayer> m_layer;
    Button* m_close = nullptr;
    Button* m_restore = nullptr;
    Button* m_play = nullptr;
    QString m_notice;
};

bool PictureInPictureController::isPictureInPictureSupported() { return true; }

PictureInPictureController::PictureInPictureController(ContentSource contentSource, QObject* parent)
    : QObject(parent), m_source(std::move(contentSource)) {
    NotificationCenter::defaultCenter().addObserver(this, kAppDidEnterBackgroundNotification,
                                                    [this](const Notification&) {
                                                        if (m_automatic && !isPictureInPictureActive()
                                                            && isPictureInPicturePossible())
                                                            startPictureInPicture();
                                                    });
}

PictureInPictureController::~PictureInPictureController() {
    NotificationCenter::defaultCenter().removeObserver(this);
    delete m_window;
}

bool PictureInPictureController::isPictureInPicturePossible() const { return !m_source.layer.isNull(); }

QWidget* PictureInPictureController::window() const { return m_window; }

void PictureInPictureController::startPictureInPicture() {
    if (m_window)
        return;
    if (m_delegate)
        m_delegate->pictureInPictureControllerWillStart(*this);
    if (!isPictureInPicturePossible()) {
        if (m_delegate)
            m_delegate->pictureInPictureControllerFailedToStart(*this, QStringLiteral("no content to show"));
        return;
    }
    m_window = new Window(*this, m_source.layer);
    m_window->setNotice(m_notice);
    m_window->show();
    if (m_source.playbackDelegate)
        m_source.playbackDelegate->didTransitionToRenderSize(*this, kWindowSize);
    if (m_delegate)
        m_delegate->pictureInPictureControllerDidStart(*this);
}

void PictureInPictureController::stopPictureInPicture() {
    if (!m_window)
        return;
    if (m_delegate)
        m_delegate->pictureInPictureControllerWillStop(*this);
    Window* window = std::exchange(m_window, nullptr);
    window->hide();
    window->deleteLater();
    if (m_delegate)
        m_delegate->pictureInPictureControllerDidStop(*this);
}

void PictureInPictureController::setNotice(const QString& notice) {
    m_notice = notice;
    if (m_window)
        m_window->setNotice(notice);
}

void PictureInPictureController::restoreUserInterface() {
    if (!m_delegate) {
        stopPictureInPicture();
        return;
    }
    QPointer<PictureInPictureController> self(this);
    m_delegate->restoreUserInterfaceForStop(*this, [self](bool) {
        if (self)
            self->stopPictureInPicture();
    });
}

void PictureInPictureController::togglePlaying() {
    if (!m_source.playbackDelegate)
        return;
    const bool paused = m_source.playbackDelegate->isPlaybackPaused(*this);
    m_source.playbackDelegate->setPlaying(*this, paused);
}

} // namespace platform::media
