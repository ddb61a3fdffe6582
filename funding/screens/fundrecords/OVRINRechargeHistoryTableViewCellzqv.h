#pragma once

#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"
#include "funding/core/withdraw/OVRINRechargeHistoryModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class Label;
class View;
} // namespace platform

// One row of the funding records: a deposit or a withdrawal with its name line, amount,
// cash bonus, the cashback a deposit was paid (only when it was paid one), number, time and
// status. The status is coloured by its code, never by the
// user's rise and fall colours: a deposit's done in green, ended in red, otherwise grey (an
// approved, refunded, processing or unknown deposit shows no status text); a withdrawal's
// ended (timed out, failed, cancelled, refunded) in red, otherwise green. Each setter
// writes every view, so a reused row keeps nothing of its last record.
class OVRINRechargeHistoryTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void setRechargeHistoryModel(const OVRINRechargeHistoryModelzqv& model);
    void setDrawModel(const OVRINDrawRecordModelzqv& model);

    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* amountLabel() const { return m_values.value(kAmountRow); }
    platform::Label* cashBonusLabel() const { return m_values.value(kCashBonusRow); }
    platform::Label* cashbackTitleLabel() const { return m_titles.value(kCashbackRow); }
    platform::Label* cashbackLabel() const { return m_values.value(kCashbackRow); }
    platform::Label* orderNumberLabel() const { return m_values.value(kNumberRow); }
    platform::Label* timeLabel() const { return m_values.value(kTimeRow); }
    platform::Label* statusLabel() const { return m_statusLabel; }
    // The line above the status, for rows that re-place the status.
    platform::View* seperator() const { return m_seperator; }

protected:
    void ovrin_onInitViews() override;

private:
    enum Row { kAmountRow, kCashBonusRow, kCashbackRow, kNumberRow, kTimeRow };

    // The title of a row under the view above it.
    void placeTitle(int index, QWidget* above);
    void fill(const QString& name, const QString& amount, const QString& bonus, const QString& cashback,
              const QString& number, double time, const QString& statusText, const QString& status, bool withdrawal);

    platform::Label* m_nameLabel = nullptr;
    QList<platform::Label*> m_titles;
    QList<platform::Label*> m_values;
    platform::Label* m_statusLabel = nullptr;
    platform::View* m_seperator = nullptr;
};
