#pragma once

#include "market/core/aitracking/OVRINTrackingListModelzqv.h"
#include "market/screens/quotes/tracking/TrackingMetrics.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

class OVRINQuotationLineViewzqv;

// A row of the top risers and fallers: the symbol over its bid and ask, a mini line of the
// item's points under the header's centre column and the change in percent in the colour
// of the item's direction. The bid and ask follow the ticks of the row's symbol; the
// change and the line stay as the server sent them. A long press opens the quick order,
// buying a riser and selling a faller.
class OVRINTrackingRiseFallListCellzqv : public OVRINBaseTableViewCellzqv, public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINTrackingRiseFallListCellzqv() override;

    static constexpr double rowHeight() { return tracking_metrics::rise_fall_row::kHeight; }

    // None leaves the row as it is.
    void setModel(const OVRINTrackingListModelPtr& model);
    const OVRINTrackingListModelPtr& model() const { return m_model; }

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    platform::Label* symbolLabel() const { return m_symbolLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }
    platform::Label* chgLabel() const { return m_chgLabel; }
    OVRINQuotationLineViewzqv* lineView() const { return m_lineView; }

protected:
    void ovrin_onInitViews() override;
    // The right column.
    virtual void ovrin_handleChg(const OVRINTrackingListModelzqv& model);
    // Hides the mini line: the column is the right column's alone.
    void dropLine();

    static QString priceLine(const QString& bid, const QString& ask);

    OVRINTrackingListModelPtr m_model;
    platform::Label* m_symbolLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
    platform::Label* m_chgLabel = nullptr;
    OVRINQuotationLineViewzqv* m_lineView = nullptr;
};

// The top volumes: the right column is the traded volume as sent, in the accent colour.
class OVRINTrackingTradeVolumeListCellzqv : public OVRINTrackingRiseFallListCellzqv {
    Q_OBJECT
public:
    using OVRINTrackingRiseFallListCellzqv::OVRINTrackingRiseFallListCellzqv;

protected:
    void ovrin_onInitViews() override;
    void ovrin_handleChg(const OVRINTrackingListModelzqv& model) override;
};

// Symbols that rose or fell several days in a row: the change on the upper line over a tag
// with the number of days and an arrow, all in the direction's colour.
class OVRINTrackingContinueListCellzqv : public OVRINTrackingRiseFallListCellzqv {
    Q_OBJECT
public:
    using OVRINTrackingRiseFallListCellzqv::OVRINTrackingRiseFallListCellzqv;

    OVRINLabelzqv* daysLabel() const { return m_daysLabel; }
    platform::ImageView* arrowImageView() const { return m_arrowImageView; }

protected:
    void ovrin_onInitViews() override;
    void ovrin_handleChg(const OVRINTrackingListModelzqv& model) override;

private:
    OVRINLabelzqv* m_daysLabel = nullptr;
    platform::ImageView* m_arrowImageView = nullptr;
};

// A symbol whose price passed a recent high or low: the symbol over the event's time, the
// bid at the right. It follows no ticks.
class OVRINTrackingRecentListCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return tracking_metrics::recent_row::kHeight; }

    void setModel(const OVRINTrackingListModelPtr& model);
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINTrackingListModelPtr m_model;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
};
