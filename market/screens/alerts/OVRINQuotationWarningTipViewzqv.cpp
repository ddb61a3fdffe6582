/*
 * Draws the strip that asks the user to turn notifications on, and handles its two buttons. The
 * constructor builds everything from right to left: the close button, the open button beside it,
 * then the scrolling text in the width that remains. Opening leads to the app's system settings,
 * closing shrinks the strip to zero height. Whether the strip is needed is a separate,
 * asynchronous question, answered through a callback; the view does not act on the answer itself.
 */
#include "market/screens/alerts/OVRINQuotationWarningTipViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/screens/alerts/WarningLayout.h"
#include "platform/core/MainQueue.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/SystemSettings.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/MarqueeLabel.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

// One device pixel in logical units: 0.5 at a pixel ratio of 2, and 1 when there is no screen to
// ask.
double tipHairline() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? 1.0 / screen->devicePixelRatio() : 1.0;
}

} // namespace

OVRINQuotationWarningTipViewzqv::OVRINQuotationWarningTipViewzqv() { ovrin_setupViews(); }

// Reports true only for a denied permission; any other status, such as one not yet decided, gives
// false. The answer comes through the callback, so the caller must not expect it on return.
void OVRINQuotationWarningTipViewzqv::ovrin_getShouldShowWarningTip(std::function<void(bool show)> callback) {
    LocalNotifier::shared().getNotificationSettings([callback = std::move(callback)](NotificationAuthorization status) {
        if (callback)
            callback(status == NotificationAuthorization::Denied);
    });
}

void OVRINQuotationWarningTipViewzqv::ovrin_setupViews() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    setObjectName(QStringLiteral("warningTipView"));
    setGeometry(0, 0, int(width), kTipHeight);
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.alertBand);
    // Cuts the buttons and text off at the strip's edge, so they disappear with it as its height
    // shrinks instead of being drawn over what lies below.
    setClipsToBounds(true);

    m_closeB = new platform::Button;
    m_closeB->setObjectName(QStringLiteral("closeB"));
    m_closeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    QPointer<OVRINQuotationWarningTipViewzqv> self(this);
    addEvents(m_closeB, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->collapse();
    });
    ovrin_add(this, m_closeB);
    ovrin_makeLayouts(m_closeB, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kTipClose, kTipClose));
        make.right().equalTo(this).offset(-kTipCloseRight);
        make.centerY().equalTo(this);
    });

    m_openB = createButtonWithText(NSLocalizedString(QStringLiteral("Deal_Warning_Open")), theme.titleColor,
                                   platform::Fonts::system(kTipFont), [self](platform::Button*) {
                                       if (self)
                                           self->ovrin_openAction();
                                   });
    m_openB->setObjectName(QStringLiteral("openB"));
    // The title is translated, so its width is measured, not assumed. The value must be read after
    // sizeToFit; it sets both the button's width and the room left for the text.
    m_openB->sizeToFit();
    const int fitted = m_openB->width();
    makeBorder(m_openB, theme.titleColor, tipHairline(), kTipOpenCorner);
    ovrin_add(this, m_openB);
    ovrin_makeLayouts(m_openB, [this, fitted](platform::ConstraintMaker& make) {
        make.width().equalTo(fitted + kTipOpenExtra);
        make.height().equalTo(kTipOpenHeight);
        // Tied to the close button, which therefore has to be created and added first.
        make.right().equalTo(platform::anchors(m_closeB).left).offset(-kTipOpenGap);
        make.centerY().equalTo(m_closeB);
    });

    m_textL = new platform::MarqueeLabel;
    m_textL->setObjectName(QStringLiteral("textL"));
    m_textL->setFont(platform::Fonts::system(kTipFont));
    m_textL->setTextColor(theme.titleColor);
    m_textL->setText(NSLocalizedString(QStringLiteral("System_Notification_Tip")));
    // The text gets what the button leaves: a title that measures 10 wider makes this label 10
    // narrower.
    m_textL->setGeometry(kTipTextLeft, 0, int(width - kTipTextReserve - fitted - kTipTextTrail), kTipHeight);
    ovrin_add(this, m_textL);

    m_viewHeight = kTipHeight;
}

// Captures nothing of the view, so it works even if the strip is gone by the time it runs. When
// the settings cannot be opened, the tap has no effect.
void OVRINQuotationWarningTipViewzqv::ovrin_openAction() {
    platform::MainQueue::run([] {
        if (SystemSettings::canOpenAppSettings())
            SystemSettings::openAppSettings();
    });
}

// The work is queued so that the button's own tap handling can finish first. The strip may be
// destroyed in between, hence the guarded pointer. The starting height is read when the queued
// block runs, so a further call after the strip has closed animates from 0 to 0. The view is only
// shrunk here, not deleted.
void OVRINQuotationWarningTipViewzqv::collapse() {
    QPointer<OVRINQuotationWarningTipViewzqv> self(this);
    platform::MainQueue::async([self] {
        if (self)
            warning_layout::animateHeight(self, self->height(), 0);
    });
}
