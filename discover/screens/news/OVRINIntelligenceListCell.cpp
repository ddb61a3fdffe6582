/*
 * Builds the views of a hot-symbol row once and refills them from a model as often as needed. The
 * upper line hangs on the title and the lower line on the sentiment bar, so moving either one
 * carries its neighbours along. The rank row relies on this: it adds a badge and pins the title
 * anew, and leaves the filling to the base class. Model and rank are set separately, so a rank row
 * needs both setSymbolModel() and setRank().
 */
#include "discover/screens/news/OVRINIntelligenceListCell.h"

#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/news/NewsMetrics.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/bases/widgets/OVRINBidAskChooseProgressViewzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/StarRatingView.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <algorithm>

namespace hot_m = news_metrics::intelligence;

// Never returns an empty text, which setSymbolModel() counts on when it cuts off the last
// character.
QString OVRINIntelligenceListCell::changeText(const OVRINSymbolModelzqv& symbol) {
    const QString change = symbol.u_amplitude();
    return change.isEmpty() ? QStringLiteral("0.00%") : change;
}

void OVRINIntelligenceListCell::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(hot_m::kTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("hotSymbol"));
    m_ratingView = new platform::StarRatingView;
    m_ratingView->setObjectName(QStringLiteral("hotLevel"));
    m_ratingView->setNumberOfStars(3);
    m_ratingView->setStarSize(hot_m::kRating);
    m_ratingView->setImages(QImage(), platform::Images::named(QStringLiteral("ovrin_image_fire")));
    m_priceLabel = ovrin_createLabelWithText(QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), hot_m::kPriceFont),
                                             theme.titleColor, Qt::AlignCenter);
    m_priceLabel->setObjectName(QStringLiteral("hotPrice"));
    m_volatilityLabel = ovrin_createLabelWithText(QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), hot_m::kChangeFont),
                                                  theme.titleColor, Qt::AlignRight);
    m_volatilityLabel->setObjectName(QStringLiteral("hotChange"));
    m_lineView = new OVRINQuotationLineViewzqv(QRect(0, 0, hot_m::kLineWidth, hot_m::kLineHeight));
    m_progressView = new OVRINBidAskChooseProgressViewzqv(QRect(0, 0, int(qj_shorterSide() - hot_m::kBarLess), hot_m::kBarHeight));
    m_progressView->setObjectName(QStringLiteral("hotSentiment"));
    auto* band = new platform::View;
    setOvrin_background(band, theme.lightBackgroundColor);
    // Every view joins the content before the layouts below, since these tie the views to one
    // another.
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLabel, m_ratingView, m_priceLabel, m_volatilityLabel, m_lineView,
                                                         m_progressView, band})
        ovrin_add(content, view);

    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(hot_m::kSide);
        make.top().equalTo(hot_m::kTitleTop);
        make.height().equalTo(hot_m::kTitleHeight);
    });
    ovrin_makeLayouts(m_ratingView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(hot_m::kRatingWidth, hot_m::kRating));
        make.centerY().equalTo(m_titleLabel);
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(hot_m::kRatingGap);
    });
    ovrin_makeLayouts(m_volatilityLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-hot_m::kSide);
        make.centerY().equalTo(m_titleLabel);
    });
    // The bar takes the width left between the price line and the row's right edge. Its bottom
    // distance counts from the bottom of the row, so it has to leave room for the band.
    ovrin_makeLayouts(m_progressView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_lineView).right).offset(hot_m::kBarGap);
        make.right().equalTo(0);
        make.height().equalTo(hot_m::kBarHeight);
        make.bottom().equalTo(-hot_m::kBarBottom);
    });
    // This is no circle with the bar's layout: the bar takes its left edge from this view, and
    // this view takes only its vertical centre from the bar.
    ovrin_makeLayouts(m_lineView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(hot_m::kLineWidth, hot_m::kLineHeight));
        make.left().equalTo(hot_m::kSide);
        make.centerY().equalTo(m_progressView);
    });
    // The price belongs to both lines: its height on the row follows the change label, and so the
    // title, while its horizontal centre follows the bar.
    ovrin_makeLayouts(m_priceLabel, [this](platform::ConstraintMaker& make) {
        make.centerY().equalTo(m_volatilityLabel);
        make.centerX().equalTo(m_progressView);
    });
    ovrin_makeLayouts(band, [](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.height().equalTo(hot_m::kBand);
    });
}

// A null model leaves the row as it was, including what a reused cell showed before.
void OVRINIntelligenceListCell::setSymbolModel(const OVRINHotTradeSymbolModelPtr& model) {
    if (!model)
        return;
    m_symbolModel = model;
    m_titleLabel->setText(model->symbolCode);
    // The score is a share of the three flames: level 2 gives about 0.67, level 5 is held at 1 and
    // a negative level at 0.
    m_ratingView->setScore(std::clamp(float(model->hotLevel) / 3.0f, 0.0f, 1.0f));
    m_priceLabel->setText(model->bid);
    const QString change = changeText(*model);
    m_volatilityLabel->setText(change);
    // The colour is chosen from the number without its percent sign: "-1.25%" is passed as
    // "-1.25". The text must therefore end in exactly one such character.
    m_volatilityLabel->setTextColor(OVRINQuotationUtilzqv::currencyColor(change.chopped(1)));
    m_lineView->setModel(model);
    // The shares come as percent texts and go in as fractions, sellers first: "60" and "40" become
    // 0.6 and 0.4. Text that is not a number counts as 0.
    m_progressView->ovrin_updateWithBidRate(model->sell.toFloat() / 100.0f, model->buy.toFloat() / 100.0f);
}

// ---- rank row ------------------------------------------------------------------------------

void OVRINIntelligenceListRankCell::ovrin_onInitViews() {
    // The base class has to run first, because it creates the title that is pinned again below.
    OVRINIntelligenceListCell::ovrin_onInitViews();
    m_rankImageView = new platform::ImageView;
    m_rankImageView->setObjectName(QStringLiteral("hotRank"));
    ovrin_add(contentView(), m_rankImageView);
    ovrin_makeLayouts(m_rankImageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(hot_m::kRankWidth, hot_m::kRankHeight));
        make.left().equalTo(hot_m::kSide);
        make.top().equalTo(hot_m::kRankTop);
    });
    // Remaking drops the title's former left and top pins, which would conflict with the badge.
    // The flames and the change label are centred on the title and follow it.
    ovrin_remakeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_rankImageView).right).offset(hot_m::kRankGap);
        make.centerY().equalTo(m_rankImageView);
        make.height().equalTo(hot_m::kTitleHeight);
    });
}

// Ranks count from 0 and image names from 1: rank 0 gives the name ending in 1.
QString OVRINIntelligenceListRankCell::rankImageName() const {
    return QStringLiteral("ovrin_image_intelligence_rank_%1").arg(m_rank + 1);
}

// The rank is stored first, because rankImageName() reads it. A reused cell keeps its old badge
// until this is called.
void OVRINIntelligenceListRankCell::setRank(qint64 rank) {
    m_rank = rank;
    m_rankImageView->setImage(platform::Images::named(rankImageName()));
}
