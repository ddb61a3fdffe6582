#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/screens/quotes/rows/QuoteRows.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QColor>

class OVRINQuotationLineViewzqv;

// One tile of the grid list style: the symbol code, the bid, the day's change in percent
// and a mini line of the day on a rounded card. With the price flash on, a bid that moved
// tints the card from the top and draws its border in the rise or fall colour for half a
// second. A tap opens the symbol's detail page; a long press opens the quick order for a
// sell. A closed market shows the badge and no change.
class OVRINSymbolListStyleGridViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINSymbolListStyleGridViewzqv(const QRect& frame, QWidget* parent = nullptr);

    // The flash tint of a rise or fall colour (the change row's table).
    static QColor ovrin_gradientColorWithColor(const QColor& color);

    // Keeps the symbol (none too: the row hides a tile without one) and draws it.
    void setSymbolModel(const OVRINSymbolModelPtr& model);
    OVRINSymbolModelPtr symbolModel() const { return m_symbolModel; }

    platform::View* riseGrandientView() const { return m_riseGrandientView; }
    platform::View* fallGrandientView() const { return m_fallGrandientView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* offsetLabel() const { return m_offsetLabel; }
    platform::Label* chgLabel() const { return m_chgLabel; }
    OVRINQuotationLineViewzqv* lineView() const { return m_lineView; }
    platform::ImageView* closedImageView() const { return m_closedImageView; }

private:
    void ovrin_setupViews();

    OVRINSymbolModelPtr m_symbolModel;
    quote_rows::MiniLineFeed m_lineFeed;
    platform::View* m_riseGrandientView = nullptr;
    platform::View* m_fallGrandientView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_offsetLabel = nullptr;
    platform::Label* m_chgLabel = nullptr;
    OVRINQuotationLineViewzqv* m_lineView = nullptr;
    platform::ImageView* m_closedImageView = nullptr;
};
