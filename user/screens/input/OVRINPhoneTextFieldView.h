#pragma once

#include "ui/input/OVRINTextFieldView.h"

#include <functional>

namespace platform {
class Button;
}

// The phone input of the sign-in area: a calling-code button ("+44") before the number,
// which picks another country's code from the country picker, and a field for digits. The phone's
// text form is calling code, "-", number ("44-7700900123").
class OVRINPhoneTextFieldView : public OVRINTextFieldView {
    Q_OBJECT
public:
    // The composed text, the calling code and the number, after every change of either.
    using InputValueChangeBlock = std::function<void(const QString& text, const QString& code, const QString& number)>;

    // Starts with the calling code of the current region.
    explicit OVRINPhoneTextFieldView(QWidget* parent = nullptr);

    // Shows "code-number"; a text that is not exactly two parts at "-" leaves the number empty.
    void setRegionPhone(const QString& regionPhone);
    void setInputValueChangeBlock(InputValueChangeBlock block) { m_changeBlock = std::move(block); }

    QString regionCode() const { return m_regionCode; }
    void setRegionCode(const QString& code);
    QString number() const { return text(); }
    // Calling code, "-", number.
    QString regionPhone() const;

    platform::Button* regionButton() const { return m_regionButton; }

protected:
    void setLeftView() override;
    void editChanged(platform::TextField* field) override;

private:
    void chooseRegion();
    void reportChange();

    platform::Button* m_regionButton = nullptr;
    QString m_regionCode;
    InputValueChangeBlock m_changeBlock;
};
