#pragma once

#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"
#include "funding/core/withdraw/OVRINRechargeHistoryModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

// One row of the funding records: a deposit or a withdrawal with its name line, amount,
// cash bonus, number, time and status. A withdrawal that can still be undone shows the
// undo button, whose tap goes to `undoBlock`.
class OVRINRechargeHistoryTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void setRechargeHistoryModel(const OVRINRechargeHistoryModelzqv& model);
    void setDrawModel(const OVRINDrawRecordModelzqv& model);
    std::function<void()> undoBlock;

    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* amountLabel() const { return m_values.value(0); }
    platform::Label* cashBonusLabel() const { return m_values.value(1); }
    platform::Label* orderNumberLabel() const { return m_values.value(2); }
    platform::Label* timeLabel() const { return m_values.value(3); }
    platform::Label* statusLabel() const { return m_statusLabel; }
    platform::Button* undoButton() const { return m_undo; }

protected:
    void ovrin_onInitViews() override;

private:
    void fill(const QString& name, const QString& amount, const QString& bonus, const QString& number, double time,
              const QString& statusText, const QString& status, bool bonusTaken);

    platform::Label* m_nameLabel = nullptr;
    QList<platform::Label*> m_values;
    platform::Label* m_statusLabel = nullptr;
    platform::Button* m_undo = nullptr;
};
