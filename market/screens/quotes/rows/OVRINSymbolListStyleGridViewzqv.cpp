/*
 * Draws one symbol as a card and reacts to touches on it. The constructor builds the two flash
 * washes, the labels, the closed badge and the mini line, and installs the tap and the long press;
 * after that each new model rewrites the same views. The bid label doubles as the memory of the
 * last drawn price: the new bid is compared with its text to decide on a flash, so the comparison
 * has to come before the text is replaced.
 */
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/screens/quotes/rows/QuoteRow.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

namespace grid_tile_metrics = quote_row_metrics::grid_row;

platform::Label* gridTileLabel(const QFont& font, const QColor& colour) {
    auto* label = new platform::Label;
    label->setFont(font);
    label->setTextColor(colour);
    return label;
}

} // namespace

OVRINSymbolListStyleGridViewzqv::OVRINSymbolListStyleGridViewzqv(const QRect& frame, QWidget* parent)
    : platform::View(parent) {
    // The frame has to be set before the views are built, because the flash gradients and the mini
    // line take their sizes from the tile's current size.
    setFrame(frame);
    ovrin_setupViews();
}

QColor OVRINSymbolListStyleGridViewzqv::ovrin_gradientColorWithColor(const QColor& color) {
    return quote_rows::flashTint(color);
}

void OVRINSymbolListStyleGridViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double k = quote_row_metrics::scale();
    setOvrin_background(this, theme.backgroundColor);
    setCornerRadius(grid_tile_metrics::kTileCorner);
    setBorder(theme.separatorHeight, theme.separatorColor);

    // Top to bottom, from the tint of the move to the background, with a border of its colour.
    const QRectF card(QPointF(0, 0), QSizeF(size()));
    // Both washes cover the whole card and differ just in the colour of the move. Each needs the
    // tile's corner and clipping of its own, or its square corners would show outside the rounded
    // card.
    auto makeFlash = [&](const QColor& moveColour) {
        platform::View* view =
            quote_rows::makeFlashView(card, 1, ovrin_gradientColorWithColor(moveColour), theme.backgroundColor);
        view->setCornerRadius(grid_tile_metrics::kTileCorner);
        view->setClipsToBounds(true);
        view->setBorder(theme.separatorHeight, moveColour);
        return view;
    };
    m_riseGrandientView = makeFlash(theme.increasePriceColor);
    m_fallGrandientView = makeFlash(theme.decreasePriceColor);
    m_titleLabel = gridTileLabel(platform::Fonts::system(grid_tile_metrics::kTitleFont, platform::FontWeight::Semibold), theme.titleColor);
    m_offsetLabel = gridTileLabel(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), grid_tile_metrics::kPriceFont),
                                  theme.lightTitleColor);
    m_chgLabel = gridTileLabel(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), grid_tile_metrics::kChangeFont),
                               theme.lightTitleColor);
    // The mini line keeps the title's left margin on both sides. On a tile 108 wide with a scaled
    // margin of 8 it is 108 - 16 = 92 wide; a fraction is cut off.
    m_lineView = new OVRINQuotationLineViewzqv(
        QRect(0, 0, int(width() - 2 * grid_tile_metrics::kTitleLeft * k), int(grid_tile_metrics::kLineHeight)));

    // The order of adding is the stacking order: the washes go in first so that the texts, the
    // badge and the mini line stay readable above a flash.
    for (QWidget* view : std::initializer_list<QWidget*>{m_riseGrandientView, m_fallGrandientView, m_titleLabel,
                                                        m_offsetLabel, m_chgLabel})
        ovrin_add(this, view);
    m_closedImageView = quote_rows::addClosedBadge(*this);
    ovrin_add(this, m_lineView);

    for (platform::View* flashView : {m_riseGrandientView, m_fallGrandientView})
        ovrin_makeLayouts(flashView, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });
    ovrin_makeLayouts(m_titleLabel, [k](platform::ConstraintMaker& make) {
        make.left().equalTo(grid_tile_metrics::kTitleLeft * k);
        make.top().equalTo(grid_tile_metrics::kTitleTop);
        make.height().equalTo(grid_tile_metrics::kTitleHeight);
    });
    // The price hangs from the title and the change from the price, so moving the title moves all
    // three. The mini line is placed from the bottom edge and does not follow them.
    ovrin_makeLayouts(m_offsetLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(grid_tile_metrics::kPriceGap);
        make.height().equalTo(grid_tile_metrics::kPriceHeight);
    });
    ovrin_makeLayouts(m_chgLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_offsetLabel).bottom).offset(grid_tile_metrics::kChangeGap);
        make.height().equalTo(grid_tile_metrics::kChangeHeight);
    });
    const QSize lineSize = m_lineView->size();
    ovrin_makeLayouts(m_lineView, [this, lineSize](platform::ConstraintMaker& make) {
        make.size().equalTo(lineSize);
        make.centerX().equalTo(this);
        make.bottom().equalTo(this).offset(-grid_tile_metrics::kLineBottom);
    });

    // The tap handler holds the tile through a QPointer, which turns null when the tile is
    // destroyed, so a late call does nothing. A tile whose symbol was cleared ignores the tap too.
    QPointer<OVRINSymbolListStyleGridViewzqv> self(this);
    ::addAction(this, [self] {
        if (self && self->m_symbolModel)
            OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(self->m_symbolModel.get());
    });
    quote_rows::installSellLongPress(this, this);
}

// A null model is stored before the early return, which turns off the tap, but the old texts stay
// on the labels. The caller therefore has to hide such a tile, as the grid row does.
void OVRINSymbolListStyleGridViewzqv::setSymbolModel(const OVRINSymbolModelPtr& model) {
    m_symbolModel = model;
    if (!model)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Compared with what the tile shows, so a tile that gets another symbol flashes too.
    const bool flash = OVRINQuotationSettingManagerzqv::shared().shining && m_offsetLabel->text() != model->bid;
    m_titleLabel->setText(model->symbolCode);
    m_offsetLabel->setText(model->bid);
    // While the market is closed the bid takes the neutral colour, whatever its last move was.
    m_offsetLabel->setTextColor(model->tradeOpen
                                    ? live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(model->bidRiseType, theme.lightTitleColor))
                                    : theme.lightTitleColor);
    // The colour is worked out from the very text that is shown, so the sign on the label and its
    // colour cannot disagree.
    const QString change = quote_rows::changeText(*model);
    m_chgLabel->setText(change);
    m_chgLabel->setTextColor(live_prices::colour(OVRINQuotationUtilzqv::currencyColor(change, theme.lightTitleColor)));
    // The change and the closed badge are opposites: one of them is visible at a time. The change
    // text is still written while hidden, so it is current whenever it appears.
    m_chgLabel->setHidden(!model->tradeOpen);
    m_closedImageView->setHidden(model->tradeOpen);
    m_lineFeed.feed(*m_lineView, model);
    // Started last, when the card already shows the new bid and colours under the wash.
    if (flash)
        quote_rows::flash(*m_riseGrandientView, *m_fallGrandientView, model->bidRiseType);
}
