#pragma once

#include "funding/deposit/QZRQuickDepositInputGridSuperViewProtocol.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"
#include "trade/input/OVRINNumberKeyBoardzqv.h"

#include <QPointer>
#include <concepts>
#include <optional>

namespace platform {
class Label;
}
class OVRINActionDisabledTextFieldzqv;

// The activity page's input of an amount of its own, on the app's number keyboard: a dark
// prompt until touched, the field while edited, and the committed amount with a one-line
// preview of what it earns. It checks the value against the pay method's limits (a missing
// limit counts as 0; the comparison is exact), colours the field by the result, and
// reports to its host: the committed amount on every passing check (the typed amount only
// once editing ends), none when editing begins, an error for a value out of bounds.
class OVRINQuickDepositInputGridCellNewzqv : public platform::View,
                                             public platform::TextFieldDelegate,
                                             public QZRNumberKeyBoardDelegate {
    Q_OBJECT
public:
    OVRINQuickDepositInputGridCellNewzqv();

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
    void setMax2(const QString& furtherMaximum) { m_max2 = furtherMaximum; }

    QString text() const;
    void setText(const QString& text);
    QString amount() const { return m_amount; }
    void setAmount(const QString& amount);
    void setCashBack(const QString& cashBack) { m_cashBack = cashBack; }
    bool isSelected() const { return m_isSelected; }
    void unselect();
    void judge();
    void handleBonus(const QString& preview);
    void ovrin_handlePlaceholder(const QString& placeholder);

    OVRINActionDisabledTextFieldzqv* inputView() const { return m_inputView; }
    platform::View* customizeButtonView() const { return m_customizeButtonView; }
    platform::View* depositView() const { return m_depositView; }
    platform::Label* amountL() const { return m_amountL; }

    bool shouldBeginEditing(platform::TextField& field) override;
    void didEndEditing(platform::TextField& field) override;
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    bool numberKeyBoard(OVRINNumberKeyBoardzqv& keyBoard, const platform::TextChange& change) override;
    void ovrin_fieldValueChanged();

protected:
    void layoutSubviews() override;

private:
    void setupViews();
    bool passes(const QString& value) const;
    void report(const QString& money, const std::optional<QString>& bonus = std::nullopt);
    void reportError();
    void showCommitted();
    void writePlaceholder();

    QPointer<QObject> m_hostObject;
    QZRQuickDepositInputGridSuperViewProtocol* m_host = nullptr;
    QString m_minDeposit;
    QString m_maxDeposit;
    std::optional<QString> m_max2;
    QString m_amount;
    QString m_cashBack;
    bool m_isSelected = false;
    OVRINActionDisabledTextFieldzqv* m_inputView = nullptr;
    platform::View* m_customizeButtonView = nullptr;
    platform::Label* m_customizeButtonTextLabel = nullptr;
    platform::View* m_depositView = nullptr;
    platform::Label* m_amountL = nullptr;
};
