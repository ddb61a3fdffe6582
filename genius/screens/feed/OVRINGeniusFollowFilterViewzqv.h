#pragma once

// The category pop-up of the feed: a grid of the market categories, the all-categories
// entry first, four to a row, under a hairline; 106 points high whatever the number of
// categories (the grid scrolls). Picking an entry makes it the only selected one and
// reports it through block.

#include "genius/core/model/OVRINGeniusFilterModelzqv.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <QList>
#include <functional>

namespace platform {
class Label;
}

// One entry of the pop-up: the category's name, centred, shrinking to fit.
class OVRINGeniusFilterViewCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    // (shorter side - 77) / 4 wide, 20 high.
    static QSizeF itemSize();

    void setModel(const OVRINGeniusCategoryFilterModelzqv& model);
    const OVRINGeniusCategoryFilterModelzqv& model() const { return m_model; }
    platform::Label* textL() const { return m_textL; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINGeniusCategoryFilterModelzqv m_model;
    platform::Label* m_textL = nullptr;
};

class OVRINGeniusFollowFilterViewzqv : public platform::View,
                                       public platform::CollectionViewDataSource,
                                       public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    OVRINGeniusFollowFilterViewzqv();

    const QList<OVRINGeniusCategoryFilterModelzqv>& models() const { return m_models; }
    void setModels(const QList<OVRINGeniusCategoryFilterModelzqv>& models);
    platform::CollectionView* collection() const { return m_collection; }

    std::function<void(const OVRINGeniusCategoryFilterModelzqv& model)> block;

    // A tap on the entry at the index (nothing for an index without one).
    void pickItem(int index);

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();

    QList<OVRINGeniusCategoryFilterModelzqv> m_models;
    platform::CollectionView* m_collection = nullptr;
};
