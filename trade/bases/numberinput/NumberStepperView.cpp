#include "trade/bases/numberinput/NumberStepperView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "trade/bases/numberinput/InputStyle.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/OVRINTextFieldCheckToolzqv.h"

#include <QPointer>

NumberStepperView::NumberStepperView(QString minValue, QString maxValue, qint64 decimalPlaces, QWidget* parent)
    : platform::View(parent), m_minValue(std::move(minValue)), m_maxValue(std::move(maxValue)),
      m_decimalPlaces(decimalPlaces) {}

NumberStepperView::~NumberStepperView() = default;

void NumberStepperView::onInitView(const QString& addImage, const QString& minusImage) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_textField = new OVRINActionDisabledTextFieldzqv;
    m_textField->setTextAlignment(Qt::AlignHCenter);
    m_textField->setTextColor(theme.titleColor);
    m_textField->setReturnKeyType(platform::ReturnKeyType::Done);
    m_textField->setKeyboardType(platform::KeyboardType::DecimalPad);
    m_textField->setDelegate(this);
    QPointer<NumberStepperView> self(this);
    m_textField->addAction(platform::ControlEvent::EditingChanged, [self] {
        if (self)
            self->ovrin_textFieldDidTextValueChanged();
    });
    addSubview(m_textField);

    m_addButton = new platform::Button;
    m_addButton->setObjectName(QStringLiteral("stepperAdd"));
    m_minusButton = new platform::Button;
    m_minusButton->setObjectName(QStringLiteral("stepperMinus"));
    const struct {
        platform::Button* button;
        QString image;
        bool add;
    } buttons[] = {{m_addButton, addImage, true}, {m_minusButton, minusImage, false}};
    for (const auto& entry : buttons) {
        entry.button->setImage(platform::Images::named(entry.image));
        entry.button->setTitleColor(theme.subTitleColor);
        const bool add = entry.add;
        entry.button->addAction(platform::ControlEvent::TouchUpInside, [self, add] {
            if (!self)
                return;
            add ? self->ovrin_onAddAction() : self->ovrin_onMinusAction();
        });
        auto* press = new platform::LongPressGestureRecognizer(entry.button);
        QObject::connect(press, &platform::GestureRecognizer::action, this, [self, press, add] {
            if (!self)
                return;
            add ? self->ovrin_onLongTapAddAction(*press) : self->ovrin_onLongTapMinusAction(*press);
        });
        addSubview(entry.button);
    }

    m_keyBoard = OVRINNumberKeyBoardzqv::ovrin_defaultNumberKeyBoard();
    m_keyBoard->setDelegate(this);
    m_keyBoard->setInputResponder(m_textField);
    // The field's keyboard owns the keypad from here on and deletes it with the field.
    m_textField->setInputView(m_keyBoard);
}

void NumberStepperView::ovrin_onAddAction() { stepUp(); }

void NumberStepperView::ovrin_onMinusAction() { stepDown(); }

void NumberStepperView::ovrin_onLongTapAddAction(const platform::GestureRecognizer& press) { holdChanged(press, true); }

void NumberStepperView::ovrin_onLongTapMinusAction(const platform::GestureRecognizer& press) {
    holdChanged(press, false);
}

void NumberStepperView::holdChanged(const platform::GestureRecognizer& press, bool add) {
    using State = platform::GestureRecognizer::State;
    switch (press.state()) {
    case State::Began: {
        m_longTapAdd = add;
        if (!m_timer) {
            // Made once, then only started and paused: never rebuilt for a press.
            QPointer<NumberStepperView> self(this);
            m_timer = std::make_unique<platform::Timer>(trade_input_style::kRepeat, true, this, [self] {
                if (self)
                    self->m_longTapAdd ? self->stepUp() : self->stepDown();
            });
        }
        // The first step at once, the next ones every 0.1 s.
        add ? stepUp() : stepDown();
        m_timer->start();
        break;
    }
    case State::Ended:
    case State::Cancelled:
    case State::Failed:
        if (m_timer)
            m_timer->pause();
        break;
    default:
        break;
    }
}

bool NumberStepperView::shouldChangeText(platform::TextField& field, const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(&field, change, m_decimalPlaces, m_integerDigits);
}

bool NumberStepperView::numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard, const platform::TextChange& change) {
    return OVRINTextFieldCheckToolzqv::isValidAboutInputText(keyBoard.inputResponder(), change, m_decimalPlaces,
                                                             m_integerDigits);
}

QString NumberStepperView::stepped(const QString& from, bool up) const {
    const QString base = from.isEmpty() ? QStringLiteral("0") : from;
    const decimal::Operation op = up ? decimal::Operation::Add : decimal::Operation::Subtract;
    return m_decimalPlaces > 0 ? decimal::apply(op, base, m_step, m_decimalPlaces) : decimal::apply(op, base, m_step);
}

void NumberStepperView::showAndReport(const QString& value) {
    m_textField->setText(value);
    report();
}

void NumberStepperView::report() {
    if (valueChangeBlock)
        valueChangeBlock(m_textField->text());
}
