#pragma once

#include "platform/ui/list/IndexPath.h"
#include "platform/ui/list/ScrollViewDelegate.h"

#include <QMarginsF>
#include <QSizeF>

namespace platform {

class CollectionFlowLayout;
class CollectionView;
class CollectionViewCell;

// What a collection view reports, and the per-section and per-item answers a flow
// layout asks for. Every method has a default: events do nothing, sizes answer the
// layout's own settings.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual void didSelectItem(CollectionView& view, const IndexPath& path) {
        Q_UNUSED(view);
        Q_UNUSED(path);
    }
    virtual void didDeselectItem(CollectionView& view, const IndexPath& path) {
        Q_UNUSED(view);
        Q_UNUSED(path);
    }
    virtual void willDisplayCell(CollectionView& view, CollectionViewCell& cell, const IndexPath& path) {
        Q_UNUSED(view);
        Q_UNUSED(cell);
        Q_UNUSED(path);
    }
    virtual void didEndDisplayingCell(CollectionView& view, CollectionViewCell& cell, const IndexPath& path) {
        Q_UNUSED(view);
        Q_UNUSED(cell);
        Q_UNUSED(path);
    }

    // Flow layout.
    virtual QSizeF sizeForItem(CollectionView& view, CollectionFlowLayout& layout, const IndexPath& path);
    virtual QMarginsF insetForSection(CollectionView& view, CollectionFlowLayout& layout, int section);
    virtual double minimumLineSpacingForSection(CollectionView& view, CollectionFlowLayout& layout, int section);
    virtual double minimumInteritemSpacingForSection(CollectionView& view, CollectionFlowLayout& layout, int section);
    virtual QSizeF referenceSizeForHeader(CollectionView& view, CollectionFlowLayout& layout, int section);
    virtual QSizeF referenceSizeForFooter(CollectionView& view, CollectionFlowLayout& layout, int section);
};

} // namespace platform
