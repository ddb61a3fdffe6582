/*
 * Draws the footer of the activity deposit page and fills it from the chosen tier. The constructor
 * fixes the frame and builds the subviews once; after that setModel only rewrites the three
 * labels. setModel also stores the transfer offer on the tier object itself, so other holders of
 * that tier see it too. The button does no deposit work of its own: a tap runs depositBlock, and
 * its enabled state comes from outside through ovrin_handleDepositButtonEnabled.
 */
#include "funding/screens/activity/OVRINFirstDepositBottomViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "funding/core/payment/DepositText.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace activity_metrics;

// The width is taken from the shorter screen side and cut to a whole number, and the height is the
// fixed footer height. The frame does not depend on the texts set later.
OVRINFirstDepositBottomViewzqv::OVRINFirstDepositBottomViewzqv() {
    setGeometry(0, 0, int(qj_shorterSide()), kFooterHeight);
    ovrin_setupViews();
}

// Creates the subviews, adds them all, then lays them out. The labels other than the amount start
// empty and stay so until setModel gets a tier. Runs once, from the constructor; a second call
// would add a second set of views.
void OVRINFirstDepositBottomViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(Qt::white);
    auto* hairline = new platform::View;
    hairline->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().funding.hairline);
    m_depositB = new platform::Button;
    m_depositB->setObjectName(QStringLiteral("depositB"));
    m_depositB->setTitle(NSLocalizedString(QStringLiteral("Capital_Deposit")));
    m_depositB->setFont(platform::Fonts::system(kFooterButtonFont, platform::FontWeight::Medium));
    m_depositB->setTitleColor(Qt::white, platform::ControlState::Normal);
    // Title and background each get a half transparent variant for the Disabled state, so toggling
    // the enabled flag is enough to change the look and no colour has to be set again.
    QColor faded = Qt::white;
    faded.setAlphaF(0.5);
    m_depositB->setTitleColor(faded, platform::ControlState::Disabled);
    m_depositB->setBackgroundImage(qj_imageWithPureColor(theme.titleColor), platform::ControlState::Normal);
    QColor dimmed = theme.titleColor;
    dimmed.setAlphaF(0.5);
    m_depositB->setBackgroundImage(qj_imageWithPureColor(dimmed), platform::ControlState::Disabled);
    m_depositB->setCornerRadius(5);
    m_depositB->setClipsToBounds(true);
    // The handler holds a QPointer, which turns null when the footer is destroyed, and not a bare
    // this. depositBlock is looked up at the time of the tap, so it can be set or replaced after
    // construction, and an unset block makes the tap do nothing.
    QPointer<OVRINFirstDepositBottomViewzqv> self(this);
    addEvents(m_depositB, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->depositBlock)
            self->depositBlock();
    });
    m_amountL = ovrin_createLabelWithText(
        QStringLiteral("$0"), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), kFooterAmountFont),
        theme.titleColor, Qt::AlignLeft);
    m_amountL->setObjectName(QStringLiteral("amountL"));
    m_topLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kFooterLineFont), theme.lightTitleColor,
                                           Qt::AlignLeft);
    m_topLabel->setObjectName(QStringLiteral("topLabel"));
    m_topLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    m_bottomLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kFooterLineFont), theme.titleColor, Qt::AlignLeft);
    m_bottomLabel->setObjectName(QStringLiteral("bottomLabel"));
    // All children are added before the first layout because the layouts below refer to siblings,
    // such as the top label to both the amount and the button.
    for (QWidget* child :
         {static_cast<QWidget*>(hairline), static_cast<QWidget*>(m_depositB), static_cast<QWidget*>(m_amountL),
          static_cast<QWidget*>(m_topLabel), static_cast<QWidget*>(m_bottomLabel)})
        ovrin_add(this, child);
    ovrin_makeLayouts(hairline, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        // One physical pixel whatever the screen density: a device pixel ratio of 2 gives a height
        // of 0.5, a ratio of 3 about 0.33.
        make.height().equalTo(1.0 / devicePixelRatioF());
    });
    ovrin_makeLayouts(m_depositB, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kSide);
        make.top().equalTo(this).offset(kSide);
        make.size().equalTo(QSize(kFooterButtonWidth, kFooterButtonHeight));
    });
    ovrin_makeLayouts(m_amountL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSide);
        make.top().equalTo(this).offset(kFooterAmountTop);
        make.height().equalTo(kFooterAmountHeight);
    });
    // Sits to the right of the amount with its bottom 3 above the amount's bottom. The right edge
    // is only a limit, 5 short of the button, so a short text keeps its own width and a long one
    // is cut at the tail.
    ovrin_makeLayouts(m_topLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_amountL).right).offset(8);
        make.bottom().equalTo(m_amountL).offset(-3);
        make.height().equalTo(kFooterTopHeight);
        make.right().lessThanOrEqualTo(platform::anchors(m_depositB).left).offset(-5);
    });
    // Starts at the amount's left edge, below it, with the same limit of 5 before the button as
    // the top label.
    ovrin_makeLayouts(m_bottomLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_amountL);
        make.top().equalTo(platform::anchors(m_amountL).bottom).offset(kFooterBottomGap);
        make.height().equalTo(kFooterBottomHeight);
        make.right().lessThanOrEqualTo(platform::anchors(m_depositB).left).offset(-5);
    });
}

// Both pointers are stored before the null check, so the getters report what was last passed even
// when the labels still show the previous tier.
void OVRINFirstDepositBottomViewzqv::setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model,
                                              const OVRINTransferInfoModelPtr& transferInfo) {
    m_model = model;
    m_transferInfo = transferInfo;
    if (!model)
        return;
    // Writes through the shared pointer into the tier. A null transferInfo is written as well and
    // so clears an offer the tier got earlier.
    model->ovrin_transferInfo = transferInfo;
    m_amountL->setText(OVRINQuotationUtilzqv::currencyString_minDecimals(model->money, 0));
    // The three values go into one arg call, which fills the places in a single pass, so a percent
    // sign with a digit in a translated text is not taken for a place to fill.
    m_topLabel->setText(
        QStringLiteral("%1%2%3").arg(NSLocalizedString(QStringLiteral("Bonus_CashBack")), QStringLiteral(" "),
                                     OVRINQuotationUtilzqv::currencyString_minDecimals(model->bonus, 0)));
    QString reward =
        QStringLiteral("%1%2%3").arg(NSLocalizedString(QStringLiteral("Ranking_Bonus")), QStringLiteral(" "),
                                     OVRINQuotationUtilzqv::currencyString_minDecimals(model->cashReward, 0));
    // The total in brackets appears only while an offer exists and is not hidden. The amounts are
    // added as decimal strings: a cashReward of 5 and a cashBonus of 10 show the reward of 5
    // followed by a bracket with the total 15.
    if (transferInfo && !transferInfo->ovrin_hidden()) {
        const QString total = decimal::add(model->cashReward, transferInfo->cashBonus);
        reward += QStringLiteral("(%1)").arg(
            deposit_text::format(NSLocalizedString(QStringLiteral("First_Deposit_Total")),
                                 {OVRINQuotationUtilzqv::currencyString_minDecimals(total, 0)}));
    }
    m_bottomLabel->setText(reward);
}

void OVRINFirstDepositBottomViewzqv::ovrin_handleDepositButtonEnabled(bool enabled) { m_depositB->setEnabled(enabled); }
