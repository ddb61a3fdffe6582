#pragma once

// The feed's filter bar: a row of chips, the instrument chip first (it opens the category
// pop-up) and the four sort chips (recommended, selected at first; time; profit;
// followers). Tapping the chosen sort again leaves no sort chip chosen and asks for the time
// order. It only reports
// choices: the instrument chip's model through catBlock, the sort condition through block.
// Made while the app's first screen is on its way, the bar holds no chips until one turn
// after that screen is shown (its placeholders stand there meanwhile), or until
// showChips(): measuring the chips' texts would be the start's first text shaping.

#include "genius/core/model/OVRINGeniusFilterModelzqv.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <functional>

class OVRINGeniusFollowTableViewHeaderzqv : public platform::View,
                                            public platform::CollectionViewDataSource,
                                            public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    OVRINGeniusFollowTableViewHeaderzqv();

    // The condition a sort sends: "TIME", "PROFIT", "PEOPLE" or "SCORE".
    static QString filterType(GeniusFeedSort type);

    const QList<OVRINGeniusFilterModelzqv>& dataSource() const { return m_dataSource; }
    platform::CollectionView* collection() const { return m_collection; }
    // Puts the model in place of the instrument chip.
    void updateModel(const OVRINGeniusFilterModelzqv& model);

    std::function<void(const OVRINGeniusFilterModelzqv& model)> catBlock;
    std::function<void(const QString& condition)> block;

    // A tap on the chip at the index.
    void selectChip(int index);
    // Lays out the chips now if they wait (again is harmless).
    void showChips();
    bool chipsShown() const { return m_chipsShown; }

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    QSizeF sizeForItem(platform::CollectionView& view, platform::CollectionFlowLayout& layout,
                       const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();

    QList<OVRINGeniusFilterModelzqv> m_dataSource;
    platform::CollectionView* m_collection = nullptr;
    bool m_chipsShown = true;
};
