#pragma once

// A flow layout whose lines start at the section's left inset, each item following the
// previous one of its line at the section's item spacing. Line breaks stay the flow
// layout's; only the x of each item changes. Meant for short tag lists: each item is
// placed from all earlier items of its section.

#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionFlowLayout.h"

class OVRINLeftAlignFlowLayoutzqv : public platform::CollectionFlowLayout {
    Q_OBJECT
public:
    using platform::CollectionFlowLayout::CollectionFlowLayout;

    QList<platform::CollectionLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const override;
    std::optional<platform::CollectionLayoutAttributes> layoutAttributesForItem(const platform::IndexPath& path) const override;

    QMarginsF evaluatedSectionInsetForItemAtIndex(int section) const { return insetForSection(section); }
    double evaluatedMinimumInteritemSpacingForSectionAtIndex(int section) const {
        return interitemSpacingForSection(section);
    }
};
