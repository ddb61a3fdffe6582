#pragma once

#include "funding/screens/deposit/QZRQuickDepositInputGridSuperViewProtocol.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"

#include <QPointer>
#include <concepts>
#include <optional>

namespace platform {
class Label;
}
class OVRINActionDisabledTextFieldzqv;

// What the deposit pages' boxes for an amount of one's own share: the field on the app's
// number keyboard (two decimals at most), the committed amount shown as money over the
// field, the bounds (a minimum, a maximum and a further upper bound, none until a host
// sets one), and the reports to the host: the committed amount after each passing check,
// none when editing begins, an error for a value out of bounds.
//
// While typing, a value that passes colours the box as passing and reports the amount
// committed so far; one that fails colours it as failing and reports an error. When
// editing ends with both bounds set, a passing value is committed and reported, a failing
// one reported as an error; with a bound missing, any value of 0 or more is committed and
// reported with the cashback, and an empty one brings the prompt back.
//
// A box shows its own prompt, colours and placeholder through the hooks below; its
// subclass decides what passes.
class AmountInputBox : public platform::View, public platform::TextFieldDelegate, public QZRNumberKeyBoardDelegate {
    Q_OBJECT
public:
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
    // Back to the prompt; the text and the committed amount stay.
    void unselect();
    // The check of a change and then of the end of editing, on the current text.
    void judge();
    // Shows the placeholder text in the box.
    virtual void ovrin_handlePlaceholder(const QString& placeholder) = 0;

    OVRINActionDisabledTextFieldzqv* inputView() const { return m_inputView; }
    platform::View* depositView() const { return m_depositView; }
    platform::Label* amountL() const { return m_amountL; }

    // The field and the keyboard.
    bool shouldBeginEditing(platform::TextField& field) override;
    void didEndEditing(platform::TextField& field) override;
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    bool numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard, const platform::TextChange& change) override;
    void ovrin_fieldValueChanged();
    // A tap on the committed amount edits it again.
    void ovrin_tapAction();

protected:
    // Makes the field with its keyboard and the committed amount's view and label, in that
    // order over each other; the subclass styles them and adds its prompt.
    AmountInputBox();

    virtual bool passes(const QString& value) const = 0;
    virtual void showPrompt(bool shown) = 0;
    // The placeholder once both bounds are set.
    virtual void writePlaceholder();
    // The box's colours while a value passes or fails.
    virtual void styleTyping(bool passing);
    // The committed amount's colours.
    virtual void styleCommitted() = 0;
    // Editing ended on a value out of bounds.
    virtual void styleFailed() {}
    // Back to rest: the prompt, or an amount entered from code.
    virtual void styleNeutral() {}

    QString m_minDeposit;
    QString m_maxDeposit;
    std::optional<QString> m_max2;
    QString m_amount;
    QString m_cashBack;
    OVRINActionDisabledTextFieldzqv* m_inputView = nullptr;
    platform::View* m_depositView = nullptr;
    platform::Label* m_amountL = nullptr;

private:
    void report(const QString& money, const std::optional<QString>& bonus = std::nullopt);
    void reportError();
    void showCommitted();

    QPointer<QObject> m_hostObject;
    QZRQuickDepositInputGridSuperViewProtocol* m_host = nullptr;
    bool m_isSelected = false;
};
