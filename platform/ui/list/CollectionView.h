#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/list/CollectionViewLayout.h"
#include "platform/ui/list/ReusePool.h"
#include "platform/ui/list/ScrollView.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <vector>

namespace platform {

class CollectionReusableView;
class CollectionViewCell;

// Items in sections placed by a layout object (a flow layout, or a custom layout that
// returns the frames). As in a table view only the items in sight have cells; cells
// and supplementary views come from registrations and are reused by identifier.
// A tap selects an item (one at a time).
class CollectionView : public ScrollView {
    Q_OBJECT
public:
    enum class ScrollPosition { None, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };

    // Takes ownership of the layout.
    explicit CollectionView(CollectionViewLayout* layout, QWidget* parent = nullptr);
    ~CollectionView() override;

    CollectionViewLayout* layout() const { return m_layout; }
    // Replaces (and deletes) the layout.
    void setLayout(CollectionViewLayout* layout);

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, CollectionViewDataSource>
    void setDataSource(D* dataSource) {
        m_dataSource.set(dataSource);
        reloadData();
    }
    void setDataSource(std::nullptr_t) {
        m_dataSource.set(nullptr);
        reloadData();
    }
    CollectionViewDataSource* dataSource() const { return m_dataSource.get(); }
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, CollectionViewDelegate>
    void setDelegate(D* delegate) {
        m_viewDelegate.set(delegate);
        ScrollView::setDelegate(delegate);
        layoutInvalidated();
    }
    void setDelegate(std::nullptr_t) {
        m_viewDelegate.set(nullptr);
        ScrollView::setDelegate(nullptr);
        layoutInvalidated();
    }
    CollectionViewDelegate* delegate() const { return m_viewDelegate.get(); }
    CollectionViewDelegate& delegateOrDefault() const;

    // ---- reuse ----------------------------------------------------------------------
    using CellFactory = std::function<CollectionViewCell*()>;
    using ViewFactory = std::function<CollectionReusableView*()>;
    void registerCell(const QString& identifier, CellFactory factory);
    template <class T>
    void registerCell(const QString& identifier) {
        static_assert(std::is_base_of_v<CollectionViewCell, T>);
        registerCell(identifier, [] { return new T; });
    }
    // A cell type added to the type registry under the name (as a CollectionViewCell).
    bool registerCellClass(const QString& className, const QString& identifier = QString());
    void registerSupplementaryView(const QString& kind, const QString& identifier, ViewFactory factory);
    template <class T>
    void registerSupplementaryView(const QString& kind, const QString& identifier) {
        static_assert(std::is_base_of_v<CollectionReusableView, T>);
        registerSupplementaryView(kind, identifier, [] { return new T; });
    }
    // A waiting or new cell; logs and makes a plain cell when nothing is registered.
    CollectionViewCell* dequeueReusableCell(const QString& identifier, const IndexPath& path);
    CollectionReusableView* dequeueReusableSupplementaryView(const QString& kind, const QString& identifier,
                                                             const IndexPath& path);
    int createdCellCount() const { return m_cellPool.createdCount(); }

    // ---- data -----------------------------------------------------------------------
    void reloadData();
    // The data source has already changed these items: they get new cells, and the
    // layout is prepared again.
    void reloadItems(const QList<IndexPath>& paths);
    int numberOfSections() const;
    int numberOfItems(int section) const;

    // ---- what is where ----------------------------------------------------------------
    std::optional<CollectionLayoutAttributes> layoutAttributesForItem(const IndexPath& path) const;
    // The item under a point of the content; invalid when none.
    IndexPath indexPathForItem(const QPointF& contentPoint) const;
    CollectionViewCell* cellForItem(const IndexPath& path) const { return m_cells.value(path); }
    IndexPath indexPathForCell(const CollectionViewCell* cell) const;
    // In item order.
    QList<CollectionViewCell*> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleItems() const;
    // The supplementary view in sight for the kind and section, if any.
    CollectionReusableView* supplementaryView(const QString& kind, const IndexPath& path) const;

    void scrollToItem(const IndexPath& path, ScrollPosition position, bool animated);

    // ---- selection -------------------------------------------------------------------
    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows);
    IndexPath indexPathForSelectedItem() const { return m_selected; }
    // From code: no delegate calls.
    void selectItem(const IndexPath& path, bool animated, ScrollPosition position = ScrollPosition::None);
    void deselectItem(const IndexPath& path, bool animated);

protected:
    void layoutContent() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class CollectionViewLayout;
    struct SupplementaryKey {
        QString kind;
        IndexPath path;
        bool operator==(const SupplementaryKey&) const = default;
    };
    friend size_t qHash(const SupplementaryKey& key, size_t seed) { return qHashMulti(seed, key.kind, key.path); }

    void layoutInvalidated();
    void ensureLoaded();
    void prepareLayout();
    CollectionViewCell* makeCell(const IndexPath& path);
    void retireCell(CollectionViewCell* cell, const IndexPath& path);
    void retireSupplementary(CollectionReusableView* view);
    void retireAll();
    QRect toViewport(const QRectF& rect) const;
    void setSelectedItem(const IndexPath& path);
    void selectByTap(const IndexPath& path);

    CollectionViewLayout* m_layout = nullptr;
    WeakDelegate<CollectionViewDataSource> m_dataSource;
    WeakDelegate<CollectionViewDelegate> m_viewDelegate;

    ReusePool<CollectionViewCell> m_cellPool;
    ReusePool<CollectionReusableView> m_viewPool;   // identifier: kind + '/' + identifier

    bool m_loaded = false;
    std::vector<int> m_itemCounts;
    bool m_layoutValid = false;
    QSizeF m_preparedSize;
    QHash<IndexPath, CollectionViewCell*> m_cells;
    QHash<SupplementaryKey, CollectionReusableView*> m_supplementary;

    bool m_allowsSelection = true;
    IndexPath m_selected;
    IndexPath m_pressed;
    QPointF m_pressPoint;
};

} // namespace platform
