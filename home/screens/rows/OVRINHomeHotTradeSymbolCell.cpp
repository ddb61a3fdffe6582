/*
 * Shows one symbol's code, description, heat, small chart, price and change, and keeps them
 * current from live quotations. setModel() stores the model, tells the shared quotation socket
 * which symbol to follow and fills the views through showModel(). Each matching quotation is
 * written into the same model and drawn by showModel() again, so both paths show the same fields.
 * The cell registers with the socket once its views are built and takes itself off in the
 * destructor.
 */
#include "home/screens/rows/OVRINHomeHotTradeSymbolCell.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "home/screens/rows/HomeRowsMetrics.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/StarRatingView.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using namespace home_rows;

OVRINHomeHotTradeSymbolCell::OVRINHomeHotTradeSymbolCell(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

// The socket is a shared instance that outlives single cells and was given a pointer to this one,
// so the cell has to leave before it is gone.
OVRINHomeHotTradeSymbolCell::~OVRINHomeHotTradeSymbolCell() {
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

// The order of creation matters: the heat and description constraints refer to the title, and the
// description also stops at the chart, so those views must exist first.
void OVRINHomeHotTradeSymbolCell::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    setOvrin_background(content, theme.lightBackgroundColor);

    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kHotCodeFont, platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setObjectName(QStringLiteral("hotCode"));
    ovrin_add(content, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [content](platform::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(kInset);
        make.height().equalTo(kHotCodeHeight);
    });

    m_ratingView = new platform::StarRatingView;
    m_ratingView->setObjectName(QStringLiteral("hotHeat"));
    m_ratingView->setNumberOfStars(kHotStars);
    m_ratingView->setStarSize(kHotStarSize);
    m_ratingView->setImages(QImage(), platform::Images::named(QStringLiteral("ovrin_image_fire")));
    m_ratingView->setUserInteractionEnabled(false);
    ovrin_add(content, m_ratingView);
    ovrin_makeLayouts(m_ratingView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(kHotStarsGap);
        make.centerY().equalTo(m_titleLabel);
        make.size().equalTo(QSize(kHotStarsWidth, kHotStarSize));
    });

    m_lineView = new OVRINQuotationLineViewzqv;
    m_lineView->setObjectName(QStringLiteral("hotLine"));
    ovrin_add(content, m_lineView);
    // The chart view's size at creation is kept as a fixed constraint; it is captured by value for
    // the layout block.
    const QSize lineSize = m_lineView->size();
    ovrin_makeLayouts(m_lineView, [content, lineSize](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kHotLineRight);
        make.centerY().equalTo(content);
        make.size().equalTo(lineSize);
    });

    m_descLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kHotDescFont), theme.lightTitleColor,
                                            Qt::AlignLeft | Qt::AlignVCenter);
    m_descLabel->setObjectName(QStringLiteral("hotDesc"));
    ovrin_add(content, m_descLabel);
    // As tall as its font's line, centred where the 15-high strip was: descenders stay inside.
    const int grow = int(std::ceil(std::max(0.0, QFontMetricsF(m_descLabel->font()).height() - kHotDescHeight) / 2));
    // The label grows by the same amount above and below, which keeps its centre in place. A font
    // line of 18 against a strip of 15 gives 3 / 2 = 1.5, rounded up to 2: the top moves up 2 and
    // the height becomes 19. A font that fits gives 0 and changes nothing.
    ovrin_makeLayouts(m_descLabel, [this, content, grow](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kInset);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kHotDescTop - grow);
        make.height().equalTo(kHotDescHeight + 2 * grow);
        // An upper limit, not a fixed edge: a short description keeps its own width, a long one
        // ends an inset before the chart.
        make.right().lessThanOrEqualTo(platform::anchors(m_lineView).left).offset(-kInset);
    });

    m_volatilityLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kHotChangeFont),
        theme.titleColor, Qt::AlignRight | Qt::AlignVCenter);
    m_volatilityLabel->setObjectName(QStringLiteral("hotChange"));
    ovrin_add(content, m_volatilityLabel);
    ovrin_makeLayouts(m_volatilityLabel, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kInset);
        make.centerY().equalTo(m_titleLabel);
    });

    m_priceLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kHotPriceFont),
        theme.titleColor, Qt::AlignRight | Qt::AlignVCenter);
    m_priceLabel->setObjectName(QStringLiteral("hotPrice"));
    ovrin_add(content, m_priceLabel);
    ovrin_makeLayouts(m_priceLabel, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kInset);
        make.centerY().equalTo(m_descLabel);
    });

    // Registered last, so that a quotation cannot arrive while some of the labels are still null.
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
}

void OVRINHomeHotTradeSymbolCell::setModel(const OVRINHotTradeSymbolModelPtr& model) {
    ovrin_build();
    // The pointer is shared, not the contents copied: quotations written into it later are also
    // seen by the list it came from, so a page filled again from that list starts with the latest
    // values.
    m_model = model;
    // Only the ticks of the symbol the cell shows reach it.
    OVRINQuotationSocketzqv::sharedInstance().followSymbol(this, m_model ? m_model->symbolCode : QString());
    showModel();
}

void OVRINHomeHotTradeSymbolCell::showModel() {
    // Without a model there is nothing to read, and the views are left untouched.
    if (!m_model)
        return;
    const OVRINHotTradeSymbolModel& symbol = *m_model;
    m_titleLabel->setText(symbol.symbolCode);
    m_descLabel->setText(symbol.desc);
    m_lineView->setModel(m_model);
    m_priceLabel->setText(symbol.bid);
    m_volatilityLabel->setText(symbol.u_amplitude());
    // The colour follows the difference between bid and yc, worked out on the decimal strings and
    // not in floating point: a bid of 1.085 against 1.080 gives 0.005. The text beside it comes
    // separately from u_amplitude().
    const QString difference = decimal::apply(decimal::Operation::Subtract, symbol.bid, symbol.yc, symbol.priceScale);
    m_volatilityLabel->setTextColor(OVRINQuotationUtilzqv::currencyColor(difference));
    // The score is a share of the full row: with five stars, level 3 would give 0.6. The cast
    // keeps whole numbers from dividing down to 0.
    m_ratingView->setScore(double(symbol.hotLevel) / kHotStars);
}

void OVRINHomeHotTradeSymbolCell::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    // A reused cell may have moved on to another symbol, so the quotation is matched against the
    // present model before it is written; otherwise one symbol's prices would end up in another's
    // model.
    if (!m_model || !quotation.isFor(m_model->symbolCode))
        return;
    // The model is updated before the redraw, since showModel() reads from the model and never
    // from the quotation.
    m_model->syncAsk(quotation.a, quotation.b);
    showModel();
}
