#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/list/IndexPath.h"
#include "platform/ui/list/ReusePool.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/list/TableGeometry.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"

#include <QHash>
#include <QMargins>
#include <QPointer>
#include <functional>

class QVariantAnimation;

namespace platform {

class TableHeaderFooterView;
class TableReorder;
class TableSwipe;
class TableViewCell;

// A vertical list of rows in sections, each section with an optional header and footer,
// between an optional table header view and table footer view.
//
// Only the cells of rows in sight are alive: the table asks its data source for a cell
// when a row comes into sight and puts the cell into its identifier's reuse pool when
// the row leaves, so a list of any length lives with a few screens' worth of cells.
// Cells come from registrations (a factory, a class, or a class name in the type
// registry) through dequeueReusableCell.
//
// Row heights are fixed (rowHeight, or the delegate's answer) or self-sized
// (AutomaticDimension): a self-sized row counts with its estimate until its cell is
// measured just before it comes into sight; the content offset is corrected so that
// what is on screen does not jump.
//
// Plain tables pin the header of the section at the top (and its footer at the
// bottom) while the section scrolls; grouped tables scroll them with the rows and set
// the sections apart.
//
// A tap selects a row (one at a time); a leftward swipe reveals the row's swipe
// actions; a long press lifts a row that the data source lets move and drags it within
// its section.
class TableView : public ScrollView {
    Q_OBJECT
public:
    enum class Style { Plain, Grouped };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    enum class SeparatorStyle { None, SingleLine };
    static constexpr double AutomaticDimension = -1;

    explicit TableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }

    // Neither is owned; each is forgotten when its object is destroyed.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, TableViewDataSource>
    void setDataSource(D* dataSource) {
        m_dataSource.set(dataSource);
        dataChanged();
    }
    void setDataSource(std::nullptr_t) {
        m_dataSource.set(nullptr);
        dataChanged();
    }
    TableViewDataSource* dataSource() const { return m_dataSource.get(); }
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, TableViewDelegate>
    void setDelegate(D* delegate) {
        m_tableDelegate.set(delegate);
        ScrollView::setDelegate(delegate);
        dataChanged();
    }
    void setDelegate(std::nullptr_t) {
        m_tableDelegate.set(nullptr);
        ScrollView::setDelegate(nullptr);
        dataChanged();
    }
    TableViewDelegate* delegate() const { return m_tableDelegate.get(); }

    // ---- metrics -------------------------------------------------------------------
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height);
    double estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(double height);
    // AutomaticDimension (the default): the header's view sizes itself; a title takes
    // its line; nothing takes no room in a plain table and a gap in a grouped one.
    double sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(double height);
    double sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(double height);

    SeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(SeparatorStyle style);
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor& color);
    // Left and right insets of the lines between rows (a cell may have its own).
    QMargins separatorInset() const { return m_separatorInset; }
    void setSeparatorInset(const QMargins& inset);

    // Views above the first and below the last section, as tall as their height when
    // set; the table takes ownership and deletes a view it replaces. Setting the same
    // view again takes up its new height.
    QWidget* tableHeaderView() const { return m_tableHeader; }
    void setTableHeaderView(QWidget* view);
    QWidget* tableFooterView() const { return m_tableFooter; }
    void setTableFooterView(QWidget* view);

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows);

    // ---- cells -----------------------------------------------------------------------
    using CellFactory = std::function<TableViewCell*()>;
    using HeaderFooterFactory = std::function<TableHeaderFooterView*()>;
    void registerCell(const QString& identifier, CellFactory factory);
    template <class T>
    void registerCell(const QString& identifier) {
        static_assert(std::is_base_of_v<TableViewCell, T>);
        registerCell(identifier, [] { return new T; });
    }
    // A cell type added to the type registry under the name (as a TableViewCell);
    // registered under the identifier, or under the name itself. False when the
    // registry has no cell type of that name.
    bool registerCellClass(const QString& className, const QString& identifier = QString());
    void registerHeaderFooter(const QString& identifier, HeaderFooterFactory factory);
    template <class T>
    void registerHeaderFooter(const QString& identifier) {
        static_assert(std::is_base_of_v<TableHeaderFooterView, T>);
        registerHeaderFooter(identifier, [] { return new T; });
    }
    bool registerHeaderFooterClass(const QString& className, const QString& identifier = QString());
    bool isCellRegistered(const QString& identifier) const { return m_cellPool.isRegistered(identifier); }
    bool isHeaderFooterRegistered(const QString& identifier) const { return m_headerPool.isRegistered(identifier); }

    // A waiting cell of the identifier, or a new one when it is registered; null when
    // neither.
    TableViewCell* dequeueReusableCell(const QString& identifier);
    // The same for a given row; logs when the identifier is not registered.
    TableViewCell* dequeueReusableCell(const QString& identifier, const IndexPath& path);
    TableHeaderFooterView* dequeueReusableHeaderFooterView(const QString& identifier);

    // Cells made by the table since it was created (registrations only), and cells
    // alive now (in sight or waiting in a pool).
    int createdCellCount() const { return m_cellPool.createdCount(); }

    // ---- data ------------------------------------------------------------------------
    void reloadData();
    // The data source has already changed; the table follows, sliding rows into place
    // and fading rows in and out when animated.
    void reloadSections(const QList<int>& sections, bool animated);
    void reloadRows(const QList<IndexPath>& paths, bool animated);
    // The self-sized rows in sight take their heights again from their cells, whose
    // content changed in place (a part shown or hidden); the data source is not asked for
    // cells. The rows below slide into place when animated.
    void updateRowHeights(bool animated);
    void insertRows(const QList<IndexPath>& paths, bool animated);
    void deleteRows(const QList<IndexPath>& paths, bool animated);
    int numberOfSections() const;
    int numberOfRows(int section) const;

    // ---- geometry (content coordinates) ----------------------------------------------
    QRectF rectForRow(const IndexPath& path) const;
    QRectF rectForSection(int section) const;
    QRectF rectForHeader(int section) const;
    QRectF rectForFooter(int section) const;
    // The row under a point of the content; invalid when none.
    IndexPath indexPathForRow(const QPointF& contentPoint) const;
    // The alive cell of a row (null when the row is not in sight).
    TableViewCell* cellForRow(const IndexPath& path) const;
    IndexPath indexPathForCell(const TableViewCell* cell) const;
    // In row order.
    QList<TableViewCell*> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    // The header / footer view in sight for the section, if any.
    QWidget* headerView(int section) const { return m_headers.value(section); }
    QWidget* footerView(int section) const { return m_footers.value(section); }

    void scrollToRow(const IndexPath& path, ScrollPosition position, bool animated);

    // ---- selection -------------------------------------------------------------------
    IndexPath indexPathForSelectedRow() const { return m_selected; }
    // From code: no delegate calls.
    void selectRow(const IndexPath& path, bool animated, ScrollPosition position = ScrollPosition::None);
    void deselectRow(const IndexPath& path, bool animated);

    // ---- swipe actions and reordering --------------------------------------------------
    // The row whose swipe actions are open (invalid when none).
    IndexPath swipedRow() const;
    void closeSwipeActions(bool animated = true);
    // The row being dragged by a long press (invalid when none).
    IndexPath reorderingRow() const;

    bool gestureShouldBegin(GestureRecognizer& gesture) override;

protected:
    void layoutContent() override;
    void showEvent(QShowEvent* event) override;
    void touchDown(bool stoppedScrolling) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TableSwipe;
    friend class TableReorder;

    TableViewDelegate& delegateOrDefault() const;
    void dataChanged();
    void loadData();
    void ensureLoaded();
    TableGeometry::Row rowFor(const IndexPath& path);
    double headerHeightFor(int section, bool header);
    double measureHeaderFooter(QWidget* view);
    void updateContentSize();
    void setTableHeaderFooter(bool header, QWidget* view);

    TableViewCell* makeCell(const IndexPath& path);
    double measureCell(TableViewCell* cell);
    void measureRow(const IndexPath& path, double visibleTop);
    // Measures the self-sized rows between the visible area and the target, before a glide
    // is aimed at the target.
    void measureRowsAhead(const IndexPath& target);
    void retireCell(TableViewCell* cell, const IndexPath& path, bool notify = true);
    void retireAllCells();
    QWidget* sectionView(int section, bool header);
    void retireSectionView(QWidget* view);
    void placeCell(TableViewCell* cell, const IndexPath& path, const QRectF& contentRect);
    void placeSectionViews(double top, double bottom);
    void placeTableHeaderFooter();
    void configureSeparator(TableViewCell* cell, const IndexPath& path);
    QRect toViewport(const QRectF& contentRect) const;
    double visibleTop() const;

    // Where the widgets in sight are now, in content coordinates.
    QHash<QWidget*, QRectF> snapshot() const;
    bool countsMatch(const QList<int>& sections);
    void reloadAfterMismatch(const char* change);
    void beginChangeAnimation(const QHash<QWidget*, QRectF>& before, bool animated);
    void finishChangeAnimation();
    QRectF animatedRect(QWidget* widget, const QRectF& target) const;
    void fadeOut(TableViewCell* cell, const IndexPath& path, const QRectF& contentRect, bool animated);

    void commitMove(const IndexPath& from, const IndexPath& to);
    double scrollTarget(const IndexPath& path, ScrollPosition position) const;
    void selectByTap(const IndexPath& path);
    void setSelectedRow(const IndexPath& path);

    Style m_style;
    WeakDelegate<TableViewDataSource> m_dataSource;
    WeakDelegate<TableViewDelegate> m_tableDelegate;

    double m_rowHeight = 44;
    double m_estimatedRowHeight = 44;
    double m_sectionHeaderHeight = AutomaticDimension;
    double m_sectionFooterHeight = AutomaticDimension;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
    QColor m_separatorColor{0xC6, 0xC6, 0xC8};
    QMargins m_separatorInset{16, 0, 0, 0};
    QPointer<QWidget> m_tableHeader;
    QPointer<QWidget> m_tableFooter;
    bool m_allowsSelection = true;

    ReusePool<TableViewCell> m_cellPool;
    ReusePool<TableHeaderFooterView> m_headerPool;

    bool m_loaded = false;
    int m_loadedWidth = -1;
    TableGeometry m_geometry;
    QHash<IndexPath, TableViewCell*> m_cells;
    QHash<int, QWidget*> m_headers;
    QHash<int, QWidget*> m_footers;
    // Header and footer views that are not reused, kept per place (section, header or
    // footer) while out of sight.
    QHash<int, QPointer<QWidget>> m_keptViews;

    // Rows sliding into place and cells fading out after a change.
    QVariantAnimation* m_changeAnimation = nullptr;
    double m_changeProgress = 1;
    QHash<QWidget*, QRectF> m_changeFrom;
    struct Leaving {
        QPointer<TableViewCell> cell;
        IndexPath path;
        QRectF rect;
    };
    QList<Leaving> m_leaving;

    IndexPath m_selected;
    IndexPath m_pressed;
    QPointF m_pressPoint;
    bool m_pressSwallowed = false;

    TableSwipe* m_swipe = nullptr;
    TableReorder* m_reorder = nullptr;
};

} // namespace platform
