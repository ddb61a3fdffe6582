#pragma once

// The price row of the stop editors: a grey panel with the headline (symbol and lots),
// the side tag, and two price blocks side by side. For a position they show the open and
// the current price; for a pending order (the pending edit sheet) the pending and the
// current price. The current price is coloured by its distance from the left price.

#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

class OVRINLabelzqv;
class OVRINTitleValueNewViewzqv;
namespace platform {
class Label;
class View;
} // namespace platform

class OVRINPositionSettingPriceCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINPositionSettingPriceCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    OVRINTradePositionModelPtr model() const { return m_model; }
    // Fills the row from the position; none changes nothing.
    void setModel(const OVRINTradePositionModelPtr& model);
    OVRINTradePendingModelPtr pendingModel() const { return m_pendingModel; }
    // Fills the row from the pending order; none changes nothing.
    void setPendingModel(const OVRINTradePendingModelPtr& pendingModel);

    platform::Label* titleLabel() const { return m_titleLabel; }
    OVRINLabelzqv* typeLabel() const { return m_typeLabel; }
    OVRINTitleValueNewViewzqv* openPriceView() const { return m_openPriceView; }
    OVRINTitleValueNewViewzqv* currentPriceView() const { return m_currentPriceView; }
    platform::View* bgView() const { return m_bgView; }

protected:
    void ovrin_onInitViews() override;

private:
    void fill(const QString& symbol, const QString& volume, const QString& direction, const QString& leftPrice,
              const QString& currentPrice);

    OVRINTradePositionModelPtr m_model;
    OVRINTradePendingModelPtr m_pendingModel;
    platform::Label* m_titleLabel = nullptr;
    OVRINLabelzqv* m_typeLabel = nullptr;
    OVRINTitleValueNewViewzqv* m_openPriceView = nullptr;
    OVRINTitleValueNewViewzqv* m_currentPriceView = nullptr;
    platform::View* m_bgView = nullptr;
};
