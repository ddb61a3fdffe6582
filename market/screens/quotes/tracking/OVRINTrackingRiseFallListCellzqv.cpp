/*
 * Fills the rows of the tracking lists: a base row with live bid and ask, two variants of it with
 * another right column, and a separate row for recent events. In the base row setModel keeps the
 * model, fills the labels and the mini line, and ends in the virtual ovrin_handleChg, where the
 * variants differ. Between two models the shared quotation socket rewrites the bid and ask, both
 * in the label and in the model. The views have to be built before a model is set or a tick
 * arrives.
 */
#include "market/screens/quotes/tracking/OVRINTrackingRiseFallListCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIImage+TintColor.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

namespace rise_fall_metrics = tracking_metrics::rise_fall_row;
namespace recent_metrics = tracking_metrics::recent_row;

// The one source of the direction colour, used for the change, the days tag and its arrow, so that
// these cannot disagree within a row.
QColor trackingDirectionColour(bool rising) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    return rising ? theme.increasePriceColor : theme.decreasePriceColor;
}

} // namespace

// Counterpart of addDelegate in ovrin_onInitViews: the shared socket outlives the rows and must
// not go on notifying a destroyed one. The variants inherit this.
OVRINTrackingRiseFallListCellzqv::~OVRINTrackingRiseFallListCellzqv() {
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

void OVRINTrackingRiseFallListCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    // Registered once per row, not per model, so a reused row needs no new registration. In
    // return, ticks can come in before a model is set or for other symbols, and the handler has to
    // filter them.
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    // The block is evaluated when the press happens and reads m_model then, so a reused row offers
    // the symbol it shows now. The QPointer turns null if the row is destroyed first; in that
    // case, or without a model, no order is offered.
    ovrin_addLongPressToShowQuickTranscationWithBlock(
        contentView(), [self = QPointer<OVRINTrackingRiseFallListCellzqv>(this)]() -> std::optional<OVRINSymbolSideModelzqv> {
            if (!self || !self->m_model)
                return std::nullopt;
            return OVRINSymbolSideModelzqv::modelWithSymbol(self->m_model->symbol, self->m_model->u_direction ? OrderSide::Buy : OrderSide::Sell);
        });

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_symbolLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rise_fall_metrics::kSymbolFont, platform::FontWeight::Semibold),
                                              theme.titleColor, Qt::AlignLeft);
    m_priceLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rise_fall_metrics::kPriceFont), theme.subTitleColor,
                                             Qt::AlignLeft);
    // Zero lifts the line limit, so bid and ask can wrap when the mini line leaves them too little
    // width.
    m_priceLabel->setNumberOfLines(0);
    m_lineView = new OVRINQuotationLineViewzqv(QRect());
    m_chgLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rise_fall_metrics::kChangeFont, platform::FontWeight::Medium),
                                           theme.subTitleColor, Qt::AlignRight);
    m_chgLabel->setNumberOfLines(0);
    ovrin_add(contentView(), m_symbolLabel);
    ovrin_add(contentView(), m_priceLabel);
    ovrin_add(contentView(), m_lineView);
    // Sits in the row itself and not in contentView like the other labels, so its right margin
    // counts from the row's edge.
    ovrin_add(this, m_chgLabel);

    const QSize lineSize = m_lineView->size();
    // Centred under the header's centre column (65 wide, ending 103 from the right edge).
    const double lineRight = (lineSize.width() - 65) / 2.0 - 103;
    ovrin_makeLayouts(m_lineView, [lineSize, lineRight](platform::ConstraintMaker& make) {
        make.width().equalTo(lineSize.width());
        make.height().equalTo(lineSize.height());
        make.centerY().equalTo(0);
        make.right().equalTo(lineRight);
    });
    ovrin_makeLayouts(m_symbolLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(rise_fall_metrics::kLeft);
        make.top().equalTo(rise_fall_metrics::kSymbolTop);
        make.right().lessThanOrEqualTo(platform::anchors(m_lineView).left).offset(-rise_fall_metrics::kLineGap);
    });
    ovrin_makeLayouts(m_priceLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_symbolLabel).left);
        make.top().equalTo(platform::anchors(m_symbolLabel).bottom).offset(rise_fall_metrics::kPriceGap);
        make.right().lessThanOrEqualTo(platform::anchors(m_lineView).left).offset(-rise_fall_metrics::kLineGap);
    });
    ovrin_makeLayouts(m_chgLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-rise_fall_metrics::kChangeRight);
        make.centerY().equalTo(0);
        make.left().greaterThanOrEqualTo(platform::anchors(m_lineView).right).offset(rise_fall_metrics::kChangeGap);
    });
}

QString OVRINTrackingRiseFallListCellzqv::priceLine(const QString& bid, const QString& ask) {
    return QStringLiteral("%1: %2 / %3: %4")
        .arg(NSLocalizedString(QStringLiteral("Market_Bid")), bid, NSLocalizedString(QStringLiteral("Market_Ask")), ask);
}

void OVRINTrackingRiseFallListCellzqv::setModel(const OVRINTrackingListModelPtr& model) {
    if (!model)
        return;
    m_model = model;
    m_symbolLabel->setText(model->symbol);
    m_priceLabel->setText(priceLine(model->bidPrice, model->askPrice));
    // An empty point list is passed on as well rather than skipped, so that a reused row is not
    // left with the points of its former item.
    QStringList closes;
    closes.reserve(model->u_diagramList.size());
    // as_const keeps the loop from detaching, and so copying, the model's implicitly shared list.
    for (const OVRINMinuteModelzqv& point : std::as_const(model->u_diagramList))
        closes.append(point.c);
    m_lineView->setValues(closes);
    // Virtual, so the volume and day-count rows fill their right column through this same
    // setModel.
    ovrin_handleChg(*model);
}

void OVRINTrackingRiseFallListCellzqv::ovrin_handleChg(const OVRINTrackingListModelzqv& model) {
    // Despite its name volatilityPercent holds a fraction: "0.0123" becomes "1.23%". The colour is
    // taken from u_direction, not from the sign of this number.
    m_chgLabel->setText(decimal::multiply(model.volatilityPercent, QStringLiteral("100"), 2) + QStringLiteral("%"));
    m_chgLabel->setTextColor(trackingDirectionColour(model.u_direction));
}

// The model check has to precede isFor, which reads the model's symbol. The prices are written to
// the model too, so handing model() back to setModel shows the last tick and not the price first
// sent.
void OVRINTrackingRiseFallListCellzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (!m_model || !quotation.isFor(m_model->symbol))
        return;
    m_model->bidPrice = quotation.b;
    m_model->askPrice = quotation.a;
    m_priceLabel->setText(priceLine(quotation.b, quotation.a));
}

// Hiding alone would keep the space, because constraints still hold for a hidden view; hence the
// zero width. The right edge stays put, so symbol and price gain the line's former width while the
// left limit of the change does not move. Needs the base constraints in place, as it updates one
// of them.
void OVRINTrackingRiseFallListCellzqv::dropLine() {
    m_lineView->setHidden(true);
    ovrin_updateLayouts(m_lineView, [](platform::ConstraintMaker& make) { make.width().equalTo(0); });
}

// The base has to run first: it creates the label and the line that the next steps change.
void OVRINTrackingTradeVolumeListCellzqv::ovrin_onInitViews() {
    OVRINTrackingRiseFallListCellzqv::ovrin_onInitViews();
    m_chgLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    dropLine();
}

// Replaces the base version without calling it, since neither the percentage nor the direction
// colour applies to a volume.
void OVRINTrackingTradeVolumeListCellzqv::ovrin_handleChg(const OVRINTrackingListModelzqv& model) {
    m_chgLabel->setText(model.totalVolume);
    m_chgLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
}

void OVRINTrackingContinueListCellzqv::ovrin_onInitViews() {
    OVRINTrackingRiseFallListCellzqv::ovrin_onInitViews();
    dropLine();
    // Remade rather than updated: the base centres the change in the row, and here it has to move
    // up level with the symbol to make room for the tag below. Remaking discards the old
    // constraints, so the right margin and left limit are stated again.
    ovrin_remakeLayouts(m_chgLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-rise_fall_metrics::kChangeRight);
        make.centerY().equalTo(m_symbolLabel);
        make.left().greaterThanOrEqualTo(platform::anchors(m_lineView).right).offset(rise_fall_metrics::kChangeGap);
    });
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The arrow is a child of this label and lies within its left inset. kDaysInsetLeft therefore
    // has to cover kArrowLeft plus kArrow, or the text runs into the arrow.
    m_daysLabel = OVRINLabelzqv::labelWithInset(
        QMarginsF(rise_fall_metrics::kDaysInsetLeft, 0, rise_fall_metrics::kDaysInsetRight, 0), QString(), theme.subTitleColor,
        platform::Fonts::system(rise_fall_metrics::kDaysFont, platform::FontWeight::Medium), Qt::AlignCenter);
    setCorner(m_daysLabel, rise_fall_metrics::kDaysCorner);
    m_arrowImageView = new platform::ImageView;
    ovrin_add(contentView(), m_daysLabel);
    ovrin_add(m_daysLabel, m_arrowImageView);
    // Tied to the change label's right and bottom edges, so the tag moves along if that label is
    // laid out differently.
    ovrin_makeLayouts(m_daysLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_chgLabel).right);
        make.height().equalTo(rise_fall_metrics::kDaysHeight);
        make.top().equalTo(platform::anchors(m_chgLabel).bottom).offset(rise_fall_metrics::kDaysGap);
    });
    ovrin_makeLayouts(m_arrowImageView, [](platform::ConstraintMaker& make) {
        make.width().height().equalTo(rise_fall_metrics::kArrow);
        make.left().equalTo(rise_fall_metrics::kArrowLeft);
        make.centerY().equalTo(0);
    });
}

// The base call fills the percentage on the upper line; the rest is the tag. Text, background and
// arrow are all set anew on each call, because a reused row may switch direction.
void OVRINTrackingContinueListCellzqv::ovrin_handleChg(const OVRINTrackingListModelzqv& model) {
    OVRINTrackingRiseFallListCellzqv::ovrin_handleChg(model);
    m_daysLabel->setText(QStringLiteral("%1 %2").arg(model.continueDays).arg(NSLocalizedString(QStringLiteral("Days"))));
    const QColor colour = trackingDirectionColour(model.u_direction);
    m_daysLabel->setTextColor(colour);
    // A separate copy, so the transparency affects the tag's background while text and arrow keep
    // the full colour.
    QColor tag = colour;
    tag.setAlphaF(rise_fall_metrics::kTagAlpha);
    setOvrin_background(m_daysLabel, tag);
    const QString arrow = model.u_direction ? QStringLiteral("ovrin_image_tracking_up") : QStringLiteral("ovrin_image_tracking_down");
    m_arrowImageView->setImage(qj_imageTintedWithColor(platform::Images::named(arrow), colour));
}

// Built on the plain table cell and not on the rise and fall row, so it has neither the socket
// registration nor the long press set up there.
void OVRINTrackingRecentListCell::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(recent_metrics::kTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_timeLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(recent_metrics::kTimeFont), theme.subTitleColor,
                                            Qt::AlignLeft);
    m_priceLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), recent_metrics::kPriceFont),
        theme.titleColor, Qt::AlignRight);
    for (platform::Label* label : {m_titleLabel, m_timeLabel, m_priceLabel})
        ovrin_add(contentView(), label);
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(recent_metrics::kInset);
        make.top().equalTo(recent_metrics::kTitleTop);
    });
    // The title hangs from the top and the time from the bottom, so the gap between them depends
    // on the row's height; a lower rowHeight() pushes them together.
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleLabel).left);
        make.bottom().equalTo(-recent_metrics::kTimeBottom);
    });
    ovrin_makeLayouts(m_priceLabel, [](platform::ConstraintMaker& make) {
        make.right().equalTo(-recent_metrics::kInset);
        make.centerY().equalTo(0);
    });
}

// None leaves the row as it is. The bid is written here and nowhere else in this class, so it
// changes with the next model.
void OVRINTrackingRecentListCell::setModel(const OVRINTrackingListModelPtr& model) {
    if (!model)
        return;
    m_model = model;
    m_titleLabel->setText(model->symbol);
    m_priceLabel->setText(model->bidPrice);
    // The pattern puts the time before the day: five past two on 3 March reads "14:05:00, 03 Mar"
    // with English month names.
    m_timeLabel->setText(OVRINDateFormatterzqv::stringFromTimeInteval(model->createTime, QStringLiteral("HH:mm:ss, dd MMM"), true));
}
