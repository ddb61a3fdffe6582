/*
 * Builds the whole card once, in the constructor: subviews first, then frames worked out from the
 * snapshot's height and the screen's shorter side. Nothing is laid out again later, so another
 * snapshot or screen size needs a new view.
 */
#include "market/screens/symbol/OVRINQuotationShareViewzqv.h"

#include "surfaces/bases/share/OVRINShareLogoAndQrCodeViewzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"

namespace card_m = share_card_metrics;

OVRINQuotationShareViewzqv::OVRINQuotationShareViewzqv(const QImage& image, const OVRINTradeSymbolInfoModelzqv& symbolInfo,
                                                       const QString& inviteUrl, QWidget* parent)
    : platform::View(parent), m_image(image), m_symbolInfo(symbolInfo), m_inviteUrl(inviteUrl) {
    p_setupViews();
}

void OVRINQuotationShareViewzqv::p_setupViews() {
    // The white container draws the rounded card. Nothing clips: the share page renders
    // the card into a picture, and a clipping root would lose its subviews there.
    m_centerContainerView = new platform::View(this);
    m_centerContainerView->setBackgroundColor(Qt::white);
    m_centerContainerView->setCornerRadius(card_m::kRadius);
    m_titleLabel = ovrin_createLabelWithText(m_symbolInfo.symbolCode, platform::Fonts::system(card_m::kTitleFont, platform::FontWeight::Medium),
                                             OVRINThemeManagerzqv::sharedManager().titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setParent(m_centerContainerView);
    m_snapshotView = new platform::ImageView(m_image, m_centerContainerView);
    // The picture is stretched to its frame, so its proportions hold only when the snapshot is as
    // wide as the screen's shorter side.
    m_snapshotView->setContentMode(platform::ContentMode::ScaleToFill);
    m_strip = new OVRINShareLogoAndQrCodeViewzqv(m_inviteUrl, m_centerContainerView);

    // Everything is laid out for a card 50 points narrower than the screen.
    const double side = qj_shorterSide();
    // With a shorter side of 390 the scale is 340 / 390, about 0.872: the card is 340 wide, the
    // title row 44 becomes 38 and a snapshot 400 high becomes 349. The strip keeps its 66, so the
    // card is 453 high.
    const double scale = (side - card_m::kNarrower) / side;
    const int width = int(std::lround(side * scale));
    const int titleHeight = int(std::lround(card_m::kTitleRow * scale));
    const int imageHeight = int(std::lround(m_image.height() * scale));
    const int height = titleHeight + imageHeight + card_m::kStrip;
    m_titleLabel->setFrame(QRect(int(std::lround(card_m::kTitleLeft * scale)), 0, width - int(std::lround(card_m::kTitleLeft * scale)), titleHeight));
    m_snapshotView->setFrame(QRect(0, titleHeight, width, imageHeight));
    m_strip->setFrame(QRect(0, titleHeight + imageHeight, width, card_m::kStrip));
    m_centerContainerView->setFrame(QRect(0, 0, width, height));
    m_titleLabel->show();
    // The root takes the container's exact size, so a picture of this view has no margin around
    // the card.
    setFrame(QRect(0, 0, width, height));
}
