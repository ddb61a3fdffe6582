#pragma once

// What the steppers of the trading forms share: a text field between a minus and a plus
// button, typed on the app's number keypad through the numeric input filter, each
// button stepping once per tap and every 0.1 s while held. Values are decimal texts
// from end to end. Subclasses decide what a step, an edit and a legal value are.
//
// The stepper owns its subviews, its keypad and its repeat timer; the keypad and the
// timer refer back to it without owning it. Main thread only.

#include "platform/core/Timer.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {
class Button;
class GestureRecognizer;
} // namespace platform
class OVRINActionDisabledTextFieldzqv;

class NumberStepperView : public platform::View, public platform::TextFieldDelegate, public QZRNumberKeyBoardDelegate {
    Q_OBJECT
public:
    ~NumberStepperView() override;

    QString minValue() const { return m_minValue; }
    QString maxValue() const { return m_maxValue; }
    void setMinValue(const QString& value) { m_minValue = value; }
    void setMaxValue(const QString& value) { m_maxValue = value; }
    QString step() const { return m_step; }
    void setStep(const QString& step) { m_step = step; }
    // Fraction digits of stepped results and of typed input; 0: stepped results are
    // exact and no point can be typed.
    qint64 decimalPlaces() const { return m_decimalPlaces; }
    void setDecimalPlaces(qint64 places) { m_decimalPlaces = places; }
    // Digits typed input may have before the point; 0: any number.
    qint64 integerDigits() const { return m_integerDigits; }
    void setIntegerDigits(qint64 digits) { m_integerDigits = digits; }

    // Receives the field's text after every change the stepper makes or sees.
    std::function<void(const QString& value)> valueChangeBlock;

    // Owners may write the field's text directly; that calls nothing.
    OVRINActionDisabledTextFieldzqv* textField() const { return m_textField; }
    platform::Button* addButton() const { return m_addButton; }
    platform::Button* minusButton() const { return m_minusButton; }
    OVRINNumberKeyBoardzqv* keyBoard() const { return m_keyBoard; }
    // Made by the first hold; runs while a hold lasts.
    platform::Timer* timer() const { return m_timer.get(); }
    bool isLongTapAdd() const { return m_longTapAdd; }

    // Whether the shown value may be used.
    virtual bool isLegalValue() const = 0;

    // The buttons: one step per tap; a hold steps at once and then every 0.1 s until the
    // finger lifts or the platform cancels the press.
    void ovrin_onAddAction();
    void ovrin_onMinusAction();
    void ovrin_onLongTapAddAction(const platform::GestureRecognizer& press);
    void ovrin_onLongTapMinusAction(const platform::GestureRecognizer& press);

    // The field's delegate and the keypad's: the numeric input filter with decimalPlaces
    // and integerDigits.
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    bool numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard, const platform::TextChange& change) override;

protected:
    NumberStepperView(QString minValue, QString maxValue, qint64 decimalPlaces, QWidget* parent);

    // Builds the field, the two buttons (with the images) and the keypad.
    void onInitView(const QString& addImage, const QString& minusImage);
    virtual void stepUp() = 0;
    virtual void stepDown() = 0;
    // An edit change of the field (typing or the keypad).
    virtual void ovrin_textFieldDidTextValueChanged() = 0;

    // `from` moved by one step: rounded to decimalPlaces (halves away from zero) and
    // written with exactly that many digits when decimalPlaces is above 0, else exact.
    QString stepped(const QString& from, bool up) const;
    // Shows the value and tells the owner.
    void showAndReport(const QString& value);
    void report();

private:
    void holdChanged(const platform::GestureRecognizer& press, bool add);

    QString m_minValue;
    QString m_maxValue;
    QString m_step = QStringLiteral("0.1");
    qint64 m_decimalPlaces = 0;
    qint64 m_integerDigits = 0;
    OVRINActionDisabledTextFieldzqv* m_textField = nullptr;
    platform::Button* m_addButton = nullptr;
    platform::Button* m_minusButton = nullptr;
    OVRINNumberKeyBoardzqv* m_keyBoard = nullptr;
    std::unique_ptr<platform::Timer> m_timer;
    bool m_longTapAdd = false;
};
