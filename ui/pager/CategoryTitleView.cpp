/*
 * Shows titles in a horizontal collection view with indicator lines beneath, in step with a pager.
 * updateMetrics works out the widths, font scale and spacing that the cell sizes, the lines and
 * the end fades rest on, so it runs before the collection view reloads. Selections from a tap,
 * from code and from a settled page meet in select(), while scrolling pages move the lines without
 * changing the selection. setTitles only stores the titles; reloadData applies them.
 */
#include "ui/pager/CategoryTitleView.h"

#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/pager/CategoryIndicatorLineView.h"
#include "ui/pager/CategoryTitleCell.h"
#include "ui/pager/PagerMetrics.h"
#include "ui/pager/PagerView.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kCellIdentifier = QStringLiteral("CategoryTitleCell");
}

QString CategoryTitleView::titleCellIdentifier() { return kCellIdentifier; }

CategoryTitleView::CategoryTitleView(QWidget* parent) : platform::View(parent) {
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumInteritemSpacing(0);
    m_collection = new platform::CollectionView(layout, this);
    m_collection->setObjectName(QStringLiteral("categoryCollection"));
    m_collection->setShowsHorizontalScrollIndicator(false);
    m_collection->setShowsVerticalScrollIndicator(false);
    // The titles scroll within the bar alone: the safe area never insets them. Taken in, it
    // is the one measured at the bar's last layout, which for a page sliding in as it is
    // pushed lies past the window's edge and would let the bar scroll beyond its last title
    // until something lays it out again.
    m_collection->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    m_collection->registerCell<CategoryTitleCell>(kCellIdentifier);
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    m_titleFont = platform::Fonts::system(pager_metrics::kCategoryTitleFont);
    m_titleSelectedFont = m_titleFont;
    for (const bool start : {true, false}) {
        auto* fade = new platform::GradientView(this);
        fade->setObjectName(start ? QStringLiteral("categoryTitleFadeStart") : QStringLiteral("categoryTitleFadeEnd"));
        // Each gradient runs from its inner edge to its outer one, so updateFades can give both
        // the same colour list.
        fade->setDirection(QPointF(start ? 1 : 0, 0.5), QPointF(start ? 0 : 1, 0.5));
        fade->setUserInteractionEnabled(false);
        fade->hide();
        (start ? m_startFade : m_endFade) = fade;
    }
    // The fades depend on the scroll offset and the content size, which can change without a
    // layout of the bar.
    connect(m_collection, &platform::ScrollView::contentOffsetChanged, this, [this] { updateFades(); });
    connect(m_collection, &platform::ScrollView::contentSizeChanged, this, [this] { updateFades(); });
}

CategoryTitleView::~CategoryTitleView() = default;

void CategoryTitleView::setTitles(const QStringList& titles) { m_titles = titles; }

void CategoryTitleView::setIndicators(const QList<CategoryIndicatorLineView*>& indicators) {
    // Lines that are also in the new list are kept, so a caller may pass present ones again; the
    // rest are deleted here.
    for (CategoryIndicatorLineView* old : std::as_const(m_indicators)) {
        if (!indicators.contains(old))
            old->deleteLater();
    }
    m_indicators = indicators;
    // The indicators' plane lies over the tabs: touches go through it to the tab below
    // (a tab's own long press, the bar's selection).
    m_collection->contentView()->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (CategoryIndicatorLineView* indicator : std::as_const(m_indicators)) {
        // As children of the content view the lines scroll with the titles. Changing a QWidget's
        // parent hides it, hence the setVisible that follows.
        indicator->setParent(m_collection->contentView());
        indicator->setVisible(!m_titles.isEmpty());
    }
    placeIndicators(m_indicatorPosition);
}

void CategoryTitleView::reloadData() {
    // Keeps the selection within the new titles: index 4 becomes 2 when three titles remain, and
    // -1 becomes 0 once there are titles. The delegate is not told.
    if (m_titles.isEmpty())
        m_selectedIndex = -1;
    else
        m_selectedIndex = std::clamp(m_selectedIndex, 0, int(m_titles.size()) - 1);
    m_indicatorPosition = std::max(0, m_selectedIndex);
    // Has to precede the reload, since sizeForItem reads the widths measured here.
    updateMetrics();
    m_collection->reloadData();
    for (CategoryIndicatorLineView* indicator : std::as_const(m_indicators))
        indicator->setVisible(!m_titles.isEmpty());
    placeIndicators(m_indicatorPosition);
}

void CategoryTitleView::setListContainer(PagerView* pager) {
    // Without this, a replaced pager would go on moving the lines, and setting the same pager
    // again would connect it twice.
    if (m_pager)
        disconnect(m_pager, nullptr, this, nullptr);
    m_pager = pager;
    if (!pager)
        return;
    connect(pager, &PagerView::listContainerScrolled, this, &CategoryTitleView::pagesScrolled);
    connect(pager, &PagerView::pageSettled, this, &CategoryTitleView::pageSettled);
}

CategoryTitleCell* CategoryTitleView::cellAtIndex(int index) const {
    return qobject_cast<CategoryTitleCell*>(m_collection->cellForItem(platform::IndexPath(0, index)));
}

void CategoryTitleView::selectItemAtIndex(int index) {
    if (index < 0 || index >= m_titles.size())
        return;
    select(index, false);
}

// Expects an index within the titles; its callers check that. byClick is true for a tap only.
void CategoryTitleView::select(int index, bool byClick) {
    const bool changed = index != m_selectedIndex;
    m_selectedIndex = index;
    refreshVisibleCells();
    updateFades();
    // After a tap with a pager attached, the lines are left to the pager's scroll and settle
    // signals. In the other cases they go to the title at once.
    if (!m_pager || !byClick)
        placeIndicators(index);
    if (m_collection->numberOfItems(0) > index)
        m_collection->scrollToItem(platform::IndexPath(0, index),
                                   platform::CollectionView::ScrollPosition::CenteredHorizontally, true);
    CategoryTitleViewDelegate* d = delegate();
    // Tapping the title already selected reports a click but no selection. The delegate is fetched
    // again for the second report, so a change made during the first one counts.
    if (byClick && d)
        d->didClickSelectedItemAtIndex(*this, index);
    if (changed && delegate())
        delegate()->didSelectedItemAtIndex(*this, index);
}

void CategoryTitleView::pagesScrolled(double position) {
    placeIndicators(position);
    if (m_titles.isEmpty())
        return;
    // With 4 titles, position 1.25 gives left 1, right 2 and a ratio of 0.25. At position 3 both
    // sides are 3 and nothing is reported.
    position = std::clamp(position, 0.0, double(m_titles.size() - 1));
    const int left = int(std::floor(position));
    const int right = std::min(left + 1, int(m_titles.size()) - 1);
    if (right != left)
        pagesScrolledBetween(left, right, position - left);
}

void CategoryTitleView::pageSettled(int index) {
    // After a tap the title is already selected, so select() and its report are not repeated when
    // the page arrives. The lines are placed in any case, which ends them exactly on the title.
    if (index >= 0 && index < m_titles.size() && index != m_selectedIndex)
        select(index, false);
    placeIndicators(index);
}

// ---- metrics ---------------------------------------------------------------------------

double CategoryTitleView::cellWidthForIndex(int, double titleWidth) const { return titleWidth + m_widthIncrement; }

double CategoryTitleView::itemWidth(int index) const {
    // An index without a measured width gives 0, where at() would assert.
    return m_widths.value(index);
}

double CategoryTitleView::itemCenter(int index) const {
    // Adds up the same gaps the layout is given: with spacing 10 and widths 50 and 60, the centres
    // are 35 and 100.
    double x = m_appliedSpacing;
    for (int i = 0; i < index && i < m_widths.size(); ++i)
        x += m_widths.at(i) + m_appliedSpacing;
    return x + itemWidth(index) / 2;
}

QFont CategoryTitleView::shownTitleFont(bool selected) const {
    QFont font = selected ? m_titleSelectedFont : m_titleFont;
    // A QFont sized in points reports a pixel size of -1, so the size is scaled in the unit the
    // font was given. 20 pixels at 0.88 make 17.6, rounded to 18; the lower bound of 1 is there
    // because a pixel size must be positive.
    if (m_scale < 1) {
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * m_scale))));
        else
            font.setPointSizeF(font.pointSizeF() * m_scale);
    }
    return font;
}

void CategoryTitleView::updateMetrics() {
    // Measured as the titles' labels draw them, in either font.
    platform::Label probe;
    auto textWidth = [&probe](const QString& text, const QFont& font) {
        probe.setFont(font);
        probe.setText(text);
        return double(probe.intrinsicContentSize().width());
    };
    const double n = double(m_titles.size());
    double total = 0;
    // Reads m_scale through shownTitleFont, so it has to run again after each change of the scale.
    auto measure = [&] {
        m_widths.clear();
        m_textWidths.clear();
        total = 0;
        const QFont plain = shownTitleFont(false), selected = shownTitleFont(true);
        for (const QString& title : std::as_const(m_titles)) {
            const TextWidths text{textWidth(title, plain), textWidth(title, selected)};
            // The wider of the two fonts counts, so a title keeps its cell width when it is
            // selected: 40 plain and 46 selected give 46 before the increment. The list's size is
            // the current title's index, because the append comes after.
            const double w = cellWidthForIndex(int(m_widths.size()), std::ceil(std::max(text.normal, text.selected)));
            m_widths.append(w);
            m_textWidths.append(text);
            total += w;
        }
    };
    // n titles have n + 1 gaps, both ends included: three of 80 with spacing 10 need 240 + 40 =
    // 280.
    const auto fits = [&] { return total + (n + 1) * m_cellSpacing <= width(); };
    m_scale = 1;
    measure();
    // Too wide together: both fonts shrink alike, in small steps, until the titles fit or
    // the floor is reached; past the floor the bar scrolls.
    if (m_minimumScale < 1 && width() > 0 && n > 0 && !fits()) {
        constexpr double kStep = 0.02;
        while (!fits() && m_scale > m_minimumScale) {
            // Clamping to the floor is what ends the loop when nothing fits: with a floor of 0.95
            // the scales tried are 0.98, 0.96 and 0.95.
            m_scale = std::max(m_minimumScale, m_scale - kStep);
            measure();
        }
    }
    // Titles that fit share the room left evenly around them.
    m_appliedSpacing = m_cellSpacing;
    // Three titles of 80 in a bar of 360 get (360 - 240) / 4 = 30 per gap.
    if (m_averageSpacing && n > 0 && total + (n + 1) * m_cellSpacing < width())
        m_appliedSpacing = (width() - total) / (n + 1);
    auto* layout = static_cast<platform::CollectionFlowLayout*>(m_collection->layout());
    // In a horizontal flow layout the line spacing is the gap along the scroll direction. It and
    // the end insets must equal the spacing itemCenter uses, or the lines would drift off their
    // titles.
    layout->setMinimumLineSpacing(m_appliedSpacing);
    layout->setSectionInset(QMarginsF(m_appliedSpacing, 0, m_appliedSpacing, 0));
}

void CategoryTitleView::layoutSubviews() {
    platform::View::layoutSubviews();
    const QRect old = m_collection->geometry();
    m_collection->setGeometry(rect());
    // A pass that leaves the size unchanged skips the measuring and the reload.
    if (old.size() != size()) {
        updateMetrics();
        m_collection->reloadData();
        // Where the chosen title lies depends on the width: a title chosen before the bar had
        // its size (a page opened on its second tab while it slid in) is brought back to the
        // middle, within the titles.
        if (m_selectedIndex >= 0 && m_collection->numberOfItems(0) > m_selectedIndex)
            m_collection->scrollToItem(platform::IndexPath(0, m_selectedIndex),
                                       platform::CollectionView::ScrollPosition::CenteredHorizontally, false);
    }
    // Uses the stored position, so a line halfway between two titles stays halfway when the widths
    // change.
    placeIndicators(m_indicatorPosition);
    // Capped at half the bar, so the two fades never overlap.
    const int fadeWidth = std::min(int(pager_metrics::kTitleFadeWidth), width() / 2);
    m_startFade->setGeometry(0, 0, fadeWidth, height());
    m_endFade->setGeometry(width() - fadeWidth, 0, fadeWidth, height());
    updateFades();
}

void CategoryTitleView::updateFades() {
    // Transparent (the background's own colour) at the inner edge, and opaque over the
    // outer half, so that nothing of a cut title is left standing at the end.
    const QColor shown = backgroundColor();
    // The fades cover titles with the bar's own colour, which works only if that colour is opaque.
    const bool fades = shown.alpha() == 255;
    QColor clear = shown;
    clear.setAlpha(0);
    // Only the titles' text counts: the room at the ends, and the room a title's cell keeps
    // for the other font, may lie out of sight without cutting a word.
    const double offset = m_collection->contentOffset().x();
    const double seen = m_collection->width();
    const auto textHalf = [this](int index) {
        const TextWidths& text = m_textWidths.at(index);
        return (index == m_selectedIndex ? text.selected : text.normal) / 2;
    };
    const int last = int(m_textWidths.size()) - 1;
    // If the first text starts at 15, the start fade shows once the offset passes 15.5; the half
    // pixel absorbs rounding. The test of last comes first because textHalf may not read an empty
    // list.
    const bool beforeStart = fades && last >= 0 && itemCenter(0) - textHalf(0) < offset - 0.5;
    const bool pastEnd = fades && last >= 0 && itemCenter(last) + textHalf(last) > offset + seen + 0.5;
    for (platform::GradientView* fade : {m_startFade, m_endFade}) {
        const bool show = fade == m_startFade ? beforeStart : pastEnd;
        if (show) {
            fade->setColors({clear, shown, shown});
            fade->raise();
        }
        fade->setHidden(!show);
    }
}

void CategoryTitleView::placeIndicators(double position) {
    // Stored unclamped and even without titles, so that later layouts and new indicators can place
    // the lines again.
    m_indicatorPosition = position;
    if (m_titles.isEmpty())
        return;
    position = std::clamp(position, 0.0, double(m_titles.size() - 1));
    const int left = int(std::floor(position));
    const int right = std::min(left + 1, int(m_titles.size()) - 1);
    const double t = position - left;
    // Centres 35 and 100 at a position of 0.25 give 51.25. On the last title both centres are the
    // same, so the line stays there.
    const double x = itemCenter(left) + (itemCenter(right) - itemCenter(left)) * t;
    for (CategoryIndicatorLineView* indicator : std::as_const(m_indicators)) {
        indicator->placeUnder(x, height());
        indicator->raise();
    }
}

// Restyles the cells in sight without a reload, which is enough because the cell widths already
// allow for either font. Other cells get their look from cellForItem when they are asked for.
void CategoryTitleView::refreshVisibleCells() {
    for (platform::CollectionViewCell* cell : m_collection->visibleCells()) {
        auto* title = qobject_cast<CategoryTitleCell*>(cell);
        const platform::IndexPath path = m_collection->indexPathForCell(cell);
        // A cell without a place in the collection view has a negative row and is passed over.
        if (title && path.row >= 0)
            configureCell(*title, path.row);
    }
}

// ---- collection -----------------------------------------------------------------------------

int CategoryTitleView::numberOfItems(platform::CollectionView&, int) { return int(m_titles.size()); }

platform::CollectionViewCell* CategoryTitleView::cellForItem(platform::CollectionView& view,
                                                             const platform::IndexPath& path) {
    auto* cell = static_cast<CategoryTitleCell*>(view.dequeueReusableCell(kCellIdentifier, path));
    configureCell(*cell, path.row);
    return cell;
}

// Sets everything a title shows, since a reused cell still carries another title's look.
// Subclasses call this first and then add their own.
void CategoryTitleView::configureCell(CategoryTitleCell& cell, int index) {
    const bool selected = index == m_selectedIndex;
    cell.titleLabel()->setText(m_titles.value(index));
    cell.titleLabel()->setFont(shownTitleFont(selected));
    cell.titleLabel()->setTextColor(selected ? m_titleSelectedColor : m_titleColor);
    // Clears a dot left from earlier use; CategoryDotTitleView sets its own right after this.
    cell.setDot(false, QColor(), QSizeF(), QPointF());
}

void CategoryTitleView::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    if (path.row < 0 || path.row >= m_titles.size())
        return;
    // The pager is told before select() runs, so the delegate's reports come after the pager has
    // been called.
    if (m_pager)
        m_pager->didClickSelectedItemAtIndex(path.row);
    select(path.row, true);
}

QSizeF CategoryTitleView::sizeForItem(platform::CollectionView&, platform::CollectionFlowLayout&,
                                      const platform::IndexPath& path) {
    // The width comes from the last updateMetrics, not from measuring here.
    return QSizeF(itemWidth(path.row), height());
}
