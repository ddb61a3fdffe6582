/*
 * Builds the card in code and wires its three buttons. The constructor sizes the card and then
 * lays out every view in a single vertical chain, so the text decides the height while the width
 * stays fixed. The close button only dismisses, while the other two hand their navigation to the
 * dismissal as a block that keeps no reference to the card. Button handlers hold the card weakly,
 * because a tap may outlast it.
 */
#include "trade/bases/order/OVRINOpenPositionSuccessAlertzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+GrandientLayer.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <algorithm>

namespace {

// How long the positions link waits before it empties the navigation stack.
constexpr std::chrono::milliseconds kGreetingPopDelay{500};

} // namespace

OVRINOpenPositionSuccessAlertzqv::OVRINOpenPositionSuccessAlertzqv(QWidget* parent)
    : OVRINBaseAlertSheetViewzqv(parent) {
    // Called from this constructor and not left to the base's: while a base constructor runs, a
    // virtual call does not yet reach the widthAdaptePercent() below.
    adaptWidth();
    setupViews();
}

// Turns the fixed card width into a share of the screen's shorter side, so turning the device does
// not change it. With a card of 315 points, a 375 x 812 screen gives 315 / 375 = 0.84, and so does
// 812 x 375.
double OVRINOpenPositionSuccessAlertzqv::widthAdaptePercent() const {
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    return order_style::kGreetingWidth / std::min(screen.width(), screen.height());
}

// Places the views from top to bottom: picture, title, subtitle, deposit button, link. Each one
// hangs from the view above it, so a view has to be created and added before the next one's layout
// names it.
void OVRINOpenPositionSuccessAlertzqv::setupViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Turns null once the card is destroyed; the button handlers below copy it and test it before
    // they call the card.
    QPointer<OVRINOpenPositionSuccessAlertzqv> self(this);

    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(style::kGreetingCorner);
    // The picture reaches the container's top corners, so without clipping it would paint over the
    // rounding.
    m_container->setClipsToBounds(true);
    ovrin_add(this, m_container);
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        // Ties the card to its container on all four edges: the fixed width and the height that
        // results from the content become the card's own size.
        make.edges().equalTo(this);
        make.width().equalTo(style::kGreetingWidth);
    });

    m_imageView = new platform::ImageView(platform::Images::named(style::kSuccessPicture));
    ovrin_add(m_container, m_imageView);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(m_container);
        make.height().equalTo(style::kGreetingPicture);
    });

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("greetingClose"));
    m_closeButton->setImage(platform::Images::named(style::kSuccessClose));
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    // Added after the picture, as both occupy the top right corner and a later sibling lies above
    // an earlier one.
    ovrin_add(m_container, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(int(style::kGreetingClose), int(style::kGreetingClose)));
        make.right().equalTo(m_container).offset(-style::kGreetingCloseInset);
        make.top().equalTo(m_container).offset(style::kGreetingCloseInset);
    });

    m_titleLabel = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Open_Position_Success_Title")),
        CommonKit::ovrin_numberFontWithFontName(style::kGreetingTitleFontName, style::kGreetingTitleFont),
        theme.titleColor, Qt::AlignCenter);
    // Zero means no limit on the lines: a long translation wraps, and everything below moves down
    // with it.
    m_titleLabel->setNumberOfLines(0);
    ovrin_add(m_container, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kGreetingInset);
        make.right().equalTo(m_container).offset(-style::kGreetingInset);
        make.top().equalTo(platform::anchors(m_imageView).bottom).offset(style::kGreetingInset);
    });

    // The bonus as money in the subtitle, underlined in the accent colour.
    const std::optional<OVRINWelcomeBonusInfoModelzqv>& info =
        OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    // Bonus info may be absent; an empty text then goes through the same two formatting calls, and
    // the card is still built.
    const QString money = OVRINQuotationUtilzqv::currencyString(
        qj_decimalNumberString(info ? info->firstDepositMaxCashBonus : QString()));
    // The formatted amount takes the place of the marker in the translated sentence: "Earn %@ now"
    // with "$100" becomes "Earn $100 now". The same string is used again below to pick out the
    // part to highlight, so both uses need identical formatting.
    platform::AttributedString subtitle = toAttrMWith(
        NSLocalizedString(QStringLiteral("Open_Position_Success_SubTitle")).replace(QStringLiteral("%@"), money));
    platform::TextAttributes highlight;
    highlight.foregroundColor = theme.themeAuxiliaryColor;
    highlight.underline = true;
    highlight.underlineColor = theme.themeAuxiliaryColor;
    ovrin_changeWithText(subtitle, money, highlight);
    // Starts with an empty text, since the styled one follows through setAttributedText(). The
    // label's colour is meant for the sentence; the highlight overrides it for the amount.
    m_subtitleLabel = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kGreetingSubtitleFont, platform::FontWeight::Semibold),
        OVRINThemeManagerzqv::sharedManager().trade.successSubtitle, Qt::AlignCenter);
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setAttributedText(subtitle);
    ovrin_add(m_container, m_subtitleLabel);
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(style::kGreetingSubtitleGap);
    });

    m_depositButton = new platform::Button(NSLocalizedString(QStringLiteral("Capital_Deposit")));
    m_depositButton->setObjectName(QStringLiteral("greetingDeposit"));
    m_depositButton->setTitleColor(theme.themeTextColor);
    m_depositButton->setFont(platform::Fonts::system(style::kGreetingButtonFont, platform::FontWeight::Semibold));
    // The gradient takes its size as a fixed rectangle and not from the layout, which has not run
    // yet. Its width and height must stay the same as those in the button's size constraint below.
    addGradientLayerWithFrame(m_depositButton, QRectF(0, 0, style::kGreetingButtonWidth, style::kGreetingButtonHeight),
                              0, OVRINThemeManagerzqv::sharedManager().trade.accentGradientFrom, OVRINThemeManagerzqv::sharedManager().trade.accentGradientTo);
    // Half the height as radius makes the ends semicircles; the clipping makes the rectangular
    // gradient follow them.
    m_depositButton->setCornerRadius(style::kGreetingButtonHeight / 2);
    m_depositButton->setClipsToBounds(true);
    m_depositButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onDepositAction();
    });
    ovrin_add(m_container, m_depositButton);
    ovrin_makeLayouts(m_depositButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(int(style::kGreetingButtonWidth), int(style::kGreetingButtonHeight)));
        make.centerX().equalTo(m_container);
        make.top().equalTo(platform::anchors(m_subtitleLabel).bottom).offset(style::kGreetingButtonGap);
    });

    // The arrows are joined on after translation, so translators supply the words alone: "View
    // positions" is shown as "View positions>>".
    m_orderButton = new platform::Button(
        QStringLiteral("%1>>").arg(NSLocalizedString(QStringLiteral("Open_Position_Success_Order"))));
    m_orderButton->setObjectName(QStringLiteral("greetingPositions"));
    m_orderButton->setTitleColor(theme.themeAuxiliaryColor);
    m_orderButton->setFont(platform::Fonts::system(style::kGreetingLinkFont, platform::FontWeight::Medium));
    m_orderButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onOrderAction();
    });
    ovrin_add(m_container, m_orderButton);
    // Measured once, after the title and the font are set, since both decide it. The width is then
    // a constant: a title changed later would not widen the link.
    const int linkWidth = m_orderButton->intrinsicContentSize().width();
    ovrin_makeLayouts(m_orderButton, [this, linkWidth](platform::ConstraintMaker& make) {
        make.height().equalTo(style::kGreetingLinkHeight);
        make.width().equalTo(linkWidth);
        make.centerX().equalTo(m_container);
        make.top().equalTo(platform::anchors(m_depositButton).bottom).offset(style::kGreetingLinkGap);
        // Closes the chain at the bottom. Without it nothing would derive the container's height
        // from its content.
        make.bottom().equalTo(m_container).offset(-style::kGreetingBottom);
    });
}

// Navigation is left to the dismissal's block, which captures nothing and so does not depend on
// the card still existing.
void OVRINOpenPositionSuccessAlertzqv::ovrin_onDepositAction() {
    doDismissAlertAndSheetView([] {
        OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                    QStringLiteral("/account/recharge")),
                                      nullptr);
    });
}

void OVRINOpenPositionSuccessAlertzqv::ovrin_onOrderAction() {
    doDismissAlertAndSheetView([] {
        // Taken before the route is opened, because opening it may make another navigation
        // controller the current one, and the stack to be emptied is the one the user was in.
        QPointer<platform::NavigationController> navigation = CommonKit::currentNavigationViewController();
        OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                    QStringLiteral("/app/main")) +
                                          QStringLiteral("?tab=trade&type=hold"),
                                      nullptr);
        // The stack may be gone when the delay ends, so it is held weakly and the pop is skipped
        // in that case.
        platform::MainQueue::after(kGreetingPopDelay, [navigation] {
            if (navigation)
                navigation->popToRootViewController(true);
        });
    });
}
