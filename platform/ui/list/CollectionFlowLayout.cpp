/*
 * Works out where each item, header and footer of a collection view goes, and answers lookups from
 * the result. prepare() asks the view for its counts and the delegate for sizes, insets and
 * spacings, then fills a list of elements, a list of bands along the scrolling axis and index
 * tables into the elements. The lookups read these tables and compute no positions, so their
 * answers are as fresh as the last prepare(). A changed setting invalidates the layout; new
 * positions come with the next prepare().
 */
#include "platform/ui/list/CollectionFlowLayout.h"

#include "platform/ui/list/CollectionView.h"

#include <algorithm>

namespace platform {

// The setters come here without comparing old and new values, so setting the same value again
// invalidates the layout too.
void CollectionFlowLayout::changed() {
    invalidateLayout();
}

void CollectionFlowLayout::setScrollDirection(ScrollDirection direction) {
    m_direction = direction;
    changed();
}

void CollectionFlowLayout::setItemSize(const QSizeF& size) {
    m_itemSize = size;
    changed();
}

void CollectionFlowLayout::setLineAlignment(LineAlignment alignment) {
    m_lineAlignment = alignment;
    changed();
}

void CollectionFlowLayout::setMinimumLineSpacing(double spacing) {
    m_lineSpacing = spacing;
    changed();
}

void CollectionFlowLayout::setMinimumInteritemSpacing(double spacing) {
    m_interitemSpacing = spacing;
    changed();
}

void CollectionFlowLayout::setSectionInset(const QMarginsF& inset) {
    m_sectionInset = inset;
    changed();
}

void CollectionFlowLayout::setHeaderReferenceSize(const QSizeF& size) {
    m_headerSize = size;
    changed();
}

void CollectionFlowLayout::setFooterReferenceSize(const QSizeF& size) {
    m_footerSize = size;
    changed();
}

// The delegate takes the layout as non-const, hence the cast. Its default answer reads itemSize()
// back from this layout. A delegate must not call this method from its own sizeForItem(), as the
// two would call each other without end; the same holds for the three methods below.
QSizeF CollectionFlowLayout::sizeForItem(const IndexPath& path) const {
    CollectionView* cv = collectionView();
    return cv ? cv->delegateOrDefault().sizeForItem(*cv, const_cast<CollectionFlowLayout&>(*this), path) : m_itemSize;
}

QMarginsF CollectionFlowLayout::insetForSection(int section) const {
    CollectionView* cv = collectionView();
    return cv ? cv->delegateOrDefault().insetForSection(*cv, const_cast<CollectionFlowLayout&>(*this), section)
              : m_sectionInset;
}

double CollectionFlowLayout::lineSpacingForSection(int section) const {
    CollectionView* cv = collectionView();
    return cv ? cv->delegateOrDefault().minimumLineSpacingForSection(*cv, const_cast<CollectionFlowLayout&>(*this), section)
              : m_lineSpacing;
}

double CollectionFlowLayout::interitemSpacingForSection(int section) const {
    CollectionView* cv = collectionView();
    return cv ? cv->delegateOrDefault().minimumInteritemSpacingForSection(*cv, const_cast<CollectionFlowLayout&>(*this),
                                                                         section)
              : m_interitemSpacing;
}

void CollectionFlowLayout::prepare() {
    // Cleared before the check for a view, so that a layout without one answers lookups with
    // nothing instead of old positions.
    m_elements.clear();
    m_bands.clear();
    m_itemIndex.clear();
    m_headerIndex.clear();
    m_footerIndex.clear();
    m_contentSize = QSizeF();
    CollectionView* cv = collectionView();
    if (!cv)
        return;
    const bool vertical = m_direction == ScrollDirection::Vertical;
    // Positions are worked out in "along" (the scrolling axis) and "across" terms.
    const double viewAcross = vertical ? cv->width() : cv->height();
    // Turns along/across terms into x and y. rect(100, 10, 50, 90) is x 10, y 100, 90 wide and 50
    // high in a vertical flow, but x 100, y 10, 50 wide and 90 high in a horizontal one.
    auto rect = [vertical](double along, double across, double alongSize, double acrossSize) {
        return vertical ? QRectF(across, along, acrossSize, alongSize) : QRectF(along, across, alongSize, acrossSize);
    };
    CollectionFlowLayout& self = *this;
    CollectionViewDelegate& d = cv->delegateOrDefault();
    const int sections = cv->numberOfSections();
    m_itemIndex.resize(sections);
    // -1 stands for a section without a header or footer; the supplementary lookup turns it into
    // no answer.
    m_headerIndex.assign(sections, -1);
    m_footerIndex.assign(sections, -1);
    double along = 0;
    for (int s = 0; s < sections; ++s) {
        const QMarginsF inset = d.insetForSection(*cv, self, s);
        const double lineSpacing = d.minimumLineSpacingForSection(*cv, self, s);
        const double itemSpacing = d.minimumInteritemSpacingForSection(*cv, self, s);
        const double before = vertical ? inset.top() : inset.left();
        const double after = vertical ? inset.bottom() : inset.right();
        const double acrossStart = vertical ? inset.left() : inset.top();
        const double acrossSpace = viewAcross - acrossStart - (vertical ? inset.right() : inset.bottom());

        const QSizeF headerRef = d.referenceSizeForHeader(*cv, self, s);
        const double headerAlong = vertical ? headerRef.height() : headerRef.width();
        if (headerAlong > 0) {
            // Read before the push_back below, size() is the place the header is about to take.
            // The band must use the same number, so the three lines keep their order.
            m_headerIndex[s] = int(m_elements.size());
            m_bands.push_back({along, along + headerAlong, int(m_elements.size()), 1});
            m_elements.push_back(CollectionLayoutAttributes::supplementary(HeaderKind, IndexPath(s, 0),
                                                                            rect(along, 0, headerAlong, viewAcross)));
            along += headerAlong;
        }

        // The insets count for a section without items too: it still takes up its header, both
        // insets and its footer.
        along += before;
        const int items = cv->numberOfItems(s);
        m_itemIndex[s].assign(items, -1);
        int i = 0;
        bool firstLine = true;
        while (i < items) {
            // Collect a line.
            std::vector<QSizeF> sizes;
            double used = 0;
            int j = i;
            while (j < items) {
                const QSizeF size = d.sizeForItem(*cv, self, IndexPath(s, j));
                const double w = vertical ? size.width() : size.height();
                // The first item of a line has no spacing before it and is taken whatever its
                // size. An item wider than the space so gets a line of its own, and the outer loop
                // moves on by at least one item each time.
                const double needed = sizes.empty() ? w : used + itemSpacing + w;
                // The small allowance keeps rounding errors from pushing out an item that just
                // fits. With 300 of space, items of 90 and a spacing of 10, the line needs 90,
                // 190, then 290; a fourth item would need 390 and starts the next line.
                if (!sizes.empty() && needed > acrossSpace + 0.001)
                    break;
                used = needed;
                sizes.push_back(size);
                ++j;
            }
            // Line spacing stands between two lines of a section, not before its first or after
            // its last, where the insets apply.
            if (!firstLine)
                along += lineSpacing;
            firstLine = false;
            double thickness = 0;
            double total = 0;
            for (const QSizeF& size : sizes) {
                thickness = std::max(thickness, vertical ? size.height() : size.width());
                total += vertical ? size.width() : size.height();
            }
            // Spread over the line; a lone item is centred.
            const int n = int(sizes.size());
            // For that line of three 90s in 300, starting at 10, total is 270 and the gap is (300
            // - 270) / 2 = 15 instead of 10. The items start at 10, 115 and 220, and the last ends
            // at 310, the far end of the space. A lone item has no gap to widen, and n - 1 would
            // be zero, so it is handled apart; if it is too wide it stays at the start.
            double position = acrossStart;
            double gap = itemSpacing;
            if (m_lineAlignment == LineAlignment::Leading)
                gap = itemSpacing;
            else if (n == 1)
                position = acrossStart + std::max(0.0, (acrossSpace - total) / 2);
            else
                gap = std::max(itemSpacing, (acrossSpace - total) / (n - 1));
            const int first = int(m_elements.size());
            for (int k = 0; k < n; ++k) {
                const double w = vertical ? sizes[k].width() : sizes[k].height();
                const double t = vertical ? sizes[k].height() : sizes[k].width();
                const double offsetAlong = (thickness - t) / 2;
                m_itemIndex[s][i + k] = int(m_elements.size());
                m_elements.push_back(CollectionLayoutAttributes::cell(IndexPath(s, i + k),
                                                                      rect(along + offsetAlong, position, t, w)));
                position += w + gap;
            }
            // The band spans the thickest item, so it covers the frames of the thinner ones
            // centred in it.
            m_bands.push_back({along, along + thickness, first, n});
            along += thickness;
            i = j;
        }
        along += after;

        const QSizeF footerRef = d.referenceSizeForFooter(*cv, self, s);
        const double footerAlong = vertical ? footerRef.height() : footerRef.width();
        if (footerAlong > 0) {
            m_footerIndex[s] = int(m_elements.size());
            m_bands.push_back({along, along + footerAlong, int(m_elements.size()), 1});
            m_elements.push_back(CollectionLayoutAttributes::supplementary(FooterKind, IndexPath(s, 0),
                                                                            rect(along, 0, footerAlong, viewAcross)));
            along += footerAlong;
        }
    }
    // Across the scrolling axis the content is as large as the view, even if an oversized item
    // reaches beyond it.
    m_contentSize = vertical ? QSizeF(viewAcross, along) : QSizeF(along, viewAcross);
}

QList<CollectionLayoutAttributes> CollectionFlowLayout::layoutAttributesForElements(const QRectF& rect) const {
    QList<CollectionLayoutAttributes> result;
    const bool vertical = m_direction == ScrollDirection::Vertical;
    const double lo = vertical ? rect.top() : rect.left();
    const double hi = vertical ? rect.bottom() : rect.right();
    // Bands are in order along the scrolling axis and do not overlap.
    auto it = std::lower_bound(m_bands.begin(), m_bands.end(), lo,
                               [](const Band& b, double value) { return b.end <= value; });
    // The search starts at the first band that ends after lo: with bands ending at 50, 110 and 170
    // and lo at 110, that is the third. The loop stops at the first band starting at hi or later,
    // so the cost follows what is in view, not the number of items.
    for (; it != m_bands.end() && it->start < hi; ++it) {
        for (int k = it->first; k < it->first + it->count; ++k) {
            const CollectionLayoutAttributes& a = m_elements[k];
            // A band is matched along one axis, so each frame is tested as well.
            // QRectF::intersects() is false for an empty frame; the second test lets an element of
            // zero size be found by its corner.
            if (a.frame.intersects(rect) || (a.frame.isEmpty() && rect.contains(a.frame.topLeft())))
                result.append(a);
        }
    }
    return result;
}

std::optional<CollectionLayoutAttributes> CollectionFlowLayout::layoutAttributesForItem(const IndexPath& path) const {
    if (path.section < 0 || path.section >= int(m_itemIndex.size()) || path.row < 0
        || path.row >= int(m_itemIndex[path.section].size()))
        return std::nullopt;
    return m_elements[m_itemIndex[path.section][path.row]];
}

std::optional<CollectionLayoutAttributes> CollectionFlowLayout::layoutAttributesForSupplementaryView(
    const QString& kind, const IndexPath& path) const {
    // Any kind but the header picks the footer table at first, so the test below must turn away
    // unknown kinds. The row of the path is not looked at, since a section has at most one of
    // each.
    const std::vector<int>& index = kind == HeaderKind ? m_headerIndex : m_footerIndex;
    if ((kind != HeaderKind && kind != FooterKind) || path.section < 0 || path.section >= int(index.size())
        || index[path.section] < 0)
        return std::nullopt;
    return m_elements[index[path.section]];
}

bool CollectionFlowLayout::shouldInvalidateForSizeChange(const QSizeF& oldSize, const QSizeF& newSize) const {
    // Only the width of a vertical flow (the height of a horizontal one) moves items.
    return m_direction == ScrollDirection::Vertical ? oldSize.width() != newSize.width()
                                                    : oldSize.height() != newSize.height();
}

} // namespace platform
