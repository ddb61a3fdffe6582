#include "platform/ui/list/CollectionViewLayout.h"

#include "platform/ui/list/CollectionView.h"

namespace platform {

void CollectionViewLayout::invalidateLayout() {
    if (m_collectionView)
        m_collectionView->layoutInvalidated();
}

} // namespace platform
