#include "platform/media/VideoPlayerView.h"

#include <utility>

#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/Slider.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr int kPlayerToolBarHeight = 36;
constexpr int kPlayerButtonSize = 36;
constexpr int kPlayerTimeWidth = 84;
constexpr int kPlayerTitleHeight = 30;
constexpr int kPlayerSideInset = 10;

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
    m_player = new QMediaPlayer(this);
    m_sink = new QVideoSink(this);
    m_player->setVideoOutput(m_sink);
    // Sound goes out only where there is a device to play it on.
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        m_audio = new QAudioOutput(this);
        m_player->setAudioOutput(m_audio);
    }
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        const QImage image = frame.toImage();
        if (image.isNull())
            return;
        m_frame = image;
        ++m_framesShown;
        update();
        emit frameShown();
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (!m_slider->isTracking())
            m_slider->setValue(m_player->duration() > 0 ? double(position) / double(m_player->duration()) : 0);
        updateTime();
        emit positionChanged(position);
    });
    connect(m_player, &QMediaPlayer::durationChanged, this, [this] { updateTime(); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        m_playButton->setSelected(state == QMediaPlayer::PlayingState);
        emit playingChanged(state == QMediaPlayer::PlayingState);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit ended();
        if ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) && m_pendingPosition >= 0)
            m_player->setPosition(std::exchange(m_pendingPosition, -1));
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& reason) { emit failed(reason); });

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
        if (isPlaying())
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
    m_slider->addAction(platform::ControlEvent::ValueChanged, [this](platform::Control*) {
        if (m_player->duration() > 0)
            seekTo(qint64(m_slider->value() * double(m_player->duration())));
    });
    m_toolBar->addSubview(m_slider);
    m_timeLabel = new platform::Label;
    m_timeLabel->setTextColor(Qt::white);
    m_timeLabel->setFont(platform::Fonts::system(11));
    m_timeLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_toolBar->addSubview(m_timeLabel);
    updateTime();
    layoutControls();
}

VideoPlayerView::~VideoPlayerView() { m_player->stop(); }

void VideoPlayerView::setTitle(const platform::AttributedString& title) {
    m_title = title;
    m_titleLabel->setAttributedText(title);
}

void VideoPlayerView::setVideoUrl(const QString& url) {
    if (url == m_videoUrl)
        return;
    m_videoUrl = url;
    m_frame = QImage();
    m_player->setSource(url.isEmpty() ? QUrl() : QUrl(url));
    m_slider->setValue(0);
    updateTime();
    update();
}

bool VideoPlayerView::reloadIfEnded(qint64 positionMs) {
    if (m_player->mediaStatus() != QMediaPlayer::EndOfMedia || m_videoUrl.isEmpty())
        return false;
    m_player->stop();
    m_player->setSource(QUrl());
    m_pendingPosition = positionMs;
    m_player->setSource(QUrl(m_videoUrl));
    return true;
}

void VideoPlayerView::play() {
    if (m_videoUrl.isEmpty())
        return;
    // Played again after the end: from the beginning.
    reloadIfEnded(0);
    m_player->play();
}

void VideoPlayerView::pause() { m_player->pause(); }

void VideoPlayerView::stop() { m_player->stop(); }

void VideoPlayerView::seekTo(qint64 positionMs) {
    const qint64 position = std::clamp<qint64>(positionMs, 0, std::max<qint64>(0, m_player->duration()));
    // A seek after the end plays from there.
    if (reloadIfEnded(position)) {
        m_player->play();
        return;
    }
    m_player->setPosition(position);
}

bool VideoPlayerView::isPlaying() const { return m_player->playbackState() == QMediaPlayer::PlayingState; }

qint64 VideoPlayerView::position() const { return m_player->position(); }

qint64 VideoPlayerView::duration() const { return m_player->duration(); }

void VideoPlayerView::setSmallStyle(bool small) {
    m_small = small;
    m_toolBar->setHidden(small);
    m_titleLabel->setHidden(small);
    setUserInteractionEnabled(!small);
}

void VideoPlayerView::updateTime() {
    m_timeLabel->setText(QStringLiteral("%1 / %2").arg(playerClock(m_player->position()), playerClock(m_player->duration())));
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
