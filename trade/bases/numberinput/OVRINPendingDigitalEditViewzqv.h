#pragma once

// The pending-price stepper: a title, the price between minus and plus, and a line
// naming the allowed range. Its legal values lie outside a band around the latest
// price: at or below latestPrice - rangeLevel, or at or above latestPrice + rangeLevel.
// A step from an empty field or from inside the band jumps to the band's edge; a step
// from a legal price moves by one step, with no further bound.

#include "trade/bases/numberinput/NumberStepperView.h"

namespace platform {
class Label;
}

class OVRINPendingDigitalEditViewzqv : public NumberStepperView {
    Q_OBJECT
public:
    explicit OVRINPendingDigitalEditViewzqv(QWidget* parent = nullptr);

    QString latestPrice() const { return m_latestPrice; }
    QString rangeLevel() const { return m_rangeLevel; }
    // Each stores the value and moves the band at once.
    void setLatestPrice(const QString& price);
    void setRangeLevel(const QString& level);
    // The market price the band is centred on, the step, the band's half-width and the
    // decimal places; then the band is moved.
    void updateLatest(const QString& latest, const QString& step, const QString& rangeLevel, qint64 decimalPlaces);

    // At or beyond an edge of the band (the edges are legal).
    bool ovrin_checkIsInLegalRange(const QString& text) const;
    // On the step's grid and outside the band.
    bool isLegalValue() const override;

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* infoLabel() const { return m_infoLabel; }

    QSize intrinsicContentSize() const override;

protected:
    void stepUp() override;
    void stepDown() override;
    void ovrin_textFieldDidTextValueChanged() override;
    void layoutSubviews() override;

private:
    void ovrin_recalcuteMinAndMax();
    void stepFromBand(bool up);

    QString m_latestPrice;
    QString m_rangeLevel;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_infoLabel = nullptr;
};
