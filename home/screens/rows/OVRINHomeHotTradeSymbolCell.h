#pragma once

#include "home/core/service/OVRINHotTradeSymbolModel.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class Label;
class StarRatingView;
}
class OVRINQuotationLineViewzqv;

// One hot symbol: code, heat as up to three flames, description, the mini price line, the
// live bid and the change since the previous close. It follows the market socket's ticks
// of its own symbol, which it applies to the shared symbol record.
class OVRINHomeHotTradeSymbolCell : public OVRINBaseTableViewCellzqv, public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    OVRINHomeHotTradeSymbolCell(Style style = Style::Default, const QString& reuseIdentifier = QString());
    ~OVRINHomeHotTradeSymbolCell() override;

    static constexpr double rowHeight() { return 64; }
    void setModel(const OVRINHotTradeSymbolModelPtr& model);
    const OVRINHotTradeSymbolModelPtr& model() const { return m_model; }
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    platform::Label* volatilityLabel() const { return m_volatilityLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }
    platform::StarRatingView* ratingView() const { return m_ratingView; }
    OVRINQuotationLineViewzqv* lineView() const { return m_lineView; }

protected:
    void ovrin_onInitViews() override;

private:
    void showModel();

    OVRINHotTradeSymbolModelPtr m_model;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    platform::Label* m_volatilityLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
    platform::StarRatingView* m_ratingView = nullptr;
    OVRINQuotationLineViewzqv* m_lineView = nullptr;
};
