#include "messages/screens/settings/OVRINNotifySettingTipViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/MainQueue.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/SystemSettings.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/MarqueeLabel.h"
#include "ui/helpers/UIView+Common.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {
constexpr int kTipClose = 12;
constexpr int kTipCloseRight = 10;
constexpr int kTipOpenGap = 8;
constexpr int kTipOpenExtra = 18;
constexpr int kTipOpenHeight = 14;
constexpr int kTipTextLeft = 15;
constexpr int kTipFont = 10;
} // namespace

OVRINNotifySettingTipViewzqv::OVRINNotifySettingTipViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setObjectName(QStringLiteral("notifySettingTip"));
    setFrame(QRect(0, 0, width, viewHeight));
    setOvrin_background(this, OVRINThemeManagerzqv::sharedManager().messages.notifyTip);
    setClipsToBounds(true);

    m_closeB = new platform::Button(this);
    m_closeB->setObjectName(QStringLiteral("notifyTipClose"));
    const QImage close = platform::Images::named(QStringLiteral("ovrin_image_close"));
    m_closeB->setImage(close);
    m_closeB->setImageEdgeInsets(QMarginsF(3, 3, 3, 3));
    const int closeWidth = close.isNull() ? kTipClose : int(close.width() / qMax(1.0, close.devicePixelRatio()));
    m_closeB->setFrame(QRect(width - kTipCloseRight - closeWidth, (viewHeight - kTipClose) / 2, closeWidth, kTipClose));

    const QString openTitle = NSLocalizedString(QStringLiteral("Deal_Warning_Open"));
    const QFont font = platform::Fonts::system(kTipFont);
    const int titleWidth = QFontMetrics(font).horizontalAdvance(openTitle);
    m_openB = new platform::Button(this);
    m_openB->setObjectName(QStringLiteral("notifyTipOpen"));
    m_openB->setTitle(openTitle);
    m_openB->setTitleColor(theme.titleColor);
    m_openB->setFont(font);
    m_openB->setCornerRadius(2);
    const double pixel = 1.0 / (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0);
    m_openB->setBorderWidth(pixel);
    QColor border = theme.titleColor;
    border.setAlphaF(0.5);
    m_openB->setBorderColor(border);
    m_openB->setClipsToBounds(true);
    const int openWidth = titleWidth + kTipOpenExtra;
    m_openB->setFrame(QRect(m_closeB->x() - kTipOpenGap - openWidth, (viewHeight - kTipOpenHeight) / 2, openWidth, kTipOpenHeight));

    m_textL = new platform::MarqueeLabel(this);
    m_textL->setObjectName(QStringLiteral("notifyTipText"));
    m_textL->setText(NSLocalizedString(QStringLiteral("System_Notification_Tip")));
    m_textL->setTextColor(theme.titleColor);
    m_textL->setFont(font);
    // The text ends 10 points left of the open button.
    m_textL->setFrame(QRect(kTipTextLeft, 0, m_openB->x() - 10 - kTipTextLeft, viewHeight));

    QPointer<OVRINNotifySettingTipViewzqv> self(this);
    m_closeB->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                            if (self && self->block)
                                self->block();
                        }));
    m_openB->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                           if (self)
                               self->ovrin_openAction();
                       }));
}

void OVRINNotifySettingTipViewzqv::ovrin_getShouldShowWarningTip(std::function<void(bool shouldShow)> completion) {
    LocalNotifier::shared().getNotificationSettings([completion = std::move(completion)](NotificationAuthorization status) {
        if (completion)
            completion(status == NotificationAuthorization::Denied);
    });
}

void OVRINNotifySettingTipViewzqv::ovrin_openAction() {
    ovrin_getShouldShowWarningTip([](bool denied) {
        platform::MainQueue::async([denied] {
            if (denied && SystemSettings::canOpenAppSettings())
                SystemSettings::openAppSettings();
        });
    });
}
