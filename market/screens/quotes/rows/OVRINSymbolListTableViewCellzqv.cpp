/*
 * Draws the default quote row and keeps it in step with the quote settings. A new model and a
 * settings notification both end in draw, which rewrites the texts, prices and mini line and then
 * lets applyVisibility decide what is shown; a row without a symbol gets placeholders from
 * ovrin_reload instead. The settings are read afresh on each draw, not kept in the row. Taps on
 * the ask and the bid box are passed to onSideTapBlock as a buy or a sell.
 */
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QDateTime>

namespace {

namespace default_row_metrics = quote_row_metrics::default_row;

const OVRINThemeManagerzqv& defaultRowTheme() { return OVRINThemeManagerzqv::sharedManager(); }

OVRINLabelzqv* defaultRowLabel(const QMarginsF& insets, const QString& text, const QColor& color, const QFont& font) {
    auto* label = OVRINLabelzqv::labelWithInset(insets, text, color, font, Qt::AlignCenter);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.5);
    return label;
}

// Joins the prefix and the price, with the no-value mark for an empty price: "H:" and "1.2050"
// give "H:1.2050".
QString priceExtremeText(const char* prefix, const QString& value) {
    return QStringLiteral("%1%2").arg(QLatin1String(prefix), value.isEmpty() ? quote_rows::kNoValue : value);
}

} // namespace

// The observer added during setup captures this row, so it has to be removed here, or a later
// settings change would call into a destroyed object.
OVRINSymbolListTableViewCellzqv::~OVRINSymbolListTableViewCellzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Built once, on first use, and shared by all rows. C++ makes the initialisation of a local static
// thread-safe, and the const reference keeps callers from changing the format for everyone.
const OVRINDateFormatterzqv& OVRINSymbolListTableViewCellzqv::formatter() {
    static const OVRINDateFormatterzqv shared = [] {
        OVRINDateFormatterzqv formatter;
        formatter.setDateFormat(QStringLiteral("HH:mm:ss"));
        return formatter;
    }();
    return shared;
}

// Zero or a negative time counts as no tick and gives an empty text rather than a time in 1970.
// The value is in milliseconds: 3723000 is 01:02:03 UTC after the epoch, printed in whatever zone
// the formatter uses. The cast drops a fraction of a millisecond.
QString OVRINSymbolListTableViewCellzqv::updateTimeText(double milliseconds) {
    if (milliseconds <= 0)
        return QString();
    return formatter().format(QDateTime::fromMSecsSinceEpoch(qint64(milliseconds)));
}

void OVRINSymbolListTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = defaultRowTheme();
    // A settings change redraws the row at once, without waiting for the next tick.
    platform::NotificationCenter::defaultCenter().addObserver(this, kQuotationSettingChangedNotification,
                                                              [this](const platform::Notification&) { ovrin_reload(); });
    quote_rows::installSellLongPress(contentView(), this);
    m_container = quote_rows::addRowContainer(*this, rowHeight());

    m_nameLabel = new platform::Label;
    m_nameLabel->setFont(platform::Fonts::system(default_row_metrics::kNameFont, platform::FontWeight::Semibold));
    m_nameLabel->setTextColor(theme.titleColor);
    m_descLabel = new platform::Label;
    m_descLabel->setFont(platform::Fonts::system(default_row_metrics::kDescFont));
    m_descLabel->setTextColor(theme.subTitleColor);
    const QFont boxFont = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), default_row_metrics::kBoxFont);
    const QMarginsF boxInsets(default_row_metrics::kBoxInset, 0, default_row_metrics::kBoxInset, 0);
    m_askLabel = defaultRowLabel(boxInsets, quote_rows::kNoValue, theme.subTitleColor, boxFont);
    m_bidLabel = defaultRowLabel(boxInsets, quote_rows::kNoValue, theme.subTitleColor, boxFont);
    for (OVRINLabelzqv* box : {m_askLabel, m_bidLabel})
        setCorner(box, default_row_metrics::kBoxCorner);
    m_spreadL = defaultRowLabel(QMarginsF(default_row_metrics::kSpreadInsetH, default_row_metrics::kSpreadInsetV, default_row_metrics::kSpreadInsetH,
                                          default_row_metrics::kSpreadInsetV),
                                QStringLiteral("-"), OVRINThemeManagerzqv::sharedManager().market.spreadText,
                                platform::Fonts::system(default_row_metrics::kSpreadFont, platform::FontWeight::Medium));
    setOvrin_background(m_spreadL, OVRINThemeManagerzqv::sharedManager().market.spreadBackground);
    setCorner(m_spreadL, default_row_metrics::kSpreadCorner);
    const QFont extremeFont = platform::Fonts::system(default_row_metrics::kExtremeFont);
    m_maxPriceL = defaultRowLabel({}, priceExtremeText("H:", QStringLiteral("0.00")), theme.subTitleColor, extremeFont);
    m_minPriceL = defaultRowLabel({}, priceExtremeText("L:", QStringLiteral("0.00")), theme.subTitleColor, extremeFont);
    // Made without a frame, unlike the mini lines of the other styles; the size it starts with is
    // read further down and fixed by its constraints.
    m_lineView = new OVRINQuotationLineViewzqv;
    m_riseFallL = new platform::Label;
    m_riseFallL->setFont(platform::Fonts::system(default_row_metrics::kChangeFont, platform::FontWeight::Medium));
    m_riseFallL->setTextColor(theme.subTitleColor);
    m_riseFallL->setTextAlignment(Qt::AlignCenter);
    m_riseFallL->setAdjustsFontSizeToFitWidth(true);
    m_riseFallL->setMinimumScaleFactor(0.5);

    ovrin_add(m_container, m_nameLabel);
    ovrin_add(m_container, m_descLabel);
    m_closedImageView = quote_rows::addClosedBadge(*m_container);
    for (QWidget* view : std::initializer_list<QWidget*>{m_askLabel, m_bidLabel, m_spreadL, m_maxPriceL, m_minPriceL,
                                                        m_lineView, m_riseFallL})
        ovrin_add(m_container, view);

    ovrin_makeLayouts(m_nameLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(default_row_metrics::kInset);
        make.top().equalTo(default_row_metrics::kNameTop);
        make.width().equalTo(default_row_metrics::kNameWidth);
        make.height().equalTo(default_row_metrics::kNameHeight);
    });
    ovrin_makeLayouts(m_descLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_nameLabel);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(default_row_metrics::kDescGap);
        make.width().equalTo(default_row_metrics::kNameWidth);
        make.height().equalTo(default_row_metrics::kDescHeight);
    });
    ovrin_makeLayouts(m_askLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-default_row_metrics::kInset);
        make.top().equalTo(default_row_metrics::kBoxTop);
        make.width().equalTo(default_row_metrics::kBoxWidth);
        make.height().equalTo(default_row_metrics::kBoxHeight);
    });
    ovrin_makeLayouts(m_bidLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_askLabel).left).offset(-default_row_metrics::kBoxGap);
        make.top().width().height().equalTo(m_askLabel);
    });
    // The spread has no width constraint. It is centred in the gap between the boxes with a
    // priority below required, while the minimum distance from the bid box is a full constraint
    // and wins. With a gap of 40, a minimum of 2 and a spread 50 wide, centring would start it 5
    // inside the bid box, so it moves 7 to the right and covers part of the ask box instead.
    ovrin_makeLayouts(m_spreadL, [this](platform::ConstraintMaker& make) {
        make.height().equalTo(default_row_metrics::kSpreadHeight);
        make.centerX().equalTo(platform::anchors(m_bidLabel).right).offset(default_row_metrics::kBoxGap / 2).priorityHigh();
        make.left().greaterThanOrEqualTo(platform::anchors(m_bidLabel).right).offset(default_row_metrics::kSpreadMinGap);
        make.centerY().equalTo(m_askLabel);
    });
    // The high sits under the bid box and the low under the ask box, each as wide as its box, so a
    // long price shrinks instead of running into its neighbour.
    ovrin_makeLayouts(m_maxPriceL, [this](platform::ConstraintMaker& make) {
        make.width().centerX().equalTo(m_bidLabel);
        make.top().equalTo(platform::anchors(m_bidLabel).bottom).offset(default_row_metrics::kExtremeGap);
    });
    ovrin_makeLayouts(m_minPriceL, [this](platform::ConstraintMaker& make) {
        make.width().centerX().equalTo(m_askLabel);
        make.top().equalTo(platform::anchors(m_askLabel).bottom).offset(default_row_metrics::kExtremeGap);
    });
    // Half the free space between the name column and the boxes, measured from the right edge of
    // the name. With a side of 375, a name column ending at 115 and boxes taking 160, the centre
    // lies (375 - 115 - 160) / 2 = 50 past the name. It is the true middle as long as
    // kNameColumnEnd equals the inset plus the name width, so change these together.
    const double lineCentre = (qj_shorterSide() - default_row_metrics::kNameColumnEnd - default_row_metrics::kBoxesWidth) / 2;
    const QSize lineSize = m_lineView->size();
    ovrin_makeLayouts(m_lineView, [this, lineCentre, lineSize](platform::ConstraintMaker& make) {
        make.size().equalTo(lineSize);
        make.centerY().equalTo(m_container).offset(-default_row_metrics::kLineLift);
        make.centerX().equalTo(platform::anchors(m_nameLabel).right).offset(lineCentre);
    });
    // The change shares the mini line's place, which works because applyVisibility shows at most
    // one of the two.
    ovrin_makeLayouts(m_riseFallL, [this](platform::ConstraintMaker& make) { make.center().equalTo(m_lineView); });

    ::addAction(m_askLabel, [this] { ovrin_handleAskGesture(); });
    ::addAction(m_bidLabel, [this] { ovrin_handleBidGesture(); });
    // Has to stay last: it writes to the labels and the mini line created above, giving the row
    // its placeholders and visibility before a symbol arrives.
    ovrin_reload();
}

// The model is stored before drawing because draw reads m_symbolModel as well as its argument. A
// null model leaves the former symbol in place.
void OVRINSymbolListTableViewCellzqv::setSymbolModel(const OVRINSymbolModelPtr& model) {
    if (!model)
        return;
    m_symbolModel = model;
    draw(*model);
}

// Call it with the object m_symbolModel points to: the texts come from the argument, but the mini
// line is fed from the member, and another model would mix two symbols in one row.
void OVRINSymbolListTableViewCellzqv::draw(const OVRINSymbolModelzqv& model) {
    const OVRINQuotationSettingManagerzqv& settings = OVRINQuotationSettingManagerzqv::shared();
    m_nameLabel->setText(model.symbolCode);
    // The choice has to match applyVisibility: the description is used when it is on and the
    // update time is off. With both off the time is written too, but the label is hidden.
    m_descLabel->setText(settings.showDesc && !settings.showUpdateTime ? model.desc : updateTimeText(model.t));
    drawPrice(m_askLabel, model.askAttr(), model.askRiseType, model.tradeOpen);
    drawPrice(m_bidLabel, model.bidAttr(), model.bidRiseType, model.tradeOpen);
    m_lineFeed.feed(*m_lineView, m_symbolModel);
    m_riseFallL->setText(quote_rows::changeText(model));
    m_closedImageView->setHidden(model.tradeOpen);
    const QString spread = model.u_spread();
    m_spreadL->setText(spread);
    // The spread and the closed badge are set here because applyVisibility does not touch them. An
    // empty spread is hidden even when the setting is on, so no bare coloured pill is left between
    // the boxes.
    m_spreadL->setHidden(spread.isEmpty() || !settings.showSpread);
    m_maxPriceL->setText(priceExtremeText("H:", model.u_max));
    m_minPriceL->setText(priceExtremeText("L:", model.u_min));
    applyVisibility(model.tradeOpen);
}

// With the colour setting on, the move goes into the fill and the text is white; with it off, the
// move goes into the text and the fill is transparent. The open flag affects just the fill.
void OVRINSymbolListTableViewCellzqv::drawPrice(OVRINLabelzqv* box, const std::optional<platform::AttributedString>& price,
                                                qint64 riseType, bool open) {
    const OVRINThemeManagerzqv& theme = defaultRowTheme();
    const bool coloured = OVRINQuotationSettingManagerzqv::shared().showColor;
    // Coloured rows: white prices on a box of the move's colour (grey while closed);
    // else the prices themselves take the move's colour on no fill.
    // Prices that are not live are in the not-live grey, as a closed market's are.
    const QColor moveColour = open ? live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(riseType))
                                   : OVRINThemeManagerzqv::sharedManager().market.unmovedPrice;
    const QColor textColour = coloured ? QColor(Qt::white) : live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(riseType));
    if (price) {
        // The price brings its own text attributes, so the colour is put into the attributed text
        // itself rather than set on the label.
        box->setAttributedText(quote_rows::recoloured(*price, textColour));
    } else {
        // Without a price there is no move to show, so the mark is white on a filled box and in
        // the subtitle colour on an empty one.
        box->setText(quote_rows::kNoValue);
        box->setTextColor(coloured ? QColor(Qt::white) : theme.subTitleColor);
    }
    // The transparent fill is set explicitly, since the box may still carry a colour from before
    // the setting was switched off.
    setOvrin_background(box, coloured ? moveColour : QColor(Qt::transparent));
}

// With the update time on, the row shows the time and the mini line, whether or not the
// description is on. With just the description on, it shows the description and the change. With
// neither, the label, the line and the change are all hidden. A closed market hides the line and
// the change but keeps the time or the description.
void OVRINSymbolListTableViewCellzqv::applyVisibility(bool open) {
    const OVRINQuotationSettingManagerzqv& settings = OVRINQuotationSettingManagerzqv::shared();
    // The update time with the mini line wins over the description with the change.
    const bool showsTime = settings.showUpdateTime;
    const bool showsDesc = settings.showDesc && !showsTime;
    m_maxPriceL->setHidden(!settings.showPrice);
    m_minPriceL->setHidden(!settings.showPrice);
    m_lineView->setHidden(!showsTime || !open);
    m_riseFallL->setHidden(!showsDesc || !open);
    m_descLabel->setHidden(!showsTime && !showsDesc);
}

void OVRINSymbolListTableViewCellzqv::ovrin_reload() {
    const OVRINQuotationSettingManagerzqv& settings = OVRINQuotationSettingManagerzqv::shared();
    if (m_symbolModel) {
        draw(*m_symbolModel);
    } else {
        // Before the first symbol the spread holds its initial dash, so the setting alone decides
        // here. The missing prices are drawn as those of an open market with a move of 0, and both
        // boxes show the no-value mark.
        m_spreadL->setHidden(!settings.showSpread);
        drawPrice(m_askLabel, std::nullopt, 0, true);
        drawPrice(m_bidLabel, std::nullopt, 0, true);
        applyVisibility(true);
    }
    // Lays the row out at once, so that the new texts and visibility do not wait for a later
    // layout pass.
    m_container->layoutIfNeeded();
}

// The ask is the price a buyer pays, so a tap on it stands for a buy. Without a handler the tap
// does nothing.
void OVRINSymbolListTableViewCellzqv::ovrin_handleAskGesture() {
    if (onSideTapBlock)
        onSideTapBlock(OrderSide::Buy);
}

// The counterpart for the bid, the price a seller gets; an unset handler is skipped here as well.
void OVRINSymbolListTableViewCellzqv::ovrin_handleBidGesture() {
    if (onSideTapBlock)
        onSideTapBlock(OrderSide::Sell);
}
