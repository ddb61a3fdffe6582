#pragma once

// The price range block under the symbol page's chart: the current price against the
// previous close and, for the last 5 and 60 minutes and today, a bar from the period's
// lowest to its highest price with a marker where the current price lies. Every tick of
// the symbol moves the current price of each row, stretching a range it leaves.

#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <memory>

class OVRINLabelzqv;

class OVRINQuotationDetailPriceRangeItemViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationDetailPriceRangeItemViewzqv(const QString& title, const QImage& locationImage, const QColor& indicatorColor);

    void setModel(const OVRINSymbolPriceRiseFallModelzqv& model);

    platform::Label* minLabel() const { return m_minLabel; }
    platform::Label* maxLabel() const { return m_maxLabel; }
    platform::ImageView* indicatorImageView() const { return m_indicatorImageView; }
    // The bar's ends, in the row's coordinates.
    int barLeft() const;
    int barRight() const;

private:
    platform::View* m_indicatorView = nullptr;
    platform::ImageView* m_indicatorImageView = nullptr;
    OVRINLabelzqv* m_titleLabel = nullptr;
    platform::Label* m_minLabel = nullptr;
    platform::Label* m_maxLabel = nullptr;
};

class OVRINQuotationDetailPriceRangeViewzqv : public platform::View, public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    OVRINQuotationDetailPriceRangeViewzqv();
    ~OVRINQuotationDetailPriceRangeViewzqv() override;
    static int viewHeight() { return 270; }

    void setModel(const std::shared_ptr<OVRINSymbolDetailNewModelzqv>& model);
    const QList<OVRINSymbolPriceRiseFallModelzqv>& ranges() const { return m_ranges; }
    platform::Label* currentPriceLabel() const { return m_currentPriceLabel; }
    OVRINQuotationDetailPriceRangeItemViewzqv* row(int index) const { return m_rows[index]; }

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

private:
    void ovrin_setupViews();
    void showRanges();

    std::shared_ptr<OVRINSymbolDetailNewModelzqv> m_model;
    // The bundle's ranges, stretched in place by the ticks.
    QList<OVRINSymbolPriceRiseFallModelzqv> m_ranges;
    platform::Label* m_currentPriceLabel = nullptr;
    OVRINQuotationDetailPriceRangeItemViewzqv* m_rows[3] = {};
};
