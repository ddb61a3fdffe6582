#pragma once

// The lots row of the order forms: the title, the lots stepper, four quick-pick buttons
// and a deposit shortcut that shows while the order needs more margin than is free. The
// row keeps no order data: the form configures it through updateLots and stores what the
// row reports through onLotChangedBlock.
//
// A first tap on a quick pick sets the lots to it; each further tap on the same (still
// chosen) pick adds it once more, up to the stepper's maximum; another pick starts again
// from its own value.

#include "trade/bases/numberinput/OVRINDigitalRightStyleEditView.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QPointer>
#include <QStringList>
#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINQuotationLotTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    // Whether the deposit shortcut shows: Unchanged leaves it as it is.
    enum class DepositState { Unchanged = 0, Shown = 1, Hidden = 2 };

    explicit OVRINQuotationLotTableViewCellzqv(Style style = Style::Default,
                                               const QString& reuseIdentifier = QString());

    // The stepper's default value, step, places and bounds; the lots shown (without a
    // callback); the quick picks; the deposit shortcut.
    void updateLots(const QString& lots, const QString& step, qint64 decimalPlace, const QString& minValue,
                    const QString& maxValue, const QStringList& options, DepositState showDeposit);
    // Titles the four picks from the first four options ("+" before the chosen one's).
    void setOptionsArray(const QStringList& options);
    QStringList optionsArray() const { return m_options; }
    // Also the stepper's default value.
    void setLots(const QString& lots);
    QString lots() const { return m_lots; }

    // Called with the new lots.
    std::function<void(const QString& lots)> onLotChangedBlock;

    // The sheet holding the row, if it is in one: the deposit shortcut closes it first.
    OVRINBaseAlertSheetViewzqv* alertSheetView() const { return m_alertSheetView; }
    void setAlertSheetView(OVRINBaseAlertSheetViewzqv* sheet) { m_alertSheetView = sheet; }

    OVRINDigitalRightStyleEditView* digigtalView() const { return m_digigtalView; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Button* depositButton() const { return m_depositButton; }
    QList<platform::Button*> valuesBtnArray() const { return m_valuesBtnArray; }
    bool isDepositShown() const;
    // What the title says in place of itself while the lots shown cannot be used (off the
    // step, or outside the symbol's range): the range; empty while they can.
    QString rangeRefusal() const;

    // A tap on a quick pick.
    void ovrin_onValueButtonAction(platform::Button* sender);
    // A tap on the deposit shortcut.
    void ovrin_onDepositAction();

protected:
    void ovrin_onInitViews() override;

private:
    // The title, or the range in the error colour while the lots cannot be used.
    void showRange();

    OVRINDigitalRightStyleEditView* m_digigtalView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Button* m_depositButton = nullptr;
    QList<platform::Button*> m_valuesBtnArray;
    QStringList m_options;
    QString m_lots;
    QPointer<OVRINBaseAlertSheetViewzqv> m_alertSheetView;
};
