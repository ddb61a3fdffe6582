#include "chat/screens/video/OVRINICAVPlayerzqv.h"

#include "platform/media/VideoPlayerView.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/view/Animator.h"

OVRINICAVPlayerzqv::OVRINICAVPlayerzqv(const QUrl& playerUrl) {
    setBackgroundColor(Qt::black);
    m_player = new platform::VideoPlayerView(QRect());
    // No controls: the picture fills its frame and a tap anywhere closes the player.
    m_player->setSmallStyle(true);
    addSubview(m_player);
    m_player->setVideoUrl(playerUrl.toString());
    connect(m_player, &platform::VideoPlayerView::ended, this, [this] {
        ++m_loops;
        m_player->seekTo(0);
        m_player->play();
    });
    m_player->play();
    auto* tap = new platform::TapGestureRecognizer(this);
    connect(tap, &platform::GestureRecognizer::action, this, [this] { dismissAnimated(true, {}); });
}

OVRINICAVPlayerzqv::~OVRINICAVPlayerzqv() { releasePlayer(); }

void OVRINICAVPlayerzqv::presentFromVideoView(QWidget* fromView, QWidget* toContainerView, bool animated,
                                             std::function<void()> completion) {
    QWidget* container = toContainerView;
    if (!container)
        if (platform::Window* window = platform::Window::keyWindow())
            if (const platform::ViewController::Ptr root = window->rootViewController())
                container = root->view();
    if (!container) {
        // Nowhere to show it.
        deleteLater();
        return;
    }
    m_toContainerView = container;
    m_fromView = fromView;
    setParent(container);
    const QSize area = container->size();
    setGeometry(0, 0, area.width(), area.height());
    // The picture at the thumbnail's aspect ratio, the full width wide.
    const double thumbWidth = fromView && fromView->width() > 0 ? fromView->width() : area.width();
    const double thumbHeight = fromView && fromView->height() > 0 ? fromView->height() : area.height();
    const int videoHeight = int(thumbHeight * area.width() / thumbWidth);
    setAlpha(0);
    show();
    raise();
    const QRect target(0, (area.height() - videoHeight) / 2, area.width(), videoHeight);
    m_player->setGeometry(target);
    platform::Animator::with(animated ? kPresentMs : 0).alpha(this, 1).start();
    if (platform::Window* window = platform::Window::keyWindow()) {
        m_fromNavigationBarHidden = window->isStatusBarHiddenByView();
        window->setStatusBarHiddenByView(true);
    }
    if (completion)
        completion();
}

void OVRINICAVPlayerzqv::dismissAnimated(bool animated, std::function<void()> completion) {
    if (m_dismissing)
        return;
    m_dismissing = true;
    if (platform::Window* window = platform::Window::keyWindow())
        window->setStatusBarHiddenByView(m_fromNavigationBarHidden);
    if (m_delegateObject && m_delegate)
        m_delegate->ovrin_closePlayerViewAction();
    QPointer<OVRINICAVPlayerzqv> self(this);
    platform::Animator::with(animated ? kPresentMs : 0)
        .alpha(this, 0)
        .completion([self, completion](bool) {
            if (!self)
                return;
            self->releasePlayer();
            self->hide();
            self->deleteLater();
            if (completion)
                completion();
        })
        .start();
}

void OVRINICAVPlayerzqv::releasePlayer() {
    if (!m_player)
        return;
    m_player->stop();
    m_player->setVideoUrl(QString());
    m_player->deleteLater();
    m_player = nullptr;
}
