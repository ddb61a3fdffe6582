#pragma once

#include "funding/bases/offlineorder/TransferProofCell.h"

#include <functional>

// The optional part of a bank-transfer proof in one card: the transfer time (picked from
// 1 December 2020 up to now), a remark of any length and the voucher area.
class OVRINRemitUserSubmitOptionalCellzqv : public TransferProofCell {
    Q_OBJECT
public:
    using TransferProofCell::TransferProofCell;

    // The picked time's text.
    std::function<void(const QString&)> onTimeValueChangeBlock;
    // The remark after every edit.
    std::function<void(const QString&)> onRemarkValueChagneBlock;

    QString time() const;
    QString remak() const;
    // Fills the time field, only with a text.
    void setTime(const QString& time);
    void setRemak(const QString& remark);

    OVRINTextFieldAnimationViewzqv* timeView() const { return timeField(); }
    OVRINTextFieldAnimationViewzqv* remarkView() const { return m_remarkView; }

protected:
    void ovrin_onInitViews() override;
    QDateTime earliestTime() const override;
    std::optional<QDateTime> latestTime() const override { return QDateTime::currentDateTime(); }
    void ovrin_pickedTime(const QString& text) override;
    void ovrin_onValueUpdate() override;

private:
    OVRINTextFieldAnimationViewzqv* m_remarkView = nullptr;
};
