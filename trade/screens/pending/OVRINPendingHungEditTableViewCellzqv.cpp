/*
 * Derives a one-sided price band from the latest price, the order type and the least distance, and
 * feeds it to the stepper and the caption. updateLatest is the only way data comes in; it sets
 * text and limits, then calls showRange to colour the caption. User edits come back through the
 * stepper's block, which recolours the caption and then passes the value to onValueChangeBlock.
 * The cell stores neither price nor band itself, so isOutOfRange is asked of the stepper each
 * time.
 */
#include "trade/screens/pending/OVRINPendingHungEditTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/numberinput/InputStyle.h"
#include "trade/bases/numberinput/OVRINDigitalEditViewzqv.h"
#include "trade/screens/pending/PendingStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {
namespace style = pending_style;
}

OVRINPendingHungEditTableViewCellzqv::OVRINPendingHungEditTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

// The match is exact and case-sensitive. Any other string, an empty one included, counts as above
// the market and gets a lower bound instead of an upper one.
bool OVRINPendingHungEditTableViewCellzqv::isBelowMarket(const QString& type) {
    return type == QLatin1String("BUY_LIMIT") || type == QLatin1String("SELL_STOP");
}

void OVRINPendingHungEditTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_nameLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Pending_UpdatePrice")),
                                            platform::Fonts::system(style::kPendingNameFont, platform::FontWeight::Medium),
                                            theme.subTitleColor, Qt::AlignCenter);
    ovrin_add(content, m_nameLabel);
    ovrin_makeLayouts(m_nameLabel, [content](platform::ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.top().equalTo(content).offset(style::kPendingNameTop);
        make.height().equalTo(style::kPendingNameHeight);
    });
    m_limitView = new OVRINDigitalEditViewzqv;
    m_limitView->setObjectName(QStringLiteral("pendingPriceStepper"));
    // The stepper's block holds a QPointer, which turns null when the cell is destroyed, so a late
    // report ends at the check below.
    QPointer<OVRINPendingHungEditTableViewCellzqv> self(this);
    m_limitView->valueChangeBlock = [self](const QString& value) {
        if (!self)
            return;
        // The caption is recoloured before the owner hears of the value, so it already matches the
        // price when onValueChangeBlock runs.
        self->showRange();
        if (self->onValueChangeBlock)
            self->onValueChangeBlock(value);
    };
    ovrin_add(content, m_limitView);
    ovrin_makeLayouts(m_limitView, [this, content](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(style::kPendingStepperTop);
        make.centerX().equalTo(content);
        make.width().equalTo(content).multipliedBy(style::kPendingStepperShare);
        make.height().equalTo(style::kPendingStepperHeight);
    });
    QColor captionColor = theme.titleColor;
    captionColor.setAlphaF(style::kPendingCaptionAlpha);
    m_infoLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kPendingCaptionFont), captionColor,
                                            Qt::AlignCenter);
    m_infoLabel->setObjectName(QStringLiteral("pendingPriceRange"));
    ovrin_add(content, m_infoLabel);
    // The caption has no height of its own: it fills what is left between the stepper and the
    // bottom margin, so a taller title or stepper shrinks it.
    ovrin_makeLayouts(m_infoLabel, [this, content](platform::ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.top().equalTo(platform::anchors(m_limitView).bottom);
        make.bottom().equalTo(content).offset(-style::kPendingCaptionBottom);
    });
}

void OVRINPendingHungEditTableViewCellzqv::updateLatest(const QString& latest, const QString& type,
                                                        const QString& defaultValue, const QString& step,
                                                        const QString& rangeLevel, qint64 decimalPlace) {
    // The label and the stepper are used below without a null check, so the views have to exist
    // from here on.
    ovrin_build();
    const bool below = isBelowMarket(type);
    // The band's edge as the symbol writes its prices: "2037.50", not "2037.5".
    const QString bound = OVRINQuotationUtilzqv::priceWithDigits(
        below ? decimal::subtract(latest, rangeLevel) : decimal::add(latest, rangeLevel), decimalPlace);
    // Only one side of the band follows the market. With latest 2040, distance 2.5 and two digits,
    // a BUY_LIMIT gets 0 to 2037.50, while a SELL_LIMIT gets 2042.50 up to the largest decimal.
    const QString minimum = below ? QStringLiteral("0") : bound;
    const QString maximum = below ? bound : trade_input_style::kLargestDecimal;
    m_infoLabel->setText(QStringLiteral("%1%2%3").arg(NSLocalizedString(QStringLiteral("Common_Price")),
                                                     below ? QStringLiteral("<=") : QStringLiteral(">="), bound));
    m_limitView->updateTextFiled(defaultValue);
    m_limitView->updateDefault(bound, step, decimalPlace, minimum, maximum);
    // This comes last because the verdict depends on both the new text and the new limits.
    showRange();
}

void OVRINPendingHungEditTableViewCellzqv::showRange() {
    // The range line under the price says why a price cannot be used: in the error colour
    // while it lies outside.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // A QColor is a value, so the alpha changes this copy and not the shared theme. It is the
    // alpha used at setup, so a price back in range restores the caption's first look.
    QColor caption = theme.titleColor;
    caption.setAlphaF(style::kPendingCaptionAlpha);
    m_infoLabel->setTextColor(m_limitView->isOutOfRange() ? theme.errorTipColor : caption);
}
