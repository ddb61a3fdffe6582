#pragma once

#include "market/core/model/OVRINCategoryModelzqv.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <QList>
#include <functional>
#include <optional>

namespace platform {
class CollectionView;
class Label;
}

// One chip of the category strip: the category's name, dark on light grey while chosen.
class OVRINHomeAnalyzeFilterCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    static QSizeF ovrin_itemSizeWithModel(const OVRINCategoryModelzqv& model);
    void setModel(const OVRINCategoryModelzqv& model);
    void setSelectFlag(bool selected);
    bool selectFlag() const { return m_selectFlag; }
    platform::Label* textL() const { return m_textL; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_textL = nullptr;
    OVRINCategoryModelzqv m_model;
    bool m_selectFlag = false;
};

// The strip of category chips above the analysis and news lists. Its owner gives the items
// (an all-categories item first); a pick marks the chip, centres it and reports its code.
// The last list any strip was given is kept in the first-screen cache, so a new strip shows
// chips before its owner has loaded any.
class OVRINHomeAnalyzeHeaderzqv : public platform::View,
                                  public platform::CollectionViewDataSource,
                                  public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    using FilterBlock = std::function<void(const QString& categoryCode)>;

    OVRINHomeAnalyzeHeaderzqv();

    // Shows the list and keeps it in the cache; none only forgets the items.
    void setDatas(const std::optional<QList<OVRINCategoryModelzqv>>& datas);
    const QList<OVRINCategoryModelzqv>& datas() const { return m_datas; }
    void setFilterBlock(FilterBlock block) { m_filterBlock = std::move(block); }
    int selectIndex() const { return m_selectIndex; }
    platform::CollectionView* collection() const { return m_collection; }
    // Picks the chip at the index, as a tap does.
    void pick(int index);

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    QSizeF sizeForItem(platform::CollectionView& view, platform::CollectionFlowLayout& layout,
                       const platform::IndexPath& path) override;

private:
    int m_selectIndex = 0;
    platform::CollectionView* m_collection = nullptr;
    QList<OVRINCategoryModelzqv> m_datas;
    FilterBlock m_filterBlock;
};
