/*
 * Shows a headline with the side tag over two price blocks, for either an open position or a
 * pending order. Both setters reduce their record to the same five strings and pass them to fill,
 * which makes sure the views exist and then writes the texts. Nothing here follows the market: a
 * new price appears only when a setter is called again.
 */
#include "trade/screens/position/OVRINPositionSettingPriceCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/position/PositionStyle.h"
#include "trade/screens/position/PositionTexts.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

namespace style = position_style;

OVRINTitleValueNewViewzqv* settingPriceBlock(const QString& titleKey) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* block = OVRINTitleValueNewViewzqv::withDirection(
        1, NSLocalizedString(titleKey), platform::Fonts::system(style::kPriceCaptionFont), theme.lightTitleColor,
        Qt::AlignCenter, QStringLiteral("0.00"), platform::Fonts::system(style::kPriceValueFont, platform::FontWeight::Semibold),
        theme.titleColor, Qt::AlignCenter);
    block->setSpacing(style::kPriceCaptionGap);
    return block;
}

} // namespace

OVRINPositionSettingPriceCellzqv::OVRINPositionSettingPriceCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

// The views are created in the order in which the layouts refer to them: the tag hangs on the
// headline, and the current price block on the open price block.
void OVRINPositionSettingPriceCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_bgView = new platform::View;
    m_bgView->setBackgroundColor(theme.lightBackgroundColor);
    m_bgView->setCornerRadius(style::kPricePanelCorner);
    ovrin_add(content, m_bgView);
    ovrin_makeLayouts(m_bgView, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kPricePanelInsetX);
        // Right and bottom take negative offsets to move inwards, so the panel is narrower than
        // the row by twice kPricePanelInsetX.
        make.right().equalTo(content).offset(-style::kPricePanelInsetX);
        make.top().equalTo(content).offset(style::kPricePanelInsetY);
        make.bottom().equalTo(content).offset(-style::kPricePanelInsetY);
    });

    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kPriceHeadlineFont,
                                                                                 platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("priceRowHeadline"));
    ovrin_add(m_bgView, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().top().equalTo(m_bgView).offset(style::kPriceHeadlineInset);
    });
    m_typeLabel = OVRINLabelzqv::labelWithInset(QMarginsF(5, 0, 5, 0), QString(), theme.titleColor,
                                                platform::Fonts::system(style::kPriceTagFont, platform::FontWeight::Medium),
                                                Qt::AlignCenter);
    m_typeLabel->setObjectName(QStringLiteral("priceRowSide"));
    ovrin_add(m_bgView, m_typeLabel);
    ovrin_makeLayouts(m_typeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(style::kPriceTagGap);
        make.centerY().equalTo(m_titleLabel);
    });

    m_openPriceView = settingPriceBlock(QStringLiteral("Position_OpenPrice"));
    m_openPriceView->setObjectName(QStringLiteral("priceRowLeft"));
    m_currentPriceView = settingPriceBlock(QStringLiteral("Position_CurrentPrice"));
    m_currentPriceView->setObjectName(QStringLiteral("priceRowCurrent"));
    ovrin_add(m_bgView, m_openPriceView);
    ovrin_add(m_bgView, m_currentPriceView);
    // Together with the headline, this block forms the chain from the panel's top to its bottom.
    // Its height has less than required priority, so it can give way when the row's height does
    // not match the sum of the parts.
    ovrin_makeLayouts(m_openPriceView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_bgView).offset(style::kPriceViewsGap);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(style::kPriceViewsTop);
        make.height().equalTo(style::kPriceViewsHeight).priorityHigh();
        make.bottom().equalTo(m_bgView).offset(-style::kPriceViewsBottom);
    });
    ovrin_makeLayouts(m_currentPriceView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_openPriceView).right).offset(style::kPriceViewsGap);
        make.right().equalTo(m_bgView).offset(-style::kPriceViewsGap);
        // Equal widths and three equal gaps share out the panel: with a width of 300 and a gap of
        // 10, each block gets (300 - 30) / 2 = 135.
        make.top().bottom().width().equalTo(m_openPriceView);
    });
}

void OVRINPositionSettingPriceCellzqv::setModel(const OVRINTradePositionModelPtr& model) {
    m_model = model;
    // A null record is stored, but the texts drawn last stay in place; the same holds for
    // setPendingModel.
    if (model)
        fill(model->symbol, model->volume, model->direction, OVRINQuotationUtilzqv::priceWithDigits(model->openPrice, model->priceScale),
             OVRINQuotationUtilzqv::priceWithDigits(model->currentPrice, model->priceScale));
}

// The left block takes the price at which the order waits, so the colour of the current price
// tells on which side of it the market stands.
void OVRINPositionSettingPriceCellzqv::setPendingModel(const OVRINTradePendingModelPtr& pendingModel) {
    m_pendingModel = pendingModel;
    if (pendingModel)
        fill(pendingModel->symbol, pendingModel->volume, pendingModel->direction,
             OVRINQuotationUtilzqv::priceWithDigits(pendingModel->pendingPrice, pendingModel->priceScale),
             OVRINQuotationUtilzqv::priceWithDigits(pendingModel->currentPrice, pendingModel->priceScale));
}

void OVRINPositionSettingPriceCellzqv::fill(const QString& symbol, const QString& volume, const QString& direction,
                                             const QString& leftPrice, const QString& currentPrice) {
    // Has to come first: a setter may be called before the row is built, and the lines below use
    // labels that ovrin_onInitViews creates.
    ovrin_build();
    m_openPriceView->valueLabel()->setText(leftPrice);
    m_currentPriceView->valueLabel()->setText(currentPrice);
    // The difference is taken from the formatted strings, so the colour agrees with the digits on
    // show: 1.2050 against 1.2000 gives 0.0050, and prices that differ only beyond the shown
    // digits count as equal. The side plays no part, so a sell is coloured by the price movement
    // and not by its profit.
    m_currentPriceView->valueLabel()->setTextColor(
        OVRINQuotationUtilzqv::currencyColor(decimal::subtract(currentPrice, leftPrice)));
    // The three values go into one arg() call, which replaces them in a single pass; a percent
    // sign inside a symbol is therefore not taken for a placeholder.
    m_titleLabel->setText(QStringLiteral("%1 %2 %3").arg(symbol, volume, NSLocalizedString(QStringLiteral("Deal_Lot"))));
    position_texts::styleSideTag(m_typeLabel, direction);
    // Comes after styleSideTag so that the tag has no border here, whatever that call sets.
    m_typeLabel->setBorderWidth(0);
}
