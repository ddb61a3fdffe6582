#include "ui/list/OVRINLeftAlignFlowLayoutzqv.h"

#include "platform/ui/list/CollectionView.h"

std::optional<platform::CollectionLayoutAttributes>
OVRINLeftAlignFlowLayoutzqv::layoutAttributesForItem(const platform::IndexPath& path) const {
    std::optional<platform::CollectionLayoutAttributes> attributes =
        platform::CollectionFlowLayout::layoutAttributesForItem(path);
    if (!attributes)
        return attributes;
    const QMarginsF insets = evaluatedSectionInsetForItemAtIndex(path.section);
    const double width = collectionView() ? collectionView()->width() : 0;
    if (path.row == 0) {
        attributes->frame.moveLeft(insets.left());
        return attributes;
    }
    const auto previous = layoutAttributesForItem(platform::IndexPath(path.section, path.row - 1));
    const QRectF line(insets.left(), attributes->frame.y(), width - insets.left() - insets.right(),
                      attributes->frame.height());
    if (!previous || !previous->frame.intersects(line)) {
        attributes->frame.moveLeft(insets.left());
        return attributes;
    }
    attributes->frame.moveLeft(previous->frame.right() + evaluatedMinimumInteritemSpacingForSectionAtIndex(path.section));
    return attributes;
}

QList<platform::CollectionLayoutAttributes> OVRINLeftAlignFlowLayoutzqv::layoutAttributesForElements(
    const QRectF& rect) const {
    QList<platform::CollectionLayoutAttributes> elements = platform::CollectionFlowLayout::layoutAttributesForElements(rect);
    for (auto& element : elements) {
        if (!element.kind.isEmpty())
            continue;
        if (auto placed = layoutAttributesForItem(element.indexPath))
            element = *placed;
    }
    return elements;
}
