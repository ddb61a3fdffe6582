/*
 * Declares a table row that feeds and listens to its own horizontal collection, and the picture
 * cell used inside it. The row owns a copy of the banner list and the collection calls back into
 * it for counts, cells and taps.
 */
#pragma once

#include "services/menu/OVRINBannerModelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"

#include <QList>

namespace platform {
class CollectionView;
class ImageView;
class Label;
}

// One picture of the popular-activities strip.
class OVRINHomeActivityCollectionCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;
    // The strip's layout is given kActivityItemWidth by kActivityItemHeight rather than this size,
    // so a change here has to be made there too.
    static QSize itemSize() { return QSize(120, 140); }
    void setBanner(const OVRINBannerModelzqv& banner);
    const OVRINBannerModelzqv& banner() const { return m_banner; }
    platform::ImageView* imageView() const { return m_imageView; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINBannerModelzqv m_banner;
    // Null until ovrin_onInitViews() has run; setBanner() builds first for that reason, while
    // imageView() returns the pointer as it is.
    platform::ImageView* m_imageView = nullptr;
};

// The home page's popular activities: a title over a sideways strip of the home banners;
// a tap on a picture opens its banner's link.
class OVRINHomeActivityCellzqv : public OVRINBaseTableViewCellzqv,
                                 public platform::CollectionViewDataSource,
                                 public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // The title and the margins have fixed sizes, so a change here makes the strip taller or
    // shorter.
    static constexpr double rowHeight() { return 205; }
    void setBanners(const QList<OVRINBannerModelzqv>& banners);
    const QList<OVRINBannerModelzqv>& banners() const { return m_banners; }
    platform::CollectionView* collection() const { return m_collection; }
    platform::Label* titleLabel() const { return m_titleLabel; }

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

protected:
    void ovrin_onInitViews() override;

private:
    QList<OVRINBannerModelzqv> m_banners;
    platform::Label* m_titleLabel = nullptr;
    // Null until the views are built, as is the title label.
    platform::CollectionView* m_collection = nullptr;
};
