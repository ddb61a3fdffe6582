/*
 * Lays out the success alert in a rounded container of fixed width whose height follows from the
 * text. The bonus string is made once, put into the congratulation and then used again to find the
 * part to colour. Both buttons dismiss the alert through the base class, and the large one adds a
 * completion that opens the Markets tab and later pops the old navigation stack to its root. The
 * final frame is measured last, when the children and constraints are in place.
 */
#include "trade/screens/opening/OVRINOpenAccountFlowSuccessAlertzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/opening/OpeningMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

OVRINOpenAccountFlowSuccessAlertzqv::OVRINOpenAccountFlowSuccessAlertzqv(const QString& openAccountCashBonus, QWidget* parent)
    : OVRINBaseAlertSheetViewzqv(parent) {
    adaptWidth();
    setupViews(openAccountCashBonus);
}

// The alert's width as a share of the screen's shorter side: on a side of 375 points it is 315 /
// 375 = 0.84. The share changes with the screen while the width in points stays the same.
double OVRINOpenAccountFlowSuccessAlertzqv::widthAdaptePercent() const {
    return opening_metrics::kSuccessWidth / qj_shorterSide();
}

QString OVRINOpenAccountFlowSuccessAlertzqv::bonusText(const QString& openAccountCashBonus) {
    // An empty amount is replaced by "0" before formatting, so the text still shows a number: ""
    // gives "$0" and then the localized word. Both values go into one arg() call, so a percent
    // sign followed by a digit in the translation is not taken for another placeholder.
    const QString amount = qj_decimalNumberString(openAccountCashBonus.isEmpty() ? QStringLiteral("0") : openAccountCashBonus);
    return QStringLiteral("$%1 %2").arg(amount, NSLocalizedString(QStringLiteral("Ranking_Bonus")));
}

void OVRINOpenAccountFlowSuccessAlertzqv::setupViews(const QString& openAccountCashBonus) {
    using namespace opening_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(kSuccessRadius);
    // Clipping keeps the backdrop image, which reaches the container's top and side edges, inside
    // the rounded corners.
    m_container->setClipsToBounds(true);
    ovrin_add(this, m_container);
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.edges().equalTo(this);
        // The container is tied to all edges of the alert as well as to a fixed width, so it is
        // what gives the alert its size when measured.
        make.width().equalTo(kSuccessWidth);
    });

    m_backgroudImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_open_account_success_bg")));
    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_open_account_flow_close")));
    QPointer<OVRINOpenAccountFlowSuccessAlertzqv> self(this);
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Open_Account_Flow_Success")),
                                             CommonKit::ovrin_numberFontWithFontName(QStringLiteral("HarmonyOS_Sans_Bold"), kSuccessTitleFont),
                                             theme.titleColor, Qt::AlignHCenter);
    // The same string is inserted and then searched for. If the two differed, the amount would not
    // be found and would keep the title colour.
    const QString bonus = bonusText(openAccountCashBonus);
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kSuccessSubtitleFont, platform::FontWeight::Medium),
                                                theme.titleColor, Qt::AlignHCenter);
    m_subtitleLabel->setNumberOfLines(0);
    // Each "%@" in the translation becomes the bonus text. A translation without it is shown
    // unchanged, with no amount.
    platform::AttributedString congratulations =
        toAttrMWith(NSLocalizedString(QStringLiteral("Open_Account_Flow_Success_Congratulations")).replace(QStringLiteral("%@"), bonus));
    ovrin_changeWithText(congratulations, bonus, platform::TextAttributes{}.withColor(theme.themeAuxiliaryColor));
    m_subtitleLabel->setAttributedText(congratulations);
    // The wrapping width is the alert's width less the title inset on both sides, the same width
    // the constraints below give the label.
    m_subtitleLabel->setPreferredMaxLayoutWidth(kSuccessWidth - 2 * kSuccessTitleInset);
    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_open_account_success_image")));

    m_receiveAndTradeButton = new platform::Button;
    m_receiveAndTradeButton->setObjectName(QStringLiteral("receiveAndTradeButton"));
    m_receiveAndTradeButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Receive_And_Trade")));
    m_receiveAndTradeButton->setTitleColor(theme.themeTextColor);
    m_receiveAndTradeButton->setFont(platform::Fonts::system(kSuccessButtonFont, platform::FontWeight::Semibold));
    m_receiveAndTradeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_open_account_success_selected")));
    // The natural width depends on the title, font and image, so those are set before this call.
    m_receiveAndTradeButton->sizeToFit();
    // The natural width plus some room, up to a maximum. With a natural width of 180, extra room
    // of 40 and a maximum of 200, for instance, min(220, 200) gives 200.
    const int buttonWidth = std::min(m_receiveAndTradeButton->width() + kSuccessButtonExtra, kSuccessButtonMax);
    // The gradient is drawn at the button's final size. The width constraint further down uses the
    // same buttonWidth, so the image need not be stretched.
    m_receiveAndTradeButton->setBackgroundImage(CommonKit::generateGradientImageWith(
        QRectF(0, 0, buttonWidth, kSuccessButtonHeight), OVRINThemeManagerzqv::sharedManager().trade.accentGradientFrom,
        OVRINThemeManagerzqv::sharedManager().trade.accentGradientTo, false));
    m_receiveAndTradeButton->setCornerRadius(kSuccessButtonHeight / 2.0);
    m_receiveAndTradeButton->setClipsToBounds(true);
    qj_horizontalCenterImageAndTitle(m_receiveAndTradeButton, kSuccessButtonIconGap);
    addEvents(m_receiveAndTradeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (!self)
            return;
        // The navigation runs as the dismissal's completion and captures nothing of the alert, so
        // it does not depend on the alert still existing.
        self->doDismissAlertAndSheetView([] {
            // The stack is noted before the router runs, because the current one may be different
            // once the Markets tab is open. The delayed pop is meant for the stack the alert was
            // over.
            QPointer<platform::NavigationController> nav = CommonKit::currentNavigationViewController();
            OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                        QStringLiteral("/app/main")) +
                                              QStringLiteral("?tab=quotation"),
                                          nullptr);
            // The timer is not bound to the alert, so it fires even when the alert has gone. The
            // guarded pointer covers a stack destroyed during the delay.
            QTimer::singleShot(kSuccessPopDelayMs, [nav] {
                if (nav)
                    nav->popToRootViewController(true);
            });
        });
    });

    // The backdrop is added first, so the views added after it lie on top of it.
    for (QWidget* child : {static_cast<QWidget*>(m_backgroudImageView), static_cast<QWidget*>(m_closeButton),
                           static_cast<QWidget*>(m_titleLabel), static_cast<QWidget*>(m_subtitleLabel),
                           static_cast<QWidget*>(m_imageView), static_cast<QWidget*>(m_receiveAndTradeButton)})
        ovrin_add(m_container, child);
    ovrin_makeLayouts(m_backgroudImageView, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(m_container);
        make.height().equalTo(kSuccessBackdropHeight);
    });
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kSuccessClose, kSuccessClose));
        make.top().equalTo(m_container).offset(kSuccessCloseInset);
        make.right().equalTo(m_container).offset(-kSuccessCloseInset);
    });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kSuccessTitleInset);
        make.right().equalTo(m_container).offset(-kSuccessTitleInset);
        make.top().equalTo(m_container).offset(kSuccessTitleTop);
    });
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kSuccessSubtitleGap);
    });
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kSuccessImageWidth, kSuccessImageHeight));
        make.centerX().equalTo(m_container);
        make.top().equalTo(platform::anchors(m_subtitleLabel).bottom).offset(kSuccessImageGap);
    });
    ovrin_makeLayouts(m_receiveAndTradeButton, [this, buttonWidth](platform::ConstraintMaker& make) {
        make.width().equalTo(buttonWidth);
        make.height().equalTo(kSuccessButtonHeight);
        make.centerX().equalTo(m_container);
        make.top().equalTo(platform::anchors(m_imageView).bottom).offset(kSuccessButtonGap);
        // Closes the chain from title to subtitle, image, button and container bottom, which lets
        // the height be worked out.
        make.bottom().equalTo(m_container).offset(-kSuccessButtonBottom);
    });
    // Only the height is taken from the measurement. A congratulation that wraps to more lines
    // makes the alert taller, never wider.
    const QSize fitted = platform::AutoLayout::fittingSize(this, kSuccessWidth, std::nullopt);
    setFrame(QRect(0, 0, kSuccessWidth, fitted.height()));
}
