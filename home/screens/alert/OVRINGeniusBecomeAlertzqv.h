#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

// The congratulation shown once when the user has entered the weekly or monthly genius
// ranking: the period, the rank and the limit in lots, and a ticked box that publishes the
// user's orders and trading data. Its button writes the box into the two switches and
// closes the pop-up; a tap outside closes it without writing anything.
class OVRINGeniusBecomeAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    // Week for type 0, month for any other type. Not shown yet.
    static OVRINGeniusBecomeAlertzqv* viewWithType(quint64 type, const QString& time, const QString& rank,
                                                   const QString& limitLots, std::function<void()> dismissBlock);

    double widthAdaptePercent() const override;

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* tipsLabel() const { return m_tipsLabel; }
    platform::Button* checkButton() const { return m_checkButton; }
    platform::Button* confirmButton() const { return m_confirmButton; }

private:
    OVRINGeniusBecomeAlertzqv() = default;
    void ovrin_setupViews();

    quint64 m_type = 0;
    QString m_time;
    QString m_rank;
    QString m_limitLots;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_tipsLabel = nullptr;
    platform::Button* m_checkButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
