/*
 * Turns the demo card into the live one by letting the parent build everything, then hiding the
 * demo-only controls and adding a third column for the cash bonus. Capital updates pass through
 * the parent for the shared figures and then through setCashBonus, which also decides whether the
 * row has two or three columns. The parent's build can call the overrides before the bonus column
 * exists, so they test its pointer, and the end of onInitView catches up from the manager's
 * capital.
 */
#include "trade/screens/accountcards/OVRINTradeLiveAccountCardzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/deductalert/OVRINDrawRewardDeductAlertzqv.h"
#include "market/core/model/DecimalCompare.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/TradeAmountSecurity.h"
#include "trade/screens/accountcards/AccountCardMetrics.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINAlertActionzqv.h"

#include <QPointer>

namespace {

// Stands for "no capital seen yet". It differs from an empty balance, which takes the column away.
const QString kNoCashBonus = QStringLiteral("--");

} // namespace

OVRINTradeLiveAccountCardzqv::OVRINTradeLiveAccountCardzqv(QWidget* parent) : OVRINTradeDemoAccountCardzqv(parent) {}

void OVRINTradeLiveAccountCardzqv::onInitView() {
    using namespace account_card_metrics;
    OVRINTradeDemoAccountCardzqv::onInitView();
    m_cashBonus = kNoCashBonus;
    titleView()->setText(kTradeAccountTypeLive);
    titleImageView()->setHidden(true);
    titleView()->setU_edgeInset(QMarginsF(10, 0, 10, 0));

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QColor caption = OVRINThemeManagerzqv::sharedManager().trade.accountCardCaption;
    // The parent's build has already matched the eye to the hiding setting, so the column can
    // start with the right text, mask or placeholder.
    m_cashBonusView = OVRINTitleValueImageViewzqv::withDirection(
        1, QStringLiteral("%1%2").arg(NSLocalizedString(QStringLiteral("Ranking_Bonus")), QStringLiteral(" ")),
        platform::Fonts::system(account_card_metrics::kTradeLiveAccountCardCashBonusViewFont), caption, Qt::AlignRight,
        eyeButton()->isSelected() ? kMaskedAmount : kNoCashBonus,
        CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), account_card_metrics::kTradeLiveAccountCardCashBonusViewSize13Font), theme.themeTextColor, Qt::AlignRight);
    m_cashBonusView->setObjectName(QStringLiteral("cashBonusView"));
    QPointer<OVRINTradeLiveAccountCardzqv> self(this);
    // One handler serves both the small icon and the whole column, so a tap on either opens the
    // rules.
    const auto showRules = [self] {
        if (self)
            self->ovrin_cashBonusAction();
    };
    m_cashBonusView->setTitleImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_account_info")),
                                                           caption),
                                   QSize(kBonusIcon, kBonusIcon), kBonusIconGap, showRules);
    m_cashBonusView->setSpacing(2);
    m_cashBonusView->alignAcrossRow();
    ::addAction(m_cashBonusView, showRules);
    ovrin_add(container(), m_cashBonusView);

    profitView()->titleLabel()->setTextAlignment(Qt::AlignLeft);
    profitView()->valueLabel()->setTextAlignment(Qt::AlignLeft);
    openLiveButton()->setHidden(true);
    settingButton()->setHidden(true);
    // An empty remake drops the constraints the parent gave the button. Hiding alone would leave
    // its bottom constraint in force, competing with the new one on the face.
    ovrin_remakeLayouts(openLiveButton(), [](platform::ConstraintMaker&) {});
    ovrin_remakeLayouts(container(), [this](platform::ConstraintMaker& make) {
        const double w = qj_shorterSide();
        make.left().equalTo(this).offset(kCardInset);
        make.right().equalTo(this).offset(-kCardInset);
        make.top().equalTo(this).offset(kCardInset);
        make.height().equalTo(kFaceHeight);
        make.width().equalTo(w - 2 * kCardInset);
        // With the button out of the layout, the face now sets the card's height.
        make.bottom().equalTo(this).offset(-kLiveBottom);
    });
    layoutColumns(true);
    // The balance the manager holds already shows at once; without a capital yet the
    // column waits with its placeholder.
    if (const OVRINTradeCapitalModelPtr capital = OVRINTradeAccountManagerzqv::shardManager().capitalModel())
        setCashBonus(capital->cashBonusBalance);
}

// Lays the row out afresh for three or two columns; remaking drops the earlier constraints, so it
// can switch back and forth. For w = 375 the columns are (375 - 100) / 3, about 91.7 wide, with
// the bonus and (375 - 85) / 2 = 145 without it, where the profit is centred instead of
// left-aligned.
void OVRINTradeLiveAccountCardzqv::layoutColumns(bool withBonus) {
    using namespace account_card_metrics;
    const double w = qj_shorterSide();
    const double width = withBonus ? (w - 100) / 3 : (w - 85) / 2;
    const Qt::Alignment profitAlign = withBonus ? Qt::AlignLeft : Qt::AlignHCenter;
    profitView()->titleLabel()->setTextAlignment(profitAlign);
    profitView()->valueLabel()->setTextAlignment(profitAlign);
    ovrin_remakeLayouts(profitView(), [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(container()).offset(kColumnLeft);
        make.top().equalTo(platform::anchors(totalEquityLabel()).bottom).offset(kLiveColumnTop);
        make.width().equalTo(width);
    });
    ovrin_remakeLayouts(levelView(), [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(profitView()).right).offset(kColumnGap);
        make.centerY().equalTo(profitView());
        make.width().equalTo(width);
    });
    ovrin_remakeLayouts(m_cashBonusView, [this, width](platform::ConstraintMaker& make) {
        make.right().equalTo(container()).offset(-kBonusRight);
        make.centerY().equalTo(profitView());
        make.width().equalTo(width);
    });
    // setCashBonus reads this flag to learn which layout is in force, so it has to change together
    // with the widths.
    m_cashBonusView->setHidden(!withBonus);
}

// The row is laid out again only when the bonus appears or goes. A balance going from 25 to 0
// hides the column and widens the other two; going from 25 to 30 changes just the text. It needs
// the bonus column to exist, so callers make sure of that first.
void OVRINTradeLiveAccountCardzqv::setCashBonus(const QString& cashBonus) {
    m_cashBonus = cashBonus;
    const bool empty = cashBonus.isEmpty() || market::isZeroOrEmptyDecimal(cashBonus);
    if (!empty && m_cashBonusView->isHidden())
        layoutColumns(true);
    else if (empty && !m_cashBonusView->isHidden())
        layoutColumns(false);
    m_cashBonusView->valueLabel()->setText(eyeButton()->isSelected() ? kMaskedAmount : cashBonusText());
}

QString OVRINTradeLiveAccountCardzqv::cashBonusText() const {
    // The placeholder is not a number, so it bypasses the currency formatting.
    return m_cashBonus == kNoCashBonus ? kNoCashBonus : OVRINQuotationUtilzqv::currencyString(m_cashBonus);
}

void OVRINTradeLiveAccountCardzqv::eyeButtonTapped(platform::Button* button) {
    OVRINTradeDemoAccountCardzqv::eyeButtonTapped(button);
    // When amounts are hidden as the card is built, the parent's build arrives here before the
    // column is made; the column then picks up its mask on creation.
    if (m_cashBonusView)
        m_cashBonusView->valueLabel()->setText(button->isSelected() ? kMaskedAmount : cashBonusText());
}

void OVRINTradeLiveAccountCardzqv::ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) {
    OVRINTradeDemoAccountCardzqv::ovrin_onMTAccountManagerCapitalChanged(capital);
    // A null capital passes an empty balance, which removes the column rather than bringing the
    // placeholder back.
    if (m_cashBonusView)
        setCashBonus(capital ? capital->cashBonusBalance : QString());
}

void OVRINTradeLiveAccountCardzqv::ovrin_cashBonusAction() {
    // Read at the time of the tap, so the texts belong to the capital the manager holds then.
    // Without one the alert still opens, with its title and button but empty texts.
    const OVRINTradeCapitalModelPtr capital = OVRINTradeAccountManagerzqv::shardManager().capitalModel();
    const QString rules = QStringLiteral("%1%2%3").arg(NSLocalizedString(QStringLiteral("Ranking_Bonus")), QStringLiteral(" "),
                                                      NSLocalizedString(QStringLiteral("Genius_Rules")));
    auto* alert = OVRINDrawRewardDeductAlertzqv::viewWithTitle(
        capital ? capital->cashBonusUseRuleTips : QString(), capital ? capital->cashBonusDescContent : QString(), rules,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1, nullptr)});
    alert->showAlertViewStyleOnParentController(OVRINRouterzqv::currentViewController());
}
