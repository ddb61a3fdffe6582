#include "live/screens/gift/SVGAView.h"

#include "config/OVRINThemeManagerzqv.h"
#include "live/core/animation/SVGAManager.h"
#include "live/screens/gift/SVGAPlayer.h"
#include "platform/core/Guarded.h"
#include "ui/helpers/UIColor+Alpha.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

SVGAView::SVGAView() {
    setUserInteractionEnabled(false);
    setBackgroundColor(Qt::transparent);
    m_player = new SVGAPlayer;
    m_player->finishedBlock = platform::guarded(this, [this] { finished(); });
    addSubview(m_player);
}

void SVGAView::layoutSubviews() {
    platform::View::layoutSubviews();
    m_player->setGeometry(rect());
}

void SVGAView::showGiftAnimation(const OVRINZegoLiveGiftModel& gift) {
    if (m_freeze || gift.fileUrl.isEmpty())
        return;
    // One at a time, in order: also while the current gift's file is still on its way.
    if (m_isAnimating || m_currentAnimationModel) {
        m_waitAnimationArray.append(gift);
        return;
    }
    m_currentAnimationModel = gift;
    const QString cached = SVGAManager::getCache(gift.fileUrl);
    if (!cached.isEmpty()) {
        play(cached, gift.style);
        return;
    }
    SVGAManager::cacheSVGA(gift.fileUrl, platform::guarded(this, [this, gift](bool) {
        // Frozen meanwhile, or the file did not come or does not parse: the next gift's turn.
        const QString path = SVGAManager::getCache(gift.fileUrl);
        if (m_freeze || path.isEmpty())
            finished();
        else
            play(path, gift.style);
    }));
}

void SVGAView::play(const QString& path, const std::optional<OVRINZegoLiveGiftStyleModel>& style) {
    // The pool is waited for when the application ends; the answer comes back to the main
    // thread and is dropped when the view has gone meanwhile.
    const quint64 generation = ++m_playGeneration;
    auto done = platform::guarded(this, [this, path, style, generation](std::optional<SVGAVideoEntity> item) {
        // A gift given up meanwhile (frozen, or done) is not started late.
        if (generation == m_playGeneration)
            parsed(path, style, std::move(item));
    });
    QThreadPool::globalInstance()->start([path, done = std::move(done)]() mutable {
        QFile file(path);
        std::optional<SVGAVideoEntity> item =
            file.open(QIODevice::ReadOnly) ? SVGAVideoEntity::parse(file.read(SVGAVideoEntity::kLimits.maxFileBytes + 1))
                                           : std::nullopt;
        QMetaObject::invokeMethod(
            qApp, [done = std::move(done), item = std::move(item)]() mutable { done(std::move(item)); },
            Qt::QueuedConnection);
    });
}

void SVGAView::parsed(const QString& path, const std::optional<OVRINZegoLiveGiftStyleModel>& style,
                      std::optional<SVGAVideoEntity> item) {
    if (!item) {
        // A file that does not parse is not kept: the next offer downloads it again.
        if (m_currentAnimationModel && SVGAManager::getCache(m_currentAnimationModel->fileUrl) == path)
            SVGAManager::removeCache(m_currentAnimationModel->fileUrl);
        finished();
        return;
    }
    if (const std::optional<double> opacity = style ? style->backdropOpacity() : std::nullopt)
        setBackgroundColor(::alpha(OVRINThemeManagerzqv::sharedManager().live.giftBackdrop, *opacity));
    m_player->setVideoItem(*item);
    m_isAnimating = true;
    raise(); // over everything else in the window
    m_player->startAnimation();
}

void SVGAView::finished() {
    ++m_playGeneration;
    m_isAnimating = false;
    if (m_currentAnimationModel) {
        if (m_currentAnimationModel->backdropOpacity())
            setBackgroundColor(Qt::transparent);
        m_currentAnimationModel.reset();
    }
    if (!m_waitAnimationArray.isEmpty())
        showGiftAnimation(m_waitAnimationArray.takeFirst());
}

void SVGAView::setFreeze(bool freeze) {
    m_freeze = freeze;
    if (!freeze)
        return;
    m_waitAnimationArray.clear();
    m_player->stopAnimation();
    finished();
}
