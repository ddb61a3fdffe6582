/*
 * Shows the trading account's floating profit, equity and margin level on a rounded card with a
 * shadow. The views are built first, then the cell registers with the shared account manager and
 * fills itself from the current capital; later changes arrive through the same callback. The
 * destructor ends the registration.
 */
#include "funding/screens/deposit/OVRINVashelCapitalTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeCapitalMath.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

using namespace deposit_metrics;

// The manager is shared and was handed this cell's address, so the cell must be taken off its list
// before it goes away; a later capital change would otherwise call into a destroyed object.
OVRINVashelCapitalTableViewCellzqv::~OVRINVashelCapitalTableViewCellzqv() {
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

// Builds the card and then starts listening. Registration comes last because the callback writes
// into the three value views.
void OVRINVashelCapitalTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    m_bgView = new platform::View;
    m_bgView->setBackgroundColor(theme.backgroundColor);
    m_bgView->setCornerRadius(kCapitalCorner);
    m_bgView->setClipsToBounds(true);
    platform::Shadow shadow;
    shadow.color = theme.titleColor;
    shadow.color.setAlphaF(0.1);
    shadow.opacity = 1;
    shadow.offset = QPointF(0, 0);
    shadow.radius = 6;
    // The shadow needs a view of its own: the card clips its content to the rounded corners, which
    // would cut off a shadow drawn outside them. This view is added first, so it lies behind the
    // card.
    auto* shadowView = new platform::View;
    shadowView->setBackgroundColor(theme.backgroundColor);
    shadowView->setCornerRadius(kCapitalCorner);
    shadowView->setShadow(shadow);
    const QString heading = NSLocalizedString(QStringLiteral("Deposit_TradingAccount"));
    m_titleLabel =
        ovrin_createLabelWithText(heading, platform::Fonts::system(kCapitalTitleFont), theme.titleColor, Qt::AlignLeft);
    m_markLabel = OVRINLabelzqv::labelWithInset(QMarginsF(kCapitalBadgePadding, 0, kCapitalBadgePadding, 0), heading,
                                                theme.themeTextColor, platform::Fonts::system(kCapitalBadgeFont),
                                                Qt::AlignCenter);
    m_markLabel->setBackgroundColor(theme.themeAuxiliaryColor);
    // Half of the badge's fixed height, which gives it fully round ends.
    m_markLabel->setCornerRadius(kCapitalBadge / 2.0);
    QColor caption = theme.titleColor;
    caption.setAlphaF(0.6);
    // Makes one figure with its caption. The figure is passed as the title and the caption as the
    // value, which is why updates write to titleLabel().
    const auto pair = [&](const char* key, Qt::Alignment align) {
        auto* view = OVRINTTitleValueViewzqv::withDirection(
            1, QStringLiteral("--"), platform::Fonts::system(kCapitalValueFont, platform::FontWeight::Bold),
            theme.titleColor, align, NSLocalizedString(QLatin1String(key)),
            platform::Fonts::system(kCapitalCaptionFont, platform::FontWeight::Medium), caption, align);
        return view;
    };
    m_totalProfitView = pair("Capital_TotalProfit", Qt::AlignLeft);
    m_totalEquityView = pair("Capital_TotalEquity", Qt::AlignHCenter);
    m_marginLevelView = pair("Capital_MarginLevel", Qt::AlignRight);

    ovrin_add(contentView(), shadowView);
    ovrin_add(contentView(), m_bgView);
    for (QWidget* child : {static_cast<QWidget*>(m_titleLabel), static_cast<QWidget*>(m_markLabel),
                           static_cast<QWidget*>(m_totalProfitView), static_cast<QWidget*>(m_totalEquityView),
                           static_cast<QWidget*>(m_marginLevelView)})
        ovrin_add(m_bgView, child);
    // Both views get the same four edges, so the shadow follows the card exactly.
    for (QWidget* card : {static_cast<QWidget*>(shadowView), static_cast<QWidget*>(m_bgView)})
        ovrin_makeLayouts(card, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(contentView()).offset(kCapitalSide);
            make.right().equalTo(contentView()).offset(-kCapitalSide);
            make.top().equalTo(contentView()).offset(kCapitalVertical);
            make.bottom().equalTo(contentView()).offset(-kCapitalVertical);
        });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().top().equalTo(m_bgView).offset(kCapitalInner);
    });
    ovrin_makeLayouts(m_markLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_bgView).offset(-kCapitalInner);
        make.centerY().equalTo(m_titleLabel);
        make.height().equalTo(kCapitalBadge);
    });
    // The profit view ties the title to the card's bottom and so sets the height; the other two
    // copy its top, height and width.
    ovrin_makeLayouts(m_totalProfitView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_bgView).offset(kCapitalInner);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kCapitalValuesGap);
        make.height().equalTo(kCapitalValues);
        make.bottom().equalTo(m_bgView).offset(-kCapitalInner);
    });
    ovrin_makeLayouts(m_totalEquityView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_totalProfitView).right).offset(kCapitalGap);
        make.top().height().width().equalTo(m_totalProfitView);
    });
    // The tie to the right edge closes the row, which makes the three equal widths computable:
    // with insets of 10 and gaps of 5, a card 330 wide would give (330 - 20 - 10) / 3 = 100 each.
    ovrin_makeLayouts(m_marginLevelView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_totalEquityView).right).offset(kCapitalGap);
        make.right().equalTo(m_bgView).offset(-kCapitalInner);
        make.top().height().width().equalTo(m_totalProfitView);
    });
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    manager.addDelegate(this);
    // Shows the capital already known, so the card need not wait for the next change.
    ovrin_onMTAccountManagerCapitalChanged(manager.capitalModel());
}

// Runs both for the first fill and for each change. A null capital is treated as empty strings,
// with "0.00" passed as the fallback text for profit and equity.
void OVRINVashelCapitalTableViewCellzqv::ovrin_onMTAccountManagerCapitalChanged(
    const OVRINTradeCapitalModelPtr& capital) {
    // The three views are created together, so checking one tells whether they all exist.
    if (!m_totalProfitView)
        return;
    const QString profit = capital ? capital->floatProfitLoss : QString();
    m_totalProfitView->titleLabel()->setText(OVRINQuotationUtilzqv::currencyString(profit, QStringLiteral("0.00")));
    // The colour is taken from the raw profit, not from the formatted text on the label.
    m_totalProfitView->titleLabel()->setTextColor(OVRINQuotationUtilzqv::currencyColor(profit));
    m_totalEquityView->titleLabel()->setText(
        OVRINQuotationUtilzqv::currencyString(capital ? capital->equity : QString(), QStringLiteral("0.00")));
    // As on the trade page's capital card: no level while no margin is in use.
    m_marginLevelView->titleLabel()->setText(trade_capital::marginLevelText(capital ? capital->marginLevel : QString()));
}
