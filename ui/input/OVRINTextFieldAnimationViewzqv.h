#pragma once

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"

#include <QPointF>
#include <functional>

// A single-line input whose title rests inside the field like a placeholder and floats
// up above the text, 20 % smaller, once there is text or the user starts editing; it sinks
// back when the field is left empty. A hairline underline turns red while the view shakes
// to flag an invalid entry.
class OVRINTextFieldAnimationViewzqv : public platform::View, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    using ValueChangedBlock = std::function<void(const QString& text)>;

    static constexpr double kOffYPadding = 3;
    static constexpr double kTextFieldHeight = 25;
    static constexpr double kLableHeight = 15;

    explicit OVRINTextFieldAnimationViewzqv(QWidget* parent = nullptr);

    platform::TextField* textField();
    platform::Label* titleLabel();
    platform::View* bottomLineView() const { return m_bottomLineView; }

    QString placeHolder() { return titleLabel()->text(); }
    // The title's text; the field shows no placeholder of its own.
    void setPlaceHolder(const QString& text);
    QColor placeHolderColor() const { return m_placeHolderColor; }
    void setPlaceHolderColor(const QColor& color);
    bool isTitleSmallState() const { return m_titleSmall; }
    // The title's resting centre, taken at the first float.
    QPointF originCenter() const { return m_originCenter; }
    ValueChangedBlock valueChangedBlock() const { return m_valueChangedBlock; }
    void setValueChangedBlock(ValueChangedBlock block) { m_valueChangedBlock = std::move(block); }

    // Puts text in from a model: the title floats up; no edit is reported.
    void ovrin_updateTextFildText(const QString& text);
    // Floats the title up (true) or brings it back (false) over 0.25 s.
    void ovrin_animateionWithEditing(bool editing);
    // Red underline and a shake; the next user edit restores the line.
    void ovrin_shakeAndShowBottomRedLine();
    // Runs for every edit the user makes.
    void ovrin_textFieldDidTextValueChanged(platform::TextField* field);

    bool shouldBeginEditing(platform::TextField& field) override;
    bool shouldEndEditing(platform::TextField& field) override;

private:
    QColor restingLineColor() const;

    platform::TextField* m_textField = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::View* m_bottomLineView = nullptr;
    QColor m_placeHolderColor = OVRINThemeManagerzqv::sharedManager().kit.fieldPlaceholder;
    bool m_titleSmall = false;
    QPointF m_originCenter;
    ValueChangedBlock m_valueChangedBlock;
};
