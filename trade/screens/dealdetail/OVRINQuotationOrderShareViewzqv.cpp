/*
 * Builds the picture card for sharing a closed deal: a title, a picture and a strip made from the
 * invite link, stacked in a white container. The constructor lays everything out once with fixed
 * frames, so the view has its final size as soon as it exists. cutSharedStrips() works apart from
 * that and uses no members: it joins chosen bands of a page picture into one image.
 */
#include "trade/screens/dealdetail/OVRINQuotationOrderShareViewzqv.h"

#include "surfaces/bases/share/OVRINShareLogoAndQrCodeViewzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "ui/controls/UILabel+Init.h"

#include <QPainter>
#include <cmath>

namespace style = detail_style;

OVRINQuotationOrderShareViewzqv* OVRINQuotationOrderShareViewzqv::viewWithImage(const QImage& image,
                                                                                const OVRINTradeClosePositionModelzqv& deal,
                                                                                const QString& inviteUrl) {
    // The view is created without a parent, so it belongs to the caller until it is given one.
    return new OVRINQuotationOrderShareViewzqv(image, deal, inviteUrl);
}

OVRINQuotationOrderShareViewzqv::OVRINQuotationOrderShareViewzqv(const QImage& image, const OVRINTradeClosePositionModelzqv& deal,
                                                                 const QString& inviteUrl)
    : m_image(image), m_postionModel(deal), m_inviteUrl(inviteUrl) {
    ovrin_setupViews();
}

// Strip positions and heights are in points, with y counted from top. At a pixel ratio of 2, top
// 100 and a strip at y 50 with height 40, the source starts at pixel row 300 and takes 80 rows.
QImage OVRINQuotationOrderShareViewzqv::cutSharedStrips(const QImage& page, double top) {
    const double scale = page.devicePixelRatio() > 0 ? page.devicePixelRatio() : 1;
    double height = 0;
    for (const style::ShareStrip& strip : style::kShareStrips)
        height += strip.height;
    const double width = page.width() / scale;
    QImage stacked(QSize(int(std::lround(width * scale)), int(std::lround(height * scale))), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so the target rectangles below are in points while the source
    // rectangles stay in the page's pixels.
    stacked.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, so it is cleared before the strips are drawn.
    stacked.fill(Qt::transparent);
    QPainter painter(&stacked);
    double y = 0;
    for (const style::ShareStrip& strip : style::kShareStrips) {
        const QRectF source(0, (top + strip.y) * scale, width * scale, strip.height * scale);
        painter.drawImage(QRectF(0, y, width, strip.height), page, source);
        y += strip.height;
    }
    return stacked;
}

void OVRINQuotationOrderShareViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double side = qj_shorterSide();
    // Scales the card to the shorter screen side less a fixed amount. With a side of 400 and 40
    // taken off, k is 0.9 and the card is 360 wide.
    const double k = (side - style::kShareNarrower) / side;
    // The white container draws the rounded card. Nothing clips: the share page renders
    // the card into a picture, and a clipping root would lose its subviews there.
    m_centerContainerView = new platform::View(this);
    m_centerContainerView->setBackgroundColor(Qt::white);
    m_centerContainerView->setCornerRadius(style::kShareCorner);

    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kShareTitleFont * k, platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("shareDealTitle"));
    m_titleLabel->setNumberOfLines(2);
    platform::AttributedString title(QStringLiteral("%1 %2").arg(
        OVRINQuotationUtilzqv::ovrin_sideStringWithDirection(m_postionModel.openDirection), m_postionModel.symbol));
    // The break is added even without a description; the title's frame has the same height either
    // way.
    title.append(QStringLiteral("\n"));
    if (!m_postionModel.symbolDesc.isEmpty())
        title.append(m_postionModel.symbolDesc, platform::TextAttributes()
                                                    .withFont(platform::Fonts::system(style::kShareSubtitleFont * k))
                                                    .withColor(theme.subTitleColor));
    m_titleLabel->setAttributedText(title);
    m_titleLabel->setParent(m_centerContainerView);

    m_imageView = new platform::ImageView(m_image, m_centerContainerView);
    // Filling the frame does not distort a picture as wide as the shorter side, since width and
    // height are both scaled by k.
    m_imageView->setContentMode(platform::ContentMode::ScaleToFill);
    m_strip = new OVRINShareLogoAndQrCodeViewzqv(m_inviteUrl, m_centerContainerView);

    // Turns pixels into points, with the ratio held at 1 or more. A picture 1200 pixels high at
    // ratio 3 counts as 400. A null picture takes no height, so title and footer meet.
    const double imageHeight = m_image.isNull() ? 0 : m_image.height() / std::max(1.0, m_image.devicePixelRatio());
    const int width = int(std::lround(side * k));
    const int titleHeight = int(std::lround(style::kShareTitleHeight * k));
    const int shownImageHeight = int(std::lround(imageHeight * k));
    // The sum uses the parts already rounded, so the frames below join without gaps. The footer
    // keeps its height, as it is not scaled by k.
    const int height = titleHeight + shownImageHeight + int(style::kShareFooterHeight);
    m_titleLabel->setFrame(QRect(0, 0, width, titleHeight));
    m_imageView->setFrame(QRect(0, titleHeight, width, shownImageHeight));
    m_strip->setFrame(QRect(0, titleHeight + shownImageHeight, width, int(style::kShareFooterHeight)));
    m_centerContainerView->setFrame(QRect(0, 0, width, height));
    // The view takes exactly the container's size, so rendering it gives the card without a
    // margin.
    setFrame(QRect(0, 0, width, height));
}
