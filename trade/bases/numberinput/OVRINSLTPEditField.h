#pragma once

// A titled decimal input of the stop rows ("Price: 1.2345", "Amount: -$12.00") typed on
// the app's number keypad (which takes digits and one point, at most the decimal
// places). Every change of its text and the end of editing report the value written with
// exactly the decimal places (an empty text as empty); a value beyond the minimum or the
// maximum is reported as it
// stands, never moved to the limit: the owner refuses it (isWithinLimits()) and says
// why. The shown text stays as typed; the owner writes the reported value back once
// editing has ended.
//
// An amount field shows money ("-$1,234.56"); editing starts from the plain positive
// amount. A text too long for the field is written smaller, never cut.

#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"

#include <QPointer>
#include <QString>
#include <functional>

namespace platform {
class Label;
}
class OVRINActionDisabledTextFieldzqv;

class OVRINSLTPEditField : public platform::View, public platform::TextFieldDelegate, public QZRNumberKeyBoardDelegate {
    Q_OBJECT
public:
    using ValueChangedBlock = std::function<void(const QString& value)>;

    OVRINSLTPEditField(const QString& title, bool isAmount, ValueChangedBlock valueChangedBlock,
                       QWidget* parent = nullptr);
    static OVRINSLTPEditField* viewWithTitle(const QString& title, bool isAmount, ValueChangedBlock valueChangedBlock);

    QString title() const { return m_title; }
    bool isAmount() const { return m_isAmount; }
    QString max() const { return m_max; }
    QString min() const { return m_min; }
    qint64 decimalPlaces() const { return m_decimalPlaces; }
    QString tickSize() const { return m_tickSize; }
    // Whether the value lies between the minimum and the maximum, both included (an empty
    // text does not).
    bool isWithinLimits(const QString& value) const;
    // Replaces the four limits; nothing is checked again until the next input.
    void updateMax(const QString& max, const QString& min, qint64 decimalPlaces, const QString& tickSize);

    // Writes the shown text; reports nothing.
    void setText(const QString& text);
    QString getText() const;
    bool isEditing() const;

    platform::Label* titleLabel() const { return m_titleLabel; }
    OVRINActionDisabledTextFieldzqv* field() const { return m_field; }
    platform::View* line() const { return m_line; }
    // The pencil beside the text, shown while the field is not being edited.
    QWidget* editIcon() const { return m_editIcon; }

    // The keypad's and the field's questions: the numeric input filter with the places.
    bool numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard, const platform::TextChange& change) override;
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    void didBeginEditing(platform::TextField& field) override;
    void didEndEditing(platform::TextField& field) override;

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();
    // Normalises the shown text and reports it.
    void handle();
    // Writes the text smaller, down to a floor, until the whole of it fits the field.
    void fitText();

    QString m_title;
    bool m_isAmount = false;
    ValueChangedBlock m_valueChangedBlock;
    QString m_max;
    QString m_min = QStringLiteral("0");
    qint64 m_decimalPlaces = 2;
    QString m_tickSize = QStringLiteral("0.01");
    platform::Label* m_titleLabel = nullptr;
    OVRINActionDisabledTextFieldzqv* m_field = nullptr;
    platform::View* m_line = nullptr;
    QPointer<QWidget> m_editIcon;
};
