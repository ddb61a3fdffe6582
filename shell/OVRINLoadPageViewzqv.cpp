/*
 * Builds the launch advertisement: a full-size picture under a transparent button, a skip and a
 * detail button, and a logo that starts hidden. The timer set in the constructor and the taps on
 * the buttons end in the same fade, and a flag lets just the first of them through. The fade can
 * carry a follow-up, which opens the link once the view is off its host, before the notification
 * is posted. Positions are worked out again on each layout pass from the current size.
 */
#include "shell/OVRINLoadPageViewzqv.h"

#include "shell/ShellMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// Gives an image view the named picture the first time it is shown.
class LaunchLogoPictureOnShow : public QObject {
public:
    // The view is the filter's parent, so the filter is freed with it even if the view is never
    // shown.
    LaunchLogoPictureOnShow(platform::ImageView* view, QString name) : QObject(view), m_name(std::move(name)) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Removed first, so a later show does not load the picture again.
            watched->removeEventFilter(this);
            static_cast<platform::ImageView*>(watched)->setImage(platform::Images::named(m_name));
            // Not a plain delete, because this object is still in the middle of handling the
            // event.
            deleteLater();
        }
        // False lets the show event carry on to the view.
        return false;
    }

private:
    QString m_name;
};

} // namespace

OVRINLoadPageViewzqv::OVRINLoadPageViewzqv(const OVRINBannerModelzqv& model, const QImage& image, QWidget* parent)
    : platform::View(parent), m_model(model) {
    using namespace shell_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("launchAdvertisement"));
    setBackgroundColor(theme.backgroundColor);
    m_imageView = new platform::ImageView(image);
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_imageView->setBackgroundColor(theme.backgroundColor);
    addSubview(m_imageView);

    // The logo starts hidden: its picture (a large vector one) is drawn when it first shows.
    m_logoImageView = new platform::ImageView;
    m_logoImageView->setObjectName(QStringLiteral("launchAdLogo"));
    m_logoImageView->setHidden(true);
    new LaunchLogoPictureOnShow(m_logoImageView, QStringLiteral("ovrin_image_logo_horizon"));
    addSubview(m_logoImageView);

    const QFont font = platform::Fonts::system(kLaunchButtonFont, platform::FontWeight::Medium);
    QColor fill(Qt::black);
    fill.setAlphaF(kLaunchButtonFillAlpha);
    // This button takes the taps on the picture. It is added before the skip and detail buttons so
    // that they lie above it and receive their own taps.
    m_imageButton = createButtonWithText(QString(), QColor(Qt::transparent), font,
                                         [this](platform::Button*) { ovrin_toDetailAction(); });
    m_imageButton->setObjectName(QStringLiteral("launchAdImage"));
    addSubview(m_imageButton);
    m_skipButton = createButtonWithText(NSLocalizedString(QStringLiteral("LaunchGuide_Skip")), theme.themeTextColor, font,
                                        [this](platform::Button*) { hiddenPage(); });
    m_skipButton->setObjectName(QStringLiteral("launchAdSkip"));
    m_skipButton->setBackgroundColor(fill);
    m_skipButton->setCornerRadius(kSkipRadius);
    addSubview(m_skipButton);
    m_detailButton = createButtonWithText(
        NSLocalizedString(QStringLiteral("Loading_JumpTo_Detail")) + QStringLiteral(" ") + QStringLiteral(">"),
        theme.themeTextColor, font, [this](platform::Button*) { ovrin_toDetailAction(); });
    m_detailButton->setObjectName(QStringLiteral("launchAdDetail"));
    m_detailButton->setBackgroundColor(fill);
    m_detailButton->setCornerRadius(kDetailRadius);
    addSubview(m_detailButton);

    // The time runs from construction, not from the first show. The guarded pointer covers a view
    // destroyed earlier, and a fade already under way makes the call do nothing.
    QPointer<OVRINLoadPageViewzqv> self(this);
    platform::MainQueue::after(kShow, [self] {
        if (self)
            self->hiddenPage();
    }, this);
}

void OVRINLoadPageViewzqv::layoutSubviews() {
    using namespace shell_metrics;
    platform::View::layoutSubviews();
    const QRect all(0, 0, width(), height());
    m_imageView->setGeometry(all);
    m_imageButton->setGeometry(all);
    m_logoImageView->setGeometry(int((width() - kAdLogoWidth) / 2),
                                 int(height() - ZQHDeviceInfo::safeAreaBottomAdapter(kAdLogoBottom) - kAdLogoHeight),
                                 int(kAdLogoWidth), int(std::round(kAdLogoHeight)));
    // The width follows the translated title, and the button grows to the left: its right edge
    // stays kSkipRight from the view's edge.
    const int skipWidth = m_skipButton->intrinsicContentSize().width() + kSkipExtraWidth;
    m_skipButton->setGeometry(width() - kSkipRight - skipWidth, int(std::round(ZQHDeviceInfo::safeAreaTopAdapter(kSkipTop))),
                              skipWidth, kSkipHeight);
    const int widest = int(qj_shorterSide()) - kDetailSideMargin;
    // A title too long for the widest button shrinks until it fits.
    QFont detailFont = platform::Fonts::system(kLaunchButtonFont, platform::FontWeight::Medium);
    // Measured at the full font size on each pass, not at the button's current one. Otherwise a
    // title that was shrunk once could not grow back when there is more room.
    const double titleWidth = QFontMetricsF(detailFont).horizontalAdvance(m_detailButton->currentTitle());
    const double room = widest - 2 * kSkipRight;
    // The size is scaled by room over title width and cut to a whole pixel: 16 px with a title of
    // 300 and room of 240 gives 12.8, so 12. The lower limit of 1 is there because Qt does not
    // accept a pixel size of zero.
    if (titleWidth > room && titleWidth > 0)
        detailFont.setPixelSize(std::max(1, int(detailFont.pixelSize() * room / titleWidth)));
    // Set before the width is computed, since the button's intrinsic size depends on its font.
    m_detailButton->setFont(detailFont);
    const int detailWidth = std::min(m_detailButton->intrinsicContentSize().width() + kDetailExtraWidth, widest);
    m_detailButton->setGeometry((width() - detailWidth) / 2, height() - kDetailBottom - kDetailHeight, detailWidth,
                                kDetailHeight);
}

void OVRINLoadPageViewzqv::hiddenPage(std::function<void()> done) {
    // A later caller's `done` is dropped along with its call, so a link tapped while the skip fade
    // is running does not open.
    if (m_hiding)
        return;
    m_hiding = true;
    QPointer<OVRINLoadPageViewzqv> self(this);
    platform::Animator::with(kFadeMs)
        .curve(QEasingCurve::InQuad)
        .alpha(this, 0)
        .completion([self, done = std::move(done)](bool) {
            // If the view was destroyed during the fade, for instance along with its host, neither
            // the follow-up nor the notification happens.
            if (!self)
                return;
            // The view leaves its host before the follow-up runs, so a page opened there does not
            // appear beneath it. deleteLater only queues the deletion, which keeps it out of the
            // middle of this callback.
            self->setParent(nullptr);
            self->deleteLater();
            if (done)
                done();
            platform::NotificationCenter::defaultCenter().post(kLaunchAdDisappearNotification);
        })
        .start();
}

void OVRINLoadPageViewzqv::ovrin_toDetailAction() {
    // The link is copied because the follow-up runs when the view is already on its way out, and
    // so need not reach back into it. The top controller is looked up at that moment, not at the
    // tap.
    const QString link = m_model.link;
    hiddenPage([link] {
        if (!link.isEmpty())
            OVRINRouterzqv::openURLString(link, OVRINRouterzqv::currentViewController());
    });
}
