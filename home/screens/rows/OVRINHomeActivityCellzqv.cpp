/*
 * Builds a titled row with a sideways strip of banner pictures and opens a banner's link when its
 * picture is tapped. The row is the strip's own data source and delegate: setBanners() stores the
 * list and reloads, and the strip then asks numberOfItems() and cellForItem(), which hands a
 * picture cell its banner. A tap returns through didSelectItem(), which looks the banner up again
 * by row. These lookups read m_banners, so a new list and the reload belong together.
 */
#include "home/screens/rows/OVRINHomeActivityCellzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "home/screens/rows/HomeRowsMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QUrl>

using namespace home_rows;

void OVRINHomeActivityCollectionCellzqv::ovrin_onInitViews() {
    m_imageView = new platform::ImageView;
    m_imageView->setObjectName(QStringLiteral("activityPicture"));
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    // An aspect-filled picture overflows the view on one side when the proportions differ; without
    // clipping it would paint over the neighbouring pictures.
    m_imageView->setClipsToBounds(true);
    m_imageView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    ovrin_add(contentView(), m_imageView);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

void OVRINHomeActivityCollectionCellzqv::setBanner(const OVRINBannerModelzqv& banner) {
    // m_imageView stays null until ovrin_onInitViews() has run, so the build comes before the
    // first use of it.
    ovrin_build();
    m_banner = banner;
    // The strip reuses its cells: the old picture is dropped before the new address is set, or the
    // previous banner would stay visible while the new one loads.
    m_imageView->setImage(QImage());
    m_imageView->setImageUrl(QUrl(banner.img));
}

void OVRINHomeActivityCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    setOvrin_background(content, theme.backgroundColor);
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Home_Popular_Activities")),
                                             platform::Fonts::bold(kActivityTitleFont), theme.titleColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setObjectName(QStringLiteral("activityTitle"));
    ovrin_add(content, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [content](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(content).inset(kInset);
        make.height().equalTo(kActivityTitleHeight);
    });
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setItemSize(QSizeF(kActivityItemWidth, kActivityItemHeight));
    layout->setMinimumLineSpacing(kActivitySpacing);
    layout->setMinimumInteritemSpacing(kActivitySpacing);
    layout->setSectionInset(QMarginsF(kInset, 0, kInset, 0));
    m_collection = new platform::CollectionView(layout);
    m_collection->setObjectName(QStringLiteral("activityStrip"));
    m_collection->setBackgroundColor(theme.backgroundColor);
    m_collection->setShowsHorizontalScrollIndicator(false);
    // cellForItem() casts what it dequeues under this identifier to the picture cell type, so the
    // factory must go on making exactly that type.
    m_collection->registerCell(cellID<OVRINHomeActivityCollectionCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* cell = new OVRINHomeActivityCollectionCellzqv;
        cell->ovrin_build();
        return cell;
    });
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    ovrin_add(content, m_collection);
    ovrin_makeLayouts(m_collection, [this, content](platform::ConstraintMaker& make) {
        make.left().right().equalTo(content);
        // The strip hangs from the title and is pinned to the bottom of the row, so its height is
        // whatever the row height leaves.
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kActivityStripTop);
        make.bottom().equalTo(content).offset(-kActivityStripBottom);
    });
}

void OVRINHomeActivityCellzqv::setBanners(const QList<OVRINBannerModelzqv>& banners) {
    ovrin_build();
    // The list is replaced before the reload because the strip reads its count and banners back
    // from m_banners.
    m_banners = banners;
    m_collection->reloadData();
}

int OVRINHomeActivityCellzqv::numberOfItems(platform::CollectionView&, int) { return int(m_banners.size()); }

platform::CollectionViewCell* OVRINHomeActivityCellzqv::cellForItem(platform::CollectionView& view,
                                                                     const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINHomeActivityCollectionCellzqv*>(
        view.dequeueReusableCell(cellID<OVRINHomeActivityCollectionCellzqv>(), path));
    // at() requires a valid index, so the row is checked against the present list first.
    if (path.row >= 0 && path.row < m_banners.size())
        cell->setBanner(m_banners.at(path.row));
    return cell;
}

void OVRINHomeActivityCellzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    if (path.row < 0 || path.row >= m_banners.size())
        return;
    // A banner with an empty link is only a picture: tapping it does nothing.
    const QString link = m_banners.at(path.row).link;
    if (!link.isEmpty())
        OVRINRouterzqv::openURLString(link, nullptr);
}
