#pragma once

#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QStringList>
#include <functional>

// A small horizontal strip of short segments, exactly one selected, in the look of the
// chart's period buttons; a user's choice is reported by its index. The first segment
// starts selected without a report. The segments are fixed at creation.
class OVRINSegmentView : public platform::View,
                         public platform::CollectionViewDataSource,
                         public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    using SelectedBlock = std::function<void(int index)>;

    // Zero frame: the caller places it with constraints.
    OVRINSegmentView(const QStringList& segments, SelectedBlock selectedBlock);

    QStringList segments() const { return m_segments; }
    SelectedBlock block() const { return m_block; }
    platform::CollectionView* collection() const { return m_collection; }

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();

    QStringList m_segments;
    SelectedBlock m_block;
    platform::CollectionView* m_collection = nullptr;
};
