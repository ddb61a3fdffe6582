#include "app/shell/OVRINLoadPageViewzqv.h"

#include "app/shell/ShellMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "app/router/OVRINRouterzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/UIButton+Init.h"

#include <QPointer>

OVRINLoadPageViewzqv::OVRINLoadPageViewzqv(const OVRINBannerModelzqv& model, const QImage& image, QWidget* parent)
    : platform::View(parent), m_model(model) {
    setObjectName(QStringLiteral("launchAdvertisement"));
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    m_imageView = new platform::ImageView(image);
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    addSubview(m_imageView);

    QFont font;
    font.setPixelSize(int(shell_metrics::kLaunchButtonFont));
    m_imageButton = createButtonWithText(QString(), QColor(Qt::transparent), font, [this](platform::Button*) { openDetail(); });
    m_imageButton->setObjectName(QStringLiteral("launchAdImage"));
    addSubview(m_imageButton);
    m_skipButton = createButtonWithText(NSLocalizedString(QStringLiteral("LaunchGuide_Skip")), QColor(Qt::white), font,
                                        [this](platform::Button*) { fadeOut(); });
    m_skipButton->setObjectName(QStringLiteral("launchAdSkip"));
    m_skipButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().kit.onPictureButtonBackground);
    addSubview(m_skipButton);
    m_detailButton = createButtonWithText(NSLocalizedString(QStringLiteral("Loading_JumpTo_Detail")) + QStringLiteral(" >"),
                                          QColor(Qt::white), font, [this](platform::Button*) { openDetail(); });
    m_detailButton->setObjectName(QStringLiteral("launchAdDetail"));
    m_detailButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().kit.onPictureButtonBackground);
    addSubview(m_detailButton);

    QPointer<OVRINLoadPageViewzqv> self(this);
    platform::MainQueue::after(kShow, [self] {
        if (self)
            self->fadeOut();
    }, this);
}

void OVRINLoadPageViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const QRect all(0, 0, width(), height());
    m_imageView->setGeometry(all);
    m_imageButton->setGeometry(all);
    using namespace shell_metrics;
    m_skipButton->setGeometry(width() - kSkipRight - kSkipWidth, kSkipTop, kSkipWidth, kSkipHeight);
    m_detailButton->setGeometry((width() - kDetailWidth) / 2, height() - kDetailBottom, kDetailWidth, kDetailHeight);
}

void OVRINLoadPageViewzqv::fadeOut() {
    if (m_hiding)
        return;
    m_hiding = true;
    QPointer<OVRINLoadPageViewzqv> self(this);
    platform::Animator::with(kFadeMs)
        .alpha(this, 0)
        .completion([self](bool) {
            if (!self)
                return;
            self->setParent(nullptr);
            self->deleteLater();
            platform::NotificationCenter::defaultCenter().post(kLaunchAdDisappearNotification);
        })
        .start();
}

void OVRINLoadPageViewzqv::openDetail() {
    const QString link = m_model.link;
    fadeOut();
    if (!link.isEmpty())
        OVRINRouterzqv::openURLString(link, OVRINRouterzqv::currentViewController());
}
