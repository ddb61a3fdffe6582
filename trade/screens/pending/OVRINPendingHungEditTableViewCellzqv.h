#pragma once

// The pending-price row of the pending edit sheet: a title, the price stepper and a
// caption naming the price's allowed range around the latest price ("Price<=1.199" for a
// buy-limit or sell-stop order, whose price lies below the market, "Price>=1.201" for the
// others).

#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

class OVRINDigitalEditViewzqv;
namespace platform {
class Label;
}

class OVRINPendingHungEditTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINPendingHungEditTableViewCellzqv(Style style = Style::Default,
                                                  const QString& reuseIdentifier = QString());

    // Whether an order of the type lies below the market ("BUY_LIMIT", "SELL_STOP").
    static bool isBelowMarket(const QString& type);

    // The range from the latest price, the type and the least distance (exact, no
    // rounding); the stepper shows `defaultValue` and starts from the range's edge.
    void updateLatest(const QString& latest, const QString& type, const QString& defaultValue, const QString& step,
                      const QString& rangeLevel, qint64 decimalPlace);

    platform::Label* nameLabel() const { return m_nameLabel; }
    OVRINDigitalEditViewzqv* limitView() const { return m_limitView; }
    platform::Label* infoLabel() const { return m_infoLabel; }
    // Every price the stepper reports.
    std::function<void(const QString& price)> onValueChangeBlock;

protected:
    void ovrin_onInitViews() override;

private:
    // The range line in the error colour while the price shown cannot be used.
    void showRange();

    platform::Label* m_nameLabel = nullptr;
    OVRINDigitalEditViewzqv* m_limitView = nullptr;
    platform::Label* m_infoLabel = nullptr;
};
