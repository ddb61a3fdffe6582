/*
 * Builds the whole card in the constructor: the width is set first, then the views are created,
 * chained from top to bottom by constraints and measured to give the height. The close and give-up
 * buttons hand the stack pop to the dismissal as its follow-up, while the continue button
 * dismisses without one. The bonus in the title is a snapshot, so a later change in the account
 * manager does not reach an alert already built.
 */
#include "funding/screens/kyc/OVRINKycQuitAlertzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/screens/kyc/KycMetrics.h"
#include "funding/core/payment/DepositText.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace kyc_metrics;

namespace {

// Captures nothing, so it does not depend on the alert still existing when it runs. The stack is
// looked up at that moment, not when the alert is built; with no current stack, nothing is popped.
void popVisibleStack() {
    if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
        nav->popViewController(true);
}

} // namespace

// The order matters: setupViews measures the height against width(), so the width has to be in
// place before it.
OVRINKycQuitAlertzqv::OVRINKycQuitAlertzqv() {
    adaptWidth();
    setupViews();
}

// Expresses the fixed width as a share of the shorter screen side: on a side of 400 points it is
// 280 / 400 = 0.7, and 0.7 of 400 gives 280 again. A constant share would make the card grow with
// the screen.
double OVRINKycQuitAlertzqv::widthAdaptePercent() const { return kAlertWidth / qj_shorterSide(); }

// With no identity info held, an empty string goes through the same number formatting instead of a
// null pointer being read. Both parts are filled in by one arg call, so a "%2" inside the money
// text would not be taken for a placeholder.
QString OVRINKycQuitAlertzqv::bonusText() {
    const OVRINKycInfoModelPtr info = OVRINTradeAccountManagerzqv::shardManager().kycInfo();
    const QString bonus = qj_decimalNumberString(info ? info->bonus : QString());
    return QStringLiteral("%1 %2").arg(OVRINQuotationUtilzqv::currencyString(bonus),
                                       NSLocalizedString(QStringLiteral("Ranking_Bonus")));
}

void OVRINKycQuitAlertzqv::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(3);
    // The button callbacks hold this instead of a raw pointer: it turns null once the alert is
    // destroyed, and a callback that still runs then does nothing.
    QPointer<OVRINKycQuitAlertzqv> self(this);
    auto* picture = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_open_account_flow_bg")));
    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView(popVisibleStack);
    });

    // Kept in a variable because it is used twice: placed into the title, then passed to the
    // recolouring as the part to change. Both uses need the identical text, or the bonus would not
    // be matched in the title.
    const QString bonus = bonusText();
    const QString title =
        deposit_text::format(NSLocalizedString(QStringLiteral("Open_Account_Flow_Quit_Desc1")), {QStringLiteral("1"), bonus});
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = Qt::AlignHCenter;
    platform::AttributedString text(title, platform::TextAttributes()
                                               .withFont(platform::Fonts::system(kQuitTitleFont, platform::FontWeight::Semibold))
                                               .withColor(theme.titleColor)
                                               .withParagraph(paragraph));
    ovrin_changeWithText(text, bonus, platform::TextAttributes().withColor(theme.themeAuxiliaryColor));
    // Created empty because the attributed text set below brings its own font, colour, line
    // spacing and centring.
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kQuitTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setAttributedText(text);

    m_continueButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Continue")));
    m_continueButton->setObjectName(QStringLiteral("continueButton"));
    addEvents(m_continueButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    m_giveupButton = createButtonWithText(NSLocalizedString(QStringLiteral("First_Deposit_Confirm_Giveup")), theme.subTitleColor,
                                          platform::Fonts::system(kQuitGiveupFont, platform::FontWeight::Medium),
                                          [self](platform::Button*) {
                                              if (self)
                                                  self->doDismissAlertAndSheetView(popVisibleStack);
                                          });
    m_giveupButton->setObjectName(QStringLiteral("giveupButton"));
    // The casts give the braced list one element type, which the loop needs to deduce it. The
    // views are added before the layouts, which refer to the card and to sibling views; the close
    // button comes after the picture, so it lies above it where they overlap.
    for (QWidget* child : {static_cast<QWidget*>(picture), static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_titleLabel),
                           static_cast<QWidget*>(m_continueButton), static_cast<QWidget*>(m_giveupButton)})
        ovrin_add(this, child);
    ovrin_makeLayouts(picture, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(kAlertImageTop);
        make.size().equalTo(QSize(kAlertImageWidth, kAlertImageHeight));
    });
    // Tied to the top right corner only, outside the vertical chain, so it adds nothing to the
    // measured height.
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kAlertCloseInset);
        make.right().equalTo(this).offset(-kAlertCloseInset);
        make.size().equalTo(QSize(kAlertClose, kAlertClose));
    });
    ovrin_makeLayouts(m_titleLabel, [this, picture](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kAlertSide);
        make.right().equalTo(this).offset(-kAlertSide);
        make.top().equalTo(platform::anchors(picture).bottom).offset(kQuitTitleGap);
    });
    ovrin_makeLayouts(m_continueButton, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kQuitButtonGap);
        make.height().equalTo(kQuitButtonHeight);
    });
    // Ends the chain of picture, title, continue and give up by pinning the last one to the card's
    // bottom edge. Without that pin the content would not determine the card's height.
    ovrin_makeLayouts(m_giveupButton, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_continueButton).bottom).offset(kQuitGiveupGap);
        make.bottom().equalTo(this).offset(-kQuitBottom);
    });
    // The width is fixed and the height left open, so the result follows the wrapped title: one
    // more title line makes the card taller by that line. It has to come after all constraints are
    // made.
    const QSize fitting = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    setGeometry(0, 0, width(), fitting.height());
}
