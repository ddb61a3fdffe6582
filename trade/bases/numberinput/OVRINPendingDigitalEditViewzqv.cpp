/*
 * Implements a price stepper whose forbidden zone is the middle: the base class's minimum and
 * maximum hold the lower and upper edge of a band around the latest price. A new price or level
 * makes ovrin_recalcuteMinAndMax() rewrite both edges and the range line. Steps and legality
 * checks then read those edges, and the price on show is left as it is when the band moves. Since
 * the field is as wide as its text, a step or typed change also asks for a new layout.
 */
#include "trade/bases/numberinput/OVRINPendingDigitalEditViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/numberinput/InputStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

OVRINPendingDigitalEditViewzqv::OVRINPendingDigitalEditViewzqv(QWidget* parent)
    : NumberStepperView(QStringLiteral("0"), QStringLiteral("10000000"), 0, parent) {
    namespace style = trade_input_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    onInitView(style::kRoundRectAddImage, style::kRoundRectSubImage);
    textField()->setFont(CommonKit::ovrin_numberFontWithFontName(style::kNumberFontName, style::kNumberFieldFont));
    textField()->setPlaceholder(NSLocalizedString(QStringLiteral("SLTP_NotSet")));
    m_titleLabel =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deal_Price_Pending")),
                                  platform::Fonts::system(style::kPendingTitleFont, platform::FontWeight::Semibold),
                                  theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    addSubview(m_titleLabel);
    // Starts without text; the line is first written when a latest price that is not empty
    // arrives.
    m_infoLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kPendingRangeFont),
                                            theme.lightTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    addSubview(m_infoLabel);
}

void OVRINPendingDigitalEditViewzqv::setLatestPrice(const QString& price) {
    m_latestPrice = price;
    ovrin_recalcuteMinAndMax();
}

void OVRINPendingDigitalEditViewzqv::setRangeLevel(const QString& level) {
    m_rangeLevel = level;
    ovrin_recalcuteMinAndMax();
}

// Everything is stored before the band is worked out, once, because the edges depend on price,
// level and decimal places together. Calling the single setters instead would pass through a band
// made of old and new values.
void OVRINPendingDigitalEditViewzqv::updateLatest(const QString& latest, const QString& step, const QString& rangeLevel,
                                                  qint64 decimalPlaces) {
    m_latestPrice = latest;
    setStep(step);
    m_rangeLevel = rangeLevel;
    setDecimalPlaces(decimalPlaces);
    ovrin_recalcuteMinAndMax();
}

// With a latest price of 2040, a level of 2.5 and two decimal places, the edges become "2037.50"
// and "2042.50", and the range line names both.
void OVRINPendingDigitalEditViewzqv::ovrin_recalcuteMinAndMax() {
    // Without a price the band has no centre, so both edges are emptied and the arithmetic is
    // skipped.
    if (m_latestPrice.isEmpty()) {
        setMinValue(m_latestPrice);
        setMaxValue(m_latestPrice);
        return;
    }
    // The edges as the symbol writes its prices: "2037.50", not "2037.5".
    setMinValue(OVRINQuotationUtilzqv::priceWithDigits(decimal::subtract(m_latestPrice, m_rangeLevel), decimalPlaces()));
    setMaxValue(OVRINQuotationUtilzqv::priceWithDigits(decimal::add(m_latestPrice, m_rangeLevel), decimalPlaces()));
    m_infoLabel->setText(QStringLiteral("%1(<=%2 %3 >=%4)")
                             .arg(NSLocalizedString(QStringLiteral("Common_Price")), minValue(),
                                  NSLocalizedString(QStringLiteral("or")), maxValue()));
    setNeedsLayout();
}

// The comparisons run opposite to those of an ordinary range. With edges 2037.50 and 2042.50,
// "2037.50" and "2043" pass and "2040" does not. With a level of 0 both edges meet at the latest
// price and no price is shut out.
bool OVRINPendingDigitalEditViewzqv::ovrin_checkIsInLegalRange(const QString& text) const {
    return OVRINQuotationUtilzqv::compare(text, maxValue()) >= 0 ||
           OVRINQuotationUtilzqv::compare(text, minValue()) <= 0;
}

bool OVRINPendingDigitalEditViewzqv::isLegalValue() const {
    const QString text = textField()->text();
    return OVRINQuotationUtilzqv::isValidStepValue(text, step()) && ovrin_checkIsInLegalRange(text);
}

void OVRINPendingDigitalEditViewzqv::stepUp() { stepFromBand(true); }

void OVRINPendingDigitalEditViewzqv::stepDown() { stepFromBand(false); }

// With edges 2037.50 and 2042.50, plus on "2040" shows 2042.50 and minus shows 2037.50, without
// adding a step. With step 1, plus on "2037.00" gives 2038.00, inside the band, and the next plus
// jumps to 2042.50.
void OVRINPendingDigitalEditViewzqv::stepFromBand(bool up) {
    const QString text = textField()->text();
    const QString edge = up ? maxValue() : minValue();
    // The test applies to the price before the step, so a step from an edge may land
    // inside the band; the next one jumps out again.
    if (text.isEmpty() || !ovrin_checkIsInLegalRange(text))
        textField()->setText(edge);
    else
        textField()->setText(stepped(text, up));
    // The new text may be wider or narrower, which moves the field, the minus button and the end
    // of the title.
    setNeedsLayout();
    report();
}

void OVRINPendingDigitalEditViewzqv::ovrin_textFieldDidTextValueChanged() {
    setNeedsLayout();
    report();
}

QSize OVRINPendingDigitalEditViewzqv::intrinsicContentSize() const {
    namespace style = trade_input_style;
    // The title is centred on the field's height, so the total is counted from there: a field of
    // 30, a title of 20, a gap of 4 and a range line of 14 give 5 + 20 + 4 + 14 = 43. Rounding up
    // keeps the last line whole.
    const double titleTop = (style::kPendingFieldHeight - style::kPendingTitleHeight) / 2;
    return QSize(-1, int(std::ceil(titleTop + style::kPendingTitleHeight + style::kPendingRangeGap +
                                   style::kPendingRangeHeight)));
}

void OVRINPendingDigitalEditViewzqv::layoutSubviews() {
    NumberStepperView::layoutSubviews();
    namespace style = trade_input_style;
    const double fieldHeight = style::kPendingFieldHeight;
    const double button = style::kRightStyleButton;
    const double titleTop = (fieldHeight - style::kPendingTitleHeight) / 2;
    // Placed from right to left, since only the right edge is fixed. With a width of 300, an inset
    // of 10, buttons of 22, gaps of 6 and a field of 70, plus starts at 268, the field at 192 and
    // minus at 164.
    const double addLeft = width() - style::kPendingInset - button;
    addButton()->setFrame(QRectF(addLeft, (fieldHeight - button) / 2, button, button).toRect());
    // The field is as wide as what it shows: the price, or the placeholder.
    const QString shown = textField()->text().isEmpty() ? textField()->placeholder() : textField()->text();
    // One gap is added on each side of the text, so the digits do not touch the field's edges.
    const double fieldWidth = QFontMetricsF(textField()->font()).horizontalAdvance(shown) + 2 * style::kStepperGap;
    const double fieldLeft = addLeft - style::kStepperGap - fieldWidth;
    textField()->setFrame(QRectF(fieldLeft, 0, fieldWidth, fieldHeight).toRect());
    minusButton()->setFrame(
        QRectF(fieldLeft - style::kStepperGap - button, (fieldHeight - button) / 2, button, button).toRect());
    // The title gets what is left, ending one inset before the minus button: 144 in the example
    // above. A very long price brings it to 0, not below.
    const double titleWidth = std::max(0.0, fieldLeft - style::kStepperGap - button - 2 * style::kPendingInset);
    m_titleLabel->setFrame(QRectF(style::kPendingInset, titleTop, titleWidth, style::kPendingTitleHeight).toRect());
    // The range line lies under the whole row, so its width does not depend on the price.
    m_infoLabel->setFrame(QRectF(style::kPendingInset, titleTop + style::kPendingTitleHeight + style::kPendingRangeGap,
                                 std::max(0.0, width() - 2 * style::kPendingInset), style::kPendingRangeHeight)
                              .toRect());
}
