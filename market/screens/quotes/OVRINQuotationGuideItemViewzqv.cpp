/*
 * Builds a tile in one pass: it sets its own frame, centres the picture in it and lays the badge
 * over the corner. The constructor does all the work and viewWithImage only wraps it.
 */
#include "market/screens/quotes/OVRINQuotationGuideItemViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/quotes/QuotesMetrics.h"
#include "platform/ui/image/Images.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace guide_item_metrics = quotes_metrics::guide;
using quotes_metrics::scaled;
} // namespace

// The frame has to be final when the constructor returns, because the guide reads the tile's size
// for its constraints and the popup's height. With a shorter screen side of 750 the tile gets
// twice its design height.
OVRINQuotationGuideItemViewzqv::OVRINQuotationGuideItemViewzqv(const QImage& image, bool showNew) {
    // The height follows the screen's width without the 375-point limit of the other sizes.
    setFrame(QRect(0, 0, qRound(scaled(guide_item_metrics::kTileWidth)),
                   qRound(qj_shorterSide() * guide_item_metrics::kTileDesignHeight / 375)));
    setOvrin_background(this, OVRINThemeManagerzqv::sharedManager().backgroundColor);
    setCornerRadius(guide_item_metrics::kTileCorner); // the picture lies inside: no clipping needed

    m_imageView = new platform::ImageView;
    m_imageView->setImage(image);
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    const double pictureWidth = scaled(guide_item_metrics::kPictureWidth);
    const QSizeF picture = image.deviceIndependentSize();
    // Keeps the picture's proportions: 200 by 100 shown 120 wide becomes 60 high. An empty image
    // has no width and gets height 0 instead of a division by zero.
    const double pictureHeight = picture.width() > 0 ? pictureWidth * picture.height() / picture.width() : 0;
    ovrin_add(this, m_imageView);
    ovrin_makeLayouts(m_imageView, [pictureWidth, pictureHeight](platform::ConstraintMaker& make) {
        make.width().equalTo(pictureWidth);
        make.height().equalTo(pictureHeight);
        make.center().equalTo(0);
    });

    m_newimageView = new platform::ImageView;
    m_newimageView->setImage(platform::Images::named(guide_item_metrics::kNewImage));
    ovrin_add(this, m_newimageView);
    ovrin_makeLayouts(m_newimageView, [](platform::ConstraintMaker& make) {
        make.width().equalTo(scaled(guide_item_metrics::kNewWidth));
        make.height().equalTo(scaled(guide_item_metrics::kNewHeight));
        make.top().right().equalTo(0);
    });
    // The badge is made for every tile and only hidden, so newimageView() is never null.
    m_newimageView->setHidden(!showNew);
}

OVRINQuotationGuideItemViewzqv* OVRINQuotationGuideItemViewzqv::viewWithImage(const QImage& image, bool showNew) {
    return new OVRINQuotationGuideItemViewzqv(image, showNew);
}
