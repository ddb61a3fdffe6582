/*
 * Implements a stepper whose plus and minus work inside a closed range and fall back on a default
 * value. updateDefault() stores the default and hands step, decimals and bounds to the base class;
 * the stepping and checking methods read them back at each call, so new limits apply to the text
 * already shown. Steps and the start of editing go through showAndReport(), while typed text is
 * reported as it stands and judged separately by isLegalValue().
 */
#include "trade/bases/numberinput/OVRINDigitalEditViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "trade/bases/numberinput/InputStyle.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <algorithm>

namespace {

platform::AttributedString digitalNotSetPlaceholder() {
    return platform::AttributedString(NSLocalizedString(QStringLiteral("SLTP_NotSet")),
                                      platform::TextAttributes()
                                          .withFont(platform::Fonts::system(trade_input_style::kPlaceholderFont))
                                          .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor));
}

} // namespace

OVRINDigitalEditViewzqv::OVRINDigitalEditViewzqv(QWidget* parent)
    : OVRINDigitalEditViewzqv(
          Look{trade_input_style::kDigitalAddImage, trade_input_style::kDigitalSubImage,
               trade_input_style::kDigitalButton,
               platform::Fonts::system(trade_input_style::kDigitalFieldFont, platform::FontWeight::Medium)},
          parent) {}

// The base part is complete before the body runs, so onInitView() can already work on it;
// m_buttonSize starts at 0 and gets its real value there.
OVRINDigitalEditViewzqv::OVRINDigitalEditViewzqv(const Look& look, QWidget* parent)
    : NumberStepperView(QStringLiteral("0"), QStringLiteral("10000000"), 6, parent) {
    onInitView(look);
}

// This overload hides the base's two-argument onInitView(), so the base version has to be called
// by its qualified name.
void OVRINDigitalEditViewzqv::onInitView(const Look& look) {
    NumberStepperView::onInitView(look.addImage, look.minusImage);
    m_buttonSize = look.buttonSize;
    textField()->setFont(look.fieldFont);
    textField()->setAttributedPlaceholder(digitalNotSetPlaceholder());
}

// The text on show is not checked again here, so a value that was legal may count as out of range
// right after the call. Callers that show an error have to ask isOutOfRange() again.
void OVRINDigitalEditViewzqv::updateDefault(const QString& defaultValue, const QString& step, qint64 decimalPlace,
                                            const QString& minValue, const QString& maxValue) {
    m_defaultValue = defaultValue;
    setStep(step);
    setDecimalPlaces(decimalPlace);
    setMinValue(minValue);
    setMaxValue(maxValue);
    // No more digits can be typed than the maximum has: "20" takes "19", never "2399999".
    const qsizetype point = maxValue.indexOf(QLatin1Char('.'));
    // Only the part before the point counts: "20.50" gives "20", and a maximum without a point is
    // taken whole.
    QString whole = point < 0 ? maxValue : maxValue.left(point);
    whole.remove(QLatin1Char('-'));
    // Leading zeros would allow too many digits: "0020" shrinks to "20", so two digits. The size
    // test keeps the last one, so "0.5" still allows one digit.
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    setIntegerDigits(whole.size());
}

// Covers more than the two bounds: with a step of 0.5 and a range of 0 to 20, "3.3" is reported
// too, because it lies off the grid.
bool OVRINDigitalEditViewzqv::isOutOfRange() const {
    return !textField()->text().isEmpty() && !isLegalValue();
}

void OVRINDigitalEditViewzqv::updateTextFiled(const QString& text) { textField()->setText(text); }

bool OVRINDigitalEditViewzqv::isLegalValue() const {
    const QString text = textField()->text();
    // The grid test comes first, so the bounds are compared only for text that passed it. Both
    // bounds are legal: with 1 to 20, "20" passes and "21" fails.
    return OVRINQuotationUtilzqv::isValidStepValue(text, step()) &&
           OVRINQuotationUtilzqv::compare(minValue(), text) <= 0 &&
           OVRINQuotationUtilzqv::compare(text, maxValue()) <= 0;
}

bool OVRINDigitalEditViewzqv::shouldBeginEditing(platform::TextField&) {
    const QString text = textField()->text();
    // The comparison is on the exact text, so "0.00" is left alone while "0" gives way to the
    // default.
    if (text.isEmpty() || text == QStringLiteral("0"))
        showAndReport(m_defaultValue);
    return true;
}

void OVRINDigitalEditViewzqv::stepUp() {
    const QString current = textField()->text();
    QString value = stepped(current.isEmpty() ? m_defaultValue : current, true);
    // The result is tested, not the current value: at 20 of 20 a plus with step 1 gives 21 and the
    // field stays as it is, with no report.
    if (OVRINQuotationUtilzqv::compare(value, maxValue()) > 0)
        return;
    // A typed value may lie far below the range. With 10 to 20 and step 1, plus on "3" gives 4,
    // still too low, so the default is shown instead of climbing step by step.
    if (OVRINQuotationUtilzqv::compare(value, minValue()) < 0)
        value = m_defaultValue;
    showAndReport(value);
}

void OVRINDigitalEditViewzqv::stepDown() {
    const QString current = textField()->text();
    QString value = stepped(current.isEmpty() ? m_defaultValue : current, false);
    if (OVRINQuotationUtilzqv::compare(value, minValue()) < 0)
        return;
    // The mirror case of stepUp(): with 10 to 20 and step 1, minus on "35" gives 34, still too
    // high, so the default is shown.
    if (OVRINQuotationUtilzqv::compare(value, maxValue()) > 0)
        value = m_defaultValue;
    showAndReport(value);
}

void OVRINDigitalEditViewzqv::ovrin_textFieldDidTextValueChanged() {
    // Typed text stays as typed, above the maximum too: isLegalValue() says it cannot be
    // used, and the form refuses it rather than the field changing it unseen.
    report();
}

QSize OVRINDigitalEditViewzqv::intrinsicContentSize() const {
    return QSize(-1, int(std::max(trade_input_style::kDigitalFieldHeight, m_buttonSize)));
}

void OVRINDigitalEditViewzqv::layoutSubviews() {
    NumberStepperView::layoutSubviews();
    const double w = width();
    const double centre = height() / 2.0;
    // Capped at the view's height, so a low view squeezes the field instead of letting it stick
    // out.
    const double fieldHeight = std::min<double>(trade_input_style::kDigitalFieldHeight, height());
    minusButton()->setFrame(QRectF(0, centre - m_buttonSize / 2, m_buttonSize, m_buttonSize).toRect());
    addButton()->setFrame(QRectF(w - m_buttonSize, centre - m_buttonSize / 2, m_buttonSize, m_buttonSize).toRect());
    // The same margin is kept on both sides: with buttons of 30 and a gap of 6 in a view 200 wide,
    // the field starts at 36 and is 128 wide. A view too narrow for both margins gives width 0,
    // not a negative one.
    const double fieldLeft = m_buttonSize + trade_input_style::kStepperGap;
    textField()->setFrame(
        QRectF(fieldLeft, centre - fieldHeight / 2, std::max(0.0, w - 2 * fieldLeft), fieldHeight).toRect());
}
