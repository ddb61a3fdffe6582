#pragma once

#include "platform/ui/list/CollectionLayoutAttributes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <optional>

namespace platform {

class CollectionView;

// Decides where the items of a collection view go. A layout works out every frame in
// prepare() and answers from there; the collection view prepares it again after
// invalidateLayout(), after a reload, and when its size changes.
//
// A custom layout derives from this class: it reads the sections and items through
// collectionView(), sets the frames in prepare(), and answers the four questions below.
class CollectionViewLayout : public QObject {
    Q_OBJECT
public:
    CollectionViewLayout() = default;

    CollectionView* collectionView() const { return m_collectionView; }

    virtual void prepare() {}
    virtual QSizeF contentSize() const = 0;
    // Every element whose frame meets the rectangle (content coordinates).
    virtual QList<CollectionLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const = 0;
    virtual std::optional<CollectionLayoutAttributes> layoutAttributesForItem(const IndexPath& path) const = 0;
    virtual std::optional<CollectionLayoutAttributes> layoutAttributesForSupplementaryView(const QString& kind,
                                                                                        const IndexPath& path) const {
        Q_UNUSED(kind);
        Q_UNUSED(path);
        return std::nullopt;
    }
    // Whether a new size of the view changes the layout (by default: any change).
    virtual bool shouldInvalidateForSizeChange(const QSizeF& oldSize, const QSizeF& newSize) const {
        return oldSize != newSize;
    }

    // Asks the collection view to prepare the layout again before it next places items.
    void invalidateLayout();

private:
    friend class CollectionView;
    QPointer<CollectionView> m_collectionView;
};

} // namespace platform
