#pragma once

#include "home/core/service/OVRINHotTradeSymbolModel.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QList>

namespace platform {
class CollectionView;
class Label;
class PageControl;
class TableView;
}

// One page of the hot-trades carousel: up to three symbol lines; a tap on a line opens
// the symbol's quote detail page.
class OVRINHomeHotTradeItemCell : public OVRINBaseCollectionViewCellzqv,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;
    static QSize itemSize();
    void setDatas(const QList<OVRINHotTradeSymbolModelPtr>& datas);
    const QList<OVRINHotTradeSymbolModelPtr>& datas() const { return m_datas; }
    void reloadData();
    platform::TableView* table() const { return m_table; }

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void ovrin_onInitViews() override;

private:
    QList<OVRINHotTradeSymbolModelPtr> m_datas;
    platform::TableView* m_table = nullptr;
};

// The home page's hot trades: a title over a carousel of the hot symbols, three a page,
// swiped page by page without wrapping round, with page dots.
class OVRINHomeHotTradeCell : public OVRINBaseTableViewCellzqv,
                              public platform::CollectionViewDataSource,
                              public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 263; }
    void setDatas(const QList<OVRINHotTradeSymbolModelPtr>& datas);
    const QList<OVRINHotTradeSymbolModelPtr>& datas() const { return m_datas; }
    int pageCount() const { return m_pageCount; }
    platform::CollectionView* cycle() const { return m_cycle; }
    platform::PageControl* pageControl() const { return m_pageControl; }
    // The symbols of page i, in list order.
    QList<OVRINHotTradeSymbolModelPtr> pageDatas(int page) const;

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

protected:
    void ovrin_onInitViews() override;

private:
    QList<OVRINHotTradeSymbolModelPtr> m_datas;
    int m_pageCount = 0;
    platform::Label* m_titleLabel = nullptr;
    platform::CollectionView* m_cycle = nullptr;
    platform::PageControl* m_pageControl = nullptr;
};
