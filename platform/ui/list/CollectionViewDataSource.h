#pragma once

#include "platform/ui/list/IndexPath.h"

#include <QString>

namespace platform {

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;

// What a collection view shows: sections, their items, a cell for each visible item
// and the supplementary views its layout asks for.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(CollectionView& view) {
        Q_UNUSED(view);
        return 1;
    }
    virtual int numberOfItems(CollectionView& view, int section) = 0;
    virtual CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& path) = 0;
    // A header or footer (kind as the layout names it); none by default.
    virtual CollectionReusableView* supplementaryView(CollectionView& view, const QString& kind,
                                                      const IndexPath& path) {
        Q_UNUSED(view);
        Q_UNUSED(kind);
        Q_UNUSED(path);
        return nullptr;
    }
};

} // namespace platform
