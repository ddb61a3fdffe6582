#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/GradientView.h"
#include "platform/ui/view/View.h"
#include "ui/pager/PagerView.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <concepts>

class CategoryIndicatorLineView;
class CategoryTitleCell;
class CategoryTitleView;

// What a category bar reports. Every method has an empty default.
class CategoryTitleViewDelegate {
public:
    virtual ~CategoryTitleViewDelegate() = default;
    // A title became the selected one, by a tap, by code or by swiping the pages.
    virtual void didSelectedItemAtIndex(CategoryTitleView& view, int index) {
        (void)view;
        (void)index;
    }
    // The user tapped a title (also the one already selected).
    virtual void didClickSelectedItemAtIndex(CategoryTitleView& view, int index) {
        (void)view;
        (void)index;
    }
};

// A horizontal bar of category titles, one of them selected, with line indicators under
// the selected title. Titles take the width of their text; when they all fit, the room
// left is shared out evenly around them, otherwise the bar scrolls, and an end past which
// more titles lie fades out in the bar's background, so that a title cut there fades
// instead of ending in a broken word. Linked to a pager,
// a tap on a title turns the pager to that page and swiping the pages moves the
// selection and the indicators with them.
class CategoryTitleView : public platform::View,
                          public platform::CollectionViewDataSource,
                          public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit CategoryTitleView(QWidget* parent = nullptr);
    ~CategoryTitleView() override;

    platform::CollectionView* collectionView() const { return m_collection; }

    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList& titles);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor& color) { m_titleColor = color; }
    QColor titleSelectedColor() const { return m_titleSelectedColor; }
    void setTitleSelectedColor(const QColor& color) { m_titleSelectedColor = color; }
    QFont titleFont() const { return m_titleFont; }
    void setTitleFont(const QFont& font) { m_titleFont = font; }
    QFont titleSelectedFont() const { return m_titleSelectedFont; }
    void setTitleSelectedFont(const QFont& font) { m_titleSelectedFont = font; }
    // The least room between two titles and at the ends.
    double cellSpacing() const { return m_cellSpacing; }
    void setCellSpacing(double spacing) { m_cellSpacing = spacing; }
    // Whether titles that fit share the room left evenly around them (on by default);
    // off, they keep cellSpacing between them and the room left stays at the end.
    bool averageCellSpacingEnabled() const { return m_averageSpacing; }
    void setAverageCellSpacingEnabled(bool enabled) { m_averageSpacing = enabled; }
    // Added to each title's text width (0 by default).
    double cellWidthIncrement() const { return m_widthIncrement; }
    void setCellWidthIncrement(double increment) { m_widthIncrement = increment; }
    // The least share of their size the titles' fonts may shrink to, both alike, so that
    // titles too wide for the bar together (a language with longer words) still all come
    // in sight; 1 by default: the fonts keep their size and the bar scrolls instead.
    double minimumTitleScale() const { return m_minimumScale; }
    void setMinimumTitleScale(double scale) { m_minimumScale = std::clamp(scale, 0.1, 1.0); }
    // The share of their size the titles show at now (below 1 while shrunk to fit).
    double titleScale() const { return m_scale; }

    // The bar owns its indicators.
    QList<CategoryIndicatorLineView*> indicators() const { return m_indicators; }
    void setIndicators(const QList<CategoryIndicatorLineView*>& indicators);

    // -1 while there are no titles.
    int selectedIndex() const { return m_selectedIndex; }
    // Selects the title by code (out-of-range indexes are ignored); the linked pager is
    // not turned.
    void selectItemAtIndex(int index);
    // Applies the titles and looks set since the last reload.
    virtual void reloadData();

    // Links the bar to a pager's page container (null unlinks).
    void setListContainer(PagerView* pager);
    PagerView* listContainer() const { return m_pager; }

    // The delegate is not owned; it is forgotten when its object is destroyed.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, CategoryTitleViewDelegate>
    void setDelegate(D* delegate) { m_delegate.set(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate.set(nullptr); }
    CategoryTitleViewDelegate* delegate() const { return m_delegate.get(); }

    // The title's cell while it is in sight.
    CategoryTitleCell* cellAtIndex(int index) const;

    // The fades over the bar's ends; each shows while titles lie past its end and the bar
    // has an opaque background to fade into.
    platform::View* startFade() const { return m_startFade; }
    platform::View* endFade() const { return m_endFade; }

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    QSizeF sizeForItem(platform::CollectionView& view, platform::CollectionFlowLayout& layout,
                       const platform::IndexPath& path) override;

protected:
    // The font a title shows in now: the plain or the selected one, shrunk to fit.
    QFont shownTitleFont(bool selected) const;
    // Sets a title's cell up for its index; subclasses add to it.
    virtual void configureCell(CategoryTitleCell& cell, int index);
    // The width of a title's cell from its text width (the wider of its two fonts); by
    // default the text width plus cellWidthIncrement.
    virtual double cellWidthForIndex(int index, double titleWidth) const;
    // The pages are being swiped from the page at left towards the one at right; ratio runs
    // from 0 (left shown) to 1 (right shown).
    virtual void pagesScrolledBetween(int left, int right, double ratio) {
        (void)left;
        (void)right;
        (void)ratio;
    }
    // Makes the bar's cells of the given class (a CategoryTitleCell); set before the first reload.
    template <class C>
        requires std::derived_from<C, CategoryTitleCell>
    void registerTitleCell() {
        m_collection->registerCell<C>(titleCellIdentifier());
    }
    void layoutSubviews() override;

private:
    static QString titleCellIdentifier();
    void select(int index, bool byClick);
    void updateMetrics();
    void refreshVisibleCells();
    // Places the indicators under the title at the fractional index.
    void placeIndicators(double position);
    void pagesScrolled(double position);
    void pageSettled(int index);
    double itemWidth(int index) const;
    double itemCenter(int index) const;
    void updateFades();

    platform::CollectionView* m_collection = nullptr;
    platform::GradientView* m_startFade = nullptr;
    platform::GradientView* m_endFade = nullptr;
    QStringList m_titles;
    QColor m_titleColor;
    QColor m_titleSelectedColor;
    QFont m_titleFont;
    QFont m_titleSelectedFont;
    double m_cellSpacing = 20;
    bool m_averageSpacing = true;
    double m_widthIncrement = 0;
    double m_minimumScale = 1;
    double m_scale = 1;
    double m_appliedSpacing = 20;
    QList<double> m_widths;
    // Each title's text in the plain and the selected font.
    struct TextWidths {
        double normal = 0;
        double selected = 0;
    };
    QList<TextWidths> m_textWidths;
    QList<CategoryIndicatorLineView*> m_indicators;
    int m_selectedIndex = -1;
    double m_indicatorPosition = 0;
    QPointer<PagerView> m_pager;
    platform::WeakDelegate<CategoryTitleViewDelegate> m_delegate;
};
