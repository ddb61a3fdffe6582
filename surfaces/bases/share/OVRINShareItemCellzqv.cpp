/*
 * Builds an icon and a caption inside the cell's content view, fills both from a share item model
 * and places them by hand. Setting a model only swaps the contents and requests a layout; the
 * geometry is worked out in layoutSubviews.
 */
#include "surfaces/bases/share/OVRINShareItemCellzqv.h"

#include "surfaces/bases/share/ShareMetrics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

// Building starts in this constructor's body, where virtual calls already reach this class's
// overrides; from the base constructor they would not.
OVRINShareItemCellzqv::OVRINShareItemCellzqv(QWidget* parent) : OVRINBaseCollectionViewCellzqv(parent) { ovrin_build(); }

QSize OVRINShareItemCellzqv::itemSize() { return QSize(share_metrics::kTileWidth, share_metrics::kTileHeight); }

void OVRINShareItemCellzqv::ovrin_onInitViews() {
    m_imageView = new platform::ImageView(contentView());
    m_imageView->setObjectName(QStringLiteral("shareTileIcon"));
    m_titleLabel = new platform::Label(contentView());
    m_titleLabel->setFont(platform::Fonts::system(share_metrics::kTileFont));
    m_titleLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().app.shareItemTitle);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
}

void OVRINShareItemCellzqv::setModel(const OVRINShareItemModelzqv& model) {
    m_model = model;
    m_imageView->setImage(platform::Images::named(model.imageName()));
    m_titleLabel->setText(model.title());
    // The caption's height is measured during layout, so a new text needs another pass.
    setNeedsLayout();
}

// The icon sits at the top, centred across: in an area 70 wide, an icon of 50 would start at x 10.
// The caption takes its own height and is pinned to the bottom edge, so spare height ends up
// between the two.
void OVRINShareItemCellzqv::layoutSubviews() {
    OVRINBaseCollectionViewCellzqv::layoutSubviews();
    const QRect area = contentView()->rect();
    m_imageView->setGeometry((area.width() - share_metrics::kTileIcon) / 2, 0, share_metrics::kTileIcon, share_metrics::kTileIcon);
    const int labelHeight = m_titleLabel->sizeHint().height();
    m_titleLabel->setGeometry(0, area.height() - labelHeight, area.width(), labelHeight);
}
