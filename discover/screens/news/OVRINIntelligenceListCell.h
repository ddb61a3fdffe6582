#pragma once

#include "home/core/service/OVRINHotTradeSymbolModel.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

class OVRINBidAskChooseProgressViewzqv;
class OVRINQuotationLineViewzqv;
namespace platform {
class ImageView;
class Label;
class StarRatingView;
}

// One hot-traded symbol: its code, its heat as up to three flames, the latest bid, the
// day's change in percent coloured by its sign, the day's price line and the split between
// sellers and buyers.
class OVRINIntelligenceListCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 110; }

    // Fills the row; the list calls it again on a live tick.
    void setSymbolModel(const OVRINHotTradeSymbolModelPtr& model);
    const OVRINHotTradeSymbolModelPtr& symbolModel() const { return m_symbolModel; }
    // The day's change as shown ("0.00%" without a previous close).
    static QString changeText(const OVRINSymbolModelzqv& symbol);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }
    platform::Label* volatilityLabel() const { return m_volatilityLabel; }
    platform::StarRatingView* ratingView() const { return m_ratingView; }
    OVRINQuotationLineViewzqv* lineView() const { return m_lineView; }
    OVRINBidAskChooseProgressViewzqv* progressView() const { return m_progressView; }

protected:
    void ovrin_onInitViews() override;

    platform::Label* m_titleLabel = nullptr;

private:
    platform::Label* m_priceLabel = nullptr;
    platform::Label* m_volatilityLabel = nullptr;
    platform::StarRatingView* m_ratingView = nullptr;
    OVRINQuotationLineViewzqv* m_lineView = nullptr;
    OVRINBidAskChooseProgressViewzqv* m_progressView = nullptr;
    OVRINHotTradeSymbolModelPtr m_symbolModel;
};

// The same row for the three hottest symbols, with a rank badge before the code.
class OVRINIntelligenceListRankCell : public OVRINIntelligenceListCell {
    Q_OBJECT
public:
    using OVRINIntelligenceListCell::OVRINIntelligenceListCell;

    void setRank(qint64 rank);
    qint64 rank() const { return m_rank; }
    platform::ImageView* rankImageView() const { return m_rankImageView; }
    QString rankImageName() const;

protected:
    void ovrin_onInitViews() override;

private:
    qint64 m_rank = 0;
    platform::ImageView* m_rankImageView = nullptr;
};
