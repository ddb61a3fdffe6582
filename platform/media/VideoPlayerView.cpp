#include "platform/media/VideoPlayerView.h"

#include <utility>

#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/Slider.h"

#include "platform/media/MediaModule.h"

#include <QPainter>
#include <QUrl>
#include <cstdlib>

namespace {

constexpr int kPlayerToolBarHeight = 36;
constexpr int kPlayerButtonSize = 36;
constexpr int kPlayerTimeWidth = 84;
constexpr int kPlayerTitleHeight = 30;
constexpr int kPlayerSideInset = 10;
// A failed load is tried again after half a second, one second and two seconds.
constexpr int kPlayerRetries = 3;
constexpr int kPlayerRetryMs = 500;
// After a seek the bar stays at the asked position until the player reports one this close
// to it, or for this long at most (a seek the media refuses lets the bar follow again).
constexpr qint64 kPlayerSeekSettleMs = 1000;
constexpr qint64 kPlayerSeekHoldMs = 3000;

QString playerClock(qint64 ms) {
    const qint64 seconds = std::max<qint64>(0, ms / 1000);
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace platform {

VideoPlayerView::VideoPlayerView(const QRect& frame, QWidget* parent) : platform::View(parent) {
    setGeometry(frame);
    setBackgroundColor(Qt::black);
    setClipsToBounds(true);

    m_titleLabel = new platform::Label;
    m_titleLabel->setTextColor(Qt::white);
    addSubview(m_titleLabel);

    m_toolBar = new platform::View;
    m_toolBar->setBackgroundColor(QColor(0, 0, 0, 110));
    addSubview(m_toolBar);
    m_playButton = new platform::Button;
    m_playButton->setTitle(QStringLiteral("\u25B6"));
    m_playButton->setTitle(QStringLiteral("\u2759\u2759"), platform::ControlState::Selected);
    m_playButton->setTitleColor(Qt::white);
    m_playButton->setTitleColor(Qt::white, platform::ControlState::Selected);
    m_playButton->setFont(platform::Fonts::system(14, platform::FontWeight::Semibold));
    m_playButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) {
        // A media that failed to load plays only once loaded again.
        if (isPlaying() && !m_loadFailed)
            pause();
        else
            play();
    });
    m_toolBar->addSubview(m_playButton);
    m_slider = new platform::Slider;
    m_slider->setMinimumValue(0);
    m_slider->setMaximumValue(1);
    m_slider->setMinimumTrackTintColor(Qt::white);
    m_slider->setMaximumTrackTintColor(QColor(255, 255, 255, 90));
    // A touch on the bar takes the knob to it; the knob follows the finger with the time it
    // stands for, and the recording goes there when the finger lifts.
    m_slider->setJumpsToTouch(true);
    m_slider->addAction(platform::ControlEvent::ValueChanged, [this](platform::Control*) { updateTime(); });
    m_slider->addAction(platform::ControlEvents(platform::ControlEvent::TouchUpInside) | platform::ControlEvent::TouchUpOutside,
                        [this](platform::Control*) {
                            if (duration() > 0)
                                seekTo(qint64(m_slider->value() * double(duration())));
                        });
    m_slider->addAction(platform::ControlEvent::TouchCancel, [this](platform::Control*) { showPosition(position()); });
    m_toolBar->addSubview(m_slider);
    m_timeLabel = new platform::Label;
    m_timeLabel->setTextColor(Qt::white);
    m_timeLabel->setFont(platform::Fonts::system(11));
    m_timeLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_toolBar->addSubview(m_timeLabel);
    m_retryTimer = new QTimer(this);
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, [this] { reload(); });
    updateTime();
    layoutControls();
}

VideoPlayerView::~VideoPlayerView() {
    // The player goes first: nothing it tells reaches the view while it is taken apart.
    m_player.reset();
}

bool VideoPlayerView::ensurePlayer() {
    if (m_player)
        return true;
    MediaPlayback::Callbacks callbacks;
    callbacks.picture = [this](const QImage& image) {
        // A picture came: the media loaded (a failing address may report itself loaded
        // before it fails), and later failures are tried again afresh.
        m_loadFailed = false;
        m_retries = 0;
        m_frame = image;
        ++m_framesShown;
        update();
        emit frameShown();
    };
    callbacks.position = [this](qint64 position) {
        // Reports from before a seek took place do not pull the knob back.
        if (m_seekTarget >= 0
            && (std::abs(position - m_seekTarget) <= kPlayerSeekSettleMs || m_seekClock.hasExpired(kPlayerSeekHoldMs)))
            m_seekTarget = -1;
        if (m_seekTarget < 0)
            showPosition(position);
        emit positionChanged(position);
    };
    callbacks.duration = [this] { updateTime(); };
    callbacks.playing = [this](bool playing) {
        m_playButton->setSelected(playing);
        emit playingChanged(playing);
    };
    callbacks.status = [this](MediaPlayback::Status status) {
        if (status == MediaPlayback::Status::Ended)
            emit ended();
        if (status == MediaPlayback::Status::Invalid)
            loadFailed();
        if ((status == MediaPlayback::Status::Loaded || status == MediaPlayback::Status::Buffered) && m_pendingPosition >= 0)
            m_player->setPosition(std::exchange(m_pendingPosition, -1));
    };
    callbacks.failed = [this](const QString& reason) {
        loadFailed();
        emit failed(reason);
    };
    if (MediaModule* media = mediaModule())
        m_player = media->createPlayback(true, std::move(callbacks));
    return m_player != nullptr;
}

void VideoPlayerView::setTitle(const platform::AttributedString& title) {
    m_title = title;
    m_titleLabel->setAttributedText(title);
}

void VideoPlayerView::setVideoUrl(const QString& url) {
    if (url == m_videoUrl)
        return;
    m_videoUrl = url;
    m_frame = QImage();
    m_loadFailed = false;
    m_retries = 0;
    m_retryTimer->stop();
    // The media engine is loaded with the first address a view is given.
    if (!url.isEmpty())
        ensurePlayer();
    if (m_player)
        m_player->setSource(url.isEmpty() ? QUrl() : QUrl(url));
    m_seekTarget = -1;
    m_slider->setValue(0);
    updateTime();
    update();
}

bool VideoPlayerView::reloadIfEnded(qint64 positionMs) {
    if (!m_player || m_player->status() != MediaPlayback::Status::Ended || m_videoUrl.isEmpty())
        return false;
    m_player->stop();
    m_player->setSource(QUrl());
    m_pendingPosition = positionMs;
    m_player->setSource(QUrl(m_videoUrl));
    return true;
}

void VideoPlayerView::loadFailed() {
    if (!m_player || m_videoUrl.isEmpty())
        return;
    m_loadFailed = true;
    if (m_retryTimer->isActive() || m_retries >= kPlayerRetries)
        return;
    m_retryTimer->start(kPlayerRetryMs << m_retries);
    ++m_retries;
}

bool VideoPlayerView::isRetrying() const { return m_retryTimer->isActive(); }

void VideoPlayerView::reload() {
    if (!m_player || m_videoUrl.isEmpty())
        return;
    m_loadFailed = false;
    m_player->stop();
    m_player->setSource(QUrl());
    m_player->setSource(QUrl(m_videoUrl));
    if (m_playWanted)
        m_player->play();
}

void VideoPlayerView::play() {
    if (!m_player || m_videoUrl.isEmpty())
        return;
    m_playWanted = true;
    // A media that failed to load is loaded again at once, with its tries afresh.
    if (m_loadFailed) {
        m_retryTimer->stop();
        m_retries = 0;
        reload();
        return;
    }
    // Played again after the end: from the beginning.
    reloadIfEnded(0);
    m_player->play();
}

void VideoPlayerView::pause() {
    m_playWanted = false;
    if (m_player)
        m_player->pause();
}

void VideoPlayerView::stop() {
    m_playWanted = false;
    m_retryTimer->stop();
    if (m_player)
        m_player->stop();
}

void VideoPlayerView::seekTo(qint64 positionMs) {
    if (!m_player)
        return;
    const qint64 position = std::clamp<qint64>(positionMs, 0, std::max<qint64>(0, m_player->duration()));
    m_seekTarget = position;
    m_seekClock.start();
    showPosition(position);
    // A seek after the end plays from there.
    if (reloadIfEnded(position)) {
        m_player->play();
        return;
    }
    m_player->setPosition(position);
}

bool VideoPlayerView::isPlaying() const { return m_player && m_player->isPlaying(); }

qint64 VideoPlayerView::position() const { return m_player ? m_player->position() : 0; }

qint64 VideoPlayerView::duration() const { return m_player ? m_player->duration() : 0; }

void VideoPlayerView::setSmallStyle(bool small) {
    m_small = small;
    m_toolBar->setHidden(small);
    m_titleLabel->setHidden(small);
    setUserInteractionEnabled(!small);
}

void VideoPlayerView::showPosition(qint64 positionMs) {
    if (!m_slider->isTracking())
        m_slider->setValue(duration() > 0 ? double(positionMs) / double(duration()) : 0);
    updateTime();
}

void VideoPlayerView::updateTime() {
    // The time the knob stands for: where the finger holds it, a seek on its way, or the
    // playing position.
    qint64 shown = position();
    if (m_slider->isTracking())
        shown = qint64(m_slider->value() * double(duration()));
    else if (m_seekTarget >= 0)
        shown = m_seekTarget;
    m_timeLabel->setText(QStringLiteral("%1 / %2").arg(playerClock(shown), playerClock(duration())));
}

void VideoPlayerView::layoutControls() {
    const int w = width();
    const int h = height();
    m_titleLabel->setGeometry(kPlayerSideInset, 0, std::max(0, w - 2 * kPlayerSideInset), kPlayerTitleHeight);
    m_toolBar->setGeometry(0, h - kPlayerToolBarHeight, w, kPlayerToolBarHeight);
    m_playButton->setGeometry(0, 0, kPlayerButtonSize, kPlayerToolBarHeight);
    m_timeLabel->setGeometry(w - kPlayerTimeWidth - kPlayerSideInset, 0, kPlayerTimeWidth, kPlayerToolBarHeight);
    m_slider->setGeometry(kPlayerButtonSize, 0, std::max(0, w - kPlayerButtonSize - kPlayerTimeWidth - 2 * kPlayerSideInset),
                          kPlayerToolBarHeight);
}

void VideoPlayerView::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    layoutControls();
}

void VideoPlayerView::paintEvent(QPaintEvent* event) {
    platform::View::paintEvent(event);
    if (m_frame.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize fitted = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted), m_frame);
}

} // namespace platform
