#pragma once

// The general stepper: a value kept between a minimum and a maximum, with a default
// value shown when editing starts on an empty field and used where a step would land
// beyond the opposite bound. A step past the maximum (plus) or below the minimum (minus)
// is dropped; a typed value above the maximum is cut back to it.

#include "trade/bases/numberinput/NumberStepperView.h"

#include <QFont>

class OVRINDigitalEditViewzqv : public NumberStepperView {
    Q_OBJECT
public:
    explicit OVRINDigitalEditViewzqv(QWidget* parent = nullptr);

    QString defaultValue() const { return m_defaultValue; }
    void setDefaultValue(const QString& value) { m_defaultValue = value; }

    // Sets the default value, step, decimal places, minimum and maximum, in this order,
    // and takes no more digits before the point than the maximum has; the shown text
    // stays and nothing is called.
    void updateDefault(const QString& defaultValue, const QString& step, qint64 decimalPlace, const QString& minValue,
                       const QString& maxValue);
    // Shows the text as it is: no filter, no bound, no callback.
    void updateTextFiled(const QString& text);

    // The shown text lies on the step's grid and between the minimum and the maximum.
    bool isLegalValue() const override;
    // A value is shown that cannot be used (an empty field is none).
    bool isOutOfRange() const;

    // Editing an empty field, or one showing exactly "0", starts from the default value.
    bool shouldBeginEditing(platform::TextField& field) override;

    QSize intrinsicContentSize() const override;

protected:
    // The look of the buttons and the field.
    struct Look {
        QString addImage;
        QString minusImage;
        double buttonSize = 0;
        QFont fieldFont;
    };
    OVRINDigitalEditViewzqv(const Look& look, QWidget* parent);

    void stepUp() override;
    void stepDown() override;
    void ovrin_textFieldDidTextValueChanged() override;
    void layoutSubviews() override;

private:
    void onInitView(const Look& look);

    QString m_defaultValue;
    double m_buttonSize = 0;
};
