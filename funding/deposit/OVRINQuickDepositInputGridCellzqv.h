#pragma once

#include "funding/deposit/QZRQuickDepositInputGridSuperViewProtocol.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"
#include "trade/input/OVRINNumberKeyBoardzqv.h"

#include <QPointer>
#include <concepts>
#include <optional>

namespace platform {
class Button;
class Label;
} // namespace platform
class OVRINActionDisabledTextFieldzqv;

// The box in which the user types an amount of their own, on the app's number keyboard:
// a custom-amount button until touched, the field while edited, and the committed amount
// as money once a valid amount is in. It checks the value against a minimum, a maximum
// and a further upper bound (none until a host sets one), exactly as decimals, colours
// itself by the result, and reports to its host: the committed amount after each passing
// check, none when editing begins, an error for a value out of bounds.
//
// States: idle (button), editing (field), passing or failing while typing (blue or red),
// committed (money, blue border), failed at the end of editing (red border, field kept).
class OVRINQuickDepositInputGridCellzqv : public platform::View,
                                          public platform::TextFieldDelegate,
                                          public QZRNumberKeyBoardDelegate {
    Q_OBJECT
public:
    OVRINQuickDepositInputGridCellzqv();

    template <class Host>
    requires std::derived_from<Host, QObject> && std::derived_from<Host, QZRQuickDepositInputGridSuperViewProtocol>
    void setWeakSuperView(Host* host) {
        m_hostObject = host;
        m_host = host;
    }
    QZRQuickDepositInputGridSuperViewProtocol* weakSuperView() const { return m_hostObject ? m_host : nullptr; }

    QString minDeposit() const { return m_minDeposit; }
    void setMinDeposit(const QString& minimum);
    QString maxDeposit() const { return m_maxDeposit; }
    void setMaxDeposit(const QString& maximum);
    std::optional<QString> max2() const { return m_max2; }
    void setMax2(const QString& furtherMaximum) { m_max2 = furtherMaximum; }

    QString text() const;
    // Entry from code: shown and committed without a check.
    void setText(const QString& text);
    QString amount() const { return m_amount; }
    void setAmount(const QString& amount);
    void setCashBack(const QString& cashBack) { m_cashBack = cashBack; }
    bool isSelected() const { return m_isSelected; }
    // Back to the button; the text and the committed amount stay.
    void unselect();
    // The check of a change and then of the end of editing, on the current text.
    void judge();
    void ovrin_handlePlaceholder(const QString& placeholder);

    OVRINActionDisabledTextFieldzqv* inputView() const { return m_inputView; }
    platform::Button* customizeB() const { return m_customizeB; }
    platform::View* depositView() const { return m_depositView; }
    platform::Label* amountL() const { return m_amountL; }

    // The field and the keyboard.
    bool shouldBeginEditing(platform::TextField& field) override;
    void didEndEditing(platform::TextField& field) override;
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    bool numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard, const platform::TextChange& change) override;
    void ovrin_fieldValueChanged();
    void ovrin_tapAction();

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();
    bool passes(const QString& value) const;
    void report(const QString& money, const std::optional<QString>& bonus = std::nullopt);
    void reportError();
    void showCommitted();
    void setBorderHex(const char* hex);

    QPointer<QObject> m_hostObject;
    QZRQuickDepositInputGridSuperViewProtocol* m_host = nullptr;
    QString m_minDeposit;
    QString m_maxDeposit;
    std::optional<QString> m_max2;
    QString m_amount;
    QString m_cashBack;
    bool m_isSelected = false;
    OVRINActionDisabledTextFieldzqv* m_inputView = nullptr;
    platform::Button* m_customizeB = nullptr;
    platform::View* m_depositView = nullptr;
    platform::Label* m_amountL = nullptr;
};
