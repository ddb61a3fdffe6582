#pragma once

// The 44-point bar across the top of the landscape chart: the symbol code (with the switch
// icon) over its description, the bid over its change and percent against the previous
// close, three columns of day figures and prices (open / previous close, high / low,
// bid / ask) and the close button.

#include "market/core/model/OVRINSymbolDetailModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <optional>

// Where the landscape chart's content starts: clear of the notch, at least 20 in.
int horizonLeftInset();

// One title and value cell of the header; the titles of a column line up their colons.
class OVRINNewHorizonDetailHeaderAlignLabelViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINNewHorizonDetailHeaderAlignLabelViewzqv(const QString& title, int titleWidth, QWidget* parent);
    void setPrice(const QString& price) { m_priceL->setText(price); }
    void setTextColor(const QColor& color) { m_priceL->setTextColor(color); }
    platform::Label* priceL() const { return m_priceL; }

private:
    platform::Label* m_titleL = nullptr;
    platform::Label* m_priceL = nullptr;
};

class OVRINNewHorizonDetailHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINNewHorizonDetailHeaderViewzqv(bool canChange = true);

    std::function<void()> changeBlock;
    std::function<void()> closeBlock;

    void ovrin_updateSymbolModel(const OVRINSymbolModelPtr& symbol, qint64 priceScale);
    void ovrin_updateSymbolDetail(const OVRINSymbolDetailModelzqv* detail);

    bool canChange() const { return m_canChange; }
    platform::Label* titleL() const { return m_titleL; }
    platform::Label* descL() const { return m_descL; }
    platform::Label* currentPriceL() const { return m_currentPriceL; }
    platform::Label* offsetL() const { return m_offsetL; }
    platform::Button* closeB() const { return m_closeB; }
    // open, close, high, low, bid, ask.
    OVRINNewHorizonDetailHeaderAlignLabelViewzqv* cell(int index) const { return m_cells[index]; }

private:
    void ovrin_setupViews();
    void placeSymbolArea();

    bool m_canChange = true;
    OVRINSymbolModelPtr m_symbolModel;
    std::optional<OVRINSymbolDetailModelzqv> m_symbolDetail;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_descL = nullptr;
    platform::ImageView* m_changeImageView = nullptr;
    platform::Label* m_currentPriceL = nullptr;
    platform::Label* m_offsetL = nullptr;
    platform::Button* m_closeB = nullptr;
    OVRINNewHorizonDetailHeaderAlignLabelViewzqv* m_cells[6] = {};
};
