#pragma once

#include "platform/ui/list/CollectionViewLayout.h"

#include <QMarginsF>
#include <vector>

namespace platform {

// Items flow in lines, as words in a paragraph: across the view and then down
// (vertical scrolling), or down the view and then across (horizontal scrolling).
// A line takes as many items as fit between the section's insets with at least the
// inter-item spacing between them; its items are spread over the full line (a lone
// item is centred), or with LineAlignment::Leading start at the line's start the
// inter-item spacing apart (a grid whose last line is not full keeps its columns);
// items are centred across the line; lines are the line spacing apart.
// Each section may have a header and a footer across its whole width (vertical) or
// height (horizontal). Sizes, insets and spacings may differ per item and per section
// through the collection view's delegate.
class CollectionFlowLayout : public CollectionViewLayout {
    Q_OBJECT
public:
    enum class ScrollDirection { Vertical, Horizontal };
    enum class LineAlignment { Justified, Leading };
    static inline const QString HeaderKind = QStringLiteral("header");
    static inline const QString FooterKind = QStringLiteral("footer");

    ScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(ScrollDirection direction);
    LineAlignment lineAlignment() const { return m_lineAlignment; }
    void setLineAlignment(LineAlignment alignment);
    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF& size);
    // Between lines / between items of a line.
    double minimumLineSpacing() const { return m_lineSpacing; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return m_interitemSpacing; }
    void setMinimumInteritemSpacing(double spacing);
    QMarginsF sectionInset() const { return m_sectionInset; }
    void setSectionInset(const QMarginsF& inset);
    // Height (vertical) or width (horizontal) of the section headers and footers; zero
    // shows none.
    QSizeF headerReferenceSize() const { return m_headerSize; }
    void setHeaderReferenceSize(const QSizeF& size);
    QSizeF footerReferenceSize() const { return m_footerSize; }
    void setFooterReferenceSize(const QSizeF& size);

    // The values for a section or item: the delegate's answers, which default to the
    // properties above.
    QSizeF sizeForItem(const IndexPath& path) const;
    QMarginsF insetForSection(int section) const;
    double lineSpacingForSection(int section) const;
    double interitemSpacingForSection(int section) const;

    void prepare() override;
    QSizeF contentSize() const override { return m_contentSize; }
    QList<CollectionLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const override;
    std::optional<CollectionLayoutAttributes> layoutAttributesForItem(const IndexPath& path) const override;
    std::optional<CollectionLayoutAttributes> layoutAttributesForSupplementaryView(const QString& kind,
                                                                                const IndexPath& path) const override;
    bool shouldInvalidateForSizeChange(const QSizeF& oldSize, const QSizeF& newSize) const override;

private:
    // A band across the scrolling axis: a line of items, or a header or footer.
    struct Band {
        double start;
        double end;
        int first;   // index into m_elements
        int count;
    };
    void changed();

    ScrollDirection m_direction = ScrollDirection::Vertical;
    LineAlignment m_lineAlignment = LineAlignment::Justified;
    QSizeF m_itemSize{50, 50};
    double m_lineSpacing = 10;
    double m_interitemSpacing = 10;
    QMarginsF m_sectionInset;
    QSizeF m_headerSize;
    QSizeF m_footerSize;

    QSizeF m_contentSize;
    std::vector<CollectionLayoutAttributes> m_elements;
    std::vector<Band> m_bands;
    std::vector<std::vector<int>> m_itemIndex;   // section -> item -> index into m_elements
    std::vector<int> m_headerIndex, m_footerIndex;
};

} // namespace platform
