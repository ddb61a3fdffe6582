/*
 * Implements a titled, underlined input for a price or a money amount, edited with the app's
 * keypad or by typing. Both ways of input pass the same decimal check before the text changes, and
 * the edit-change event then fits the font and reports the value through the callback. Amount
 * fields drop their money formatting when editing begins. Limits are stored by updateMax() but not
 * enforced during input; isWithinLimits() lets the owner test a value against them.
 */
#include "trade/bases/numberinput/OVRINSLTPEditField.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/numberinput/InputStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/OVRINTextFieldCheckToolzqv.h"

#include <QFontMetricsF>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// The plain positive amount of a money text ("-1,234.56 USD", "$12"): no sign, no
// currency, no grouping.
QString plainAmountOfMoneyText(QString text) {
    // "-1,234.56 USD" becomes "1234.56 " and is trimmed afterwards, because removing the currency
    // leaves its space behind.
    text.remove(QLatin1Char('-')).remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QStringLiteral("USD"));
    text = text.trimmed();
    // Adding "0" puts the text through the decimal code without changing the amount; an empty text
    // counts as zero.
    return decimal::add(text.isEmpty() ? QStringLiteral("0") : text, QStringLiteral("0"));
}

} // namespace

// The maximum starts at the largest decimal, so until updateMax() is called the upper limit does
// not get in the way.
OVRINSLTPEditField::OVRINSLTPEditField(const QString& title, bool isAmount, ValueChangedBlock valueChangedBlock,
                                       QWidget* parent)
    : platform::View(parent), m_title(title), m_isAmount(isAmount), m_valueChangedBlock(std::move(valueChangedBlock)),
      m_max(trade_input_style::kLargestDecimal) {
    ovrin_setupViews();
}

// The view has no parent yet; the caller has to place it in a view that will own it.
OVRINSLTPEditField* OVRINSLTPEditField::viewWithTitle(const QString& title, bool isAmount,
                                                      ValueChangedBlock valueChangedBlock) {
    return new OVRINSLTPEditField(title, isAmount, std::move(valueChangedBlock));
}

void OVRINSLTPEditField::ovrin_setupViews() {
    namespace style = trade_input_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QFont font = platform::Fonts::system(style::kStopFieldFont);
    m_titleLabel = ovrin_createLabelWithText(QStringLiteral("%1%2").arg(m_title, QStringLiteral(":")), font,
                                             theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(this, m_titleLabel);

    m_field = new OVRINActionDisabledTextFieldzqv;
    m_field->setFont(font);
    m_field->setTextColor(theme.titleColor);
    m_field->setReturnKeyType(platform::ReturnKeyType::Done);
    m_field->setKeyboardType(platform::KeyboardType::DecimalPad);
    m_field->setDelegate(this);
    QPointer<OVRINSLTPEditField> self(this);
    // The font is fitted before the report, so the callback finds the field already in order. The
    // guarded pointer covers a view that is gone when the event arrives.
    m_field->addAction(platform::ControlEvent::EditingChanged, [self] {
        if (!self)
            return;
        self->fitText();
        self->handle();
    });
    ovrin_add(this, m_field);

    // The pencil at the text's right end; a tap on it starts editing.
    auto* pencilArea = new platform::View;
    pencilArea->resize(int(style::kPencilAreaWidth), int(style::kPencilAreaHeight));
    auto* pencil = new platform::ImageView(platform::Images::named(style::kPencilImageName));
    pencil->setParent(pencilArea);
    pencil->setFrame(QRect(int(style::kPencilInset), 0, int(style::kPencilImage), int(style::kPencilImage)));
    pencilArea->setObjectName(QStringLiteral("stopFieldPencil"));
    m_field->setRightView(pencilArea);
    // The pencil gives its room back to the text during editing; fitText() counts on this mode
    // when it works out the free width.
    m_field->setRightViewMode(platform::FieldViewMode::UnlessEditing);
    ::addAction(pencilArea, [self] {
        if (self)
            self->m_field->becomeFirstResponder();
    });
    m_editIcon = pencilArea;

    m_line = new platform::View;
    m_line->setBackgroundColor(theme.titleColor);
    ovrin_add(this, m_line);

    auto* keyBoard = OVRINNumberKeyBoardzqv::ovrin_defaultNumberKeyBoard();
    // This view is the delegate of both the field and the keypad. Leaving out either one would let
    // that way of input skip the decimal check.
    keyBoard->setDelegate(this);
    keyBoard->setInputResponder(m_field);
    m_field->setInputView(keyBoard);
}

void OVRINSLTPEditField::layoutSubviews() {
    platform::View::layoutSubviews();
    namespace style = trade_input_style;
    // The title takes its natural width first and the field gets the rest, so a long title narrows
    // the field.
    const QSize title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRect(0, (height() - title.height()) / 2, title.width(), title.height()));
    const double fieldLeft = title.width() + style::kStopTitleGap;
    const double fieldTop = std::floor((height() - style::kStopFieldHeight) / 2);
    m_field->setFrame(
        QRectF(fieldLeft, fieldTop, std::max(0.0, width() - fieldLeft), style::kStopFieldHeight).toRect());
    // Right under the text, and never below the view's own bottom edge.
    const double lineLeft = title.width() + style::kStopLineInset;
    const double hairline = std::max(1.0, OVRINThemeManagerzqv::sharedManager().separatorHeight);
    // In a view 30 high with a field of 30 and a line of 1, the line goes to 29 rather than 30,
    // where it would fall outside the view.
    const double lineTop = std::min(fieldTop + style::kStopFieldHeight, height() - hairline);
    m_line->setFrame(QRectF(lineLeft, lineTop, std::max(0.0, width() - lineLeft), hairline).toRect());
    // Comes last because it measures against the field width set above.
    fitText();
}

// Only stores the values: the text on show is neither checked nor reported again. The decimal
// places take effect with the next input and the next report.
void OVRINSLTPEditField::updateMax(const QString& max, const QString& min, qint64 decimalPlaces,
                                   const QString& tickSize) {
    m_max = max;
    m_min = min;
    m_decimalPlaces = decimalPlaces;
    m_tickSize = tickSize;
}

// Fits the font but does not call handle() itself, so an owner can show a value without starting a
// report from here.
void OVRINSLTPEditField::setText(const QString& text) {
    m_field->setText(text);
    fitText();
}

void OVRINSLTPEditField::fitText() {
    // The whole figure in sight: a long amount ("-11,000.00 USD") is written smaller
    // rather than cut at the field's edge.
    namespace style = trade_input_style;
    // Starts from the full size each time, so the text grows back when it becomes shorter.
    QFont font = platform::Fonts::system(style::kStopFieldFont);
    const double pencil = m_field->isEditing() || !m_editIcon ? 0 : m_editIcon->width();
    const double room = m_field->width() - pencil - style::kStopFieldTextSlack;
    // Before the first layout the field may have no usable width; the text then keeps the full
    // size until layoutSubviews() fits it.
    if (room > 0) {
        // Goes down one pixel at a time: if the text needs 96 at size 15, 90 at 14 and 84 at 13, a
        // room of 88 ends at 13. It stops at the smallest size even if the text is still too wide.
        while (font.pixelSize() > style::kStopFieldSmallestFont &&
               QFontMetricsF(font).horizontalAdvance(m_field->text()) > room)
            font.setPixelSize(font.pixelSize() - 1);
    }
    // Set only when it differs, which spares the field needless updates on each key.
    if (m_field->font() != font)
        m_field->setFont(font);
}

QString OVRINSLTPEditField::getText() const { return m_field->text(); }

bool OVRINSLTPEditField::isEditing() const { return m_field->isEditing(); }

// Asked before the key takes effect, so a refused key leaves the text unchanged.
bool OVRINSLTPEditField::numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard, const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(keyBoard.inputResponder(), change, m_decimalPlaces);
}

bool OVRINSLTPEditField::shouldChangeText(platform::TextField& field, const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(&field, change, m_decimalPlaces);
}

void OVRINSLTPEditField::didBeginEditing(platform::TextField&) {
    m_line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().blueColor);
    // The user edits a bare number: "-11,000.00 USD" loses sign, grouping and currency. A price
    // field keeps its text as it is.
    if (m_isAmount)
        m_field->setText(plainAmountOfMoneyText(m_field->text()));
}

// Reports once more even if nothing was typed, so the callback must cope with a repeated value.
// The font is fitted after it, because the pencil takes its room again and the callback may have
// set another text.
void OVRINSLTPEditField::didEndEditing(platform::TextField&) {
    m_line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    handle();
    fitText();
}

void OVRINSLTPEditField::handle() {
    // A value beyond the limits is reported as typed, never moved to the limit: the row
    // refuses it at the field and names the limit (isWithinLimits()).
    // An empty field reports nothing typed, not a made-up price.
    const QString text = m_field->text();
    // Adding "0" with the decimal places writes the number in the field's precision without
    // changing what the field shows. The empty case is kept apart, since it would otherwise turn
    // into a zero.
    const QString value = text.isEmpty() ? QString() : decimal::add(text, QStringLiteral("0"), m_decimalPlaces);
    if (m_valueChangedBlock)
        m_valueChangedBlock(value);
}

// Tests the value passed in, not the field's text. Both limits are allowed: with 10 to 20, "20"
// passes and "20.01" does not. An empty value is refused before any comparison.
bool OVRINSLTPEditField::isWithinLimits(const QString& value) const {
    return !value.isEmpty() && OVRINQuotationUtilzqv::compare(value, m_max) <= 0 &&
           OVRINQuotationUtilzqv::compare(value, m_min) >= 0;
}
