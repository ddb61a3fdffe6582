#pragma once

#include "platform/ui/view/Control.h"

namespace platform {

// A row of dots, one per page, the current one highlighted, centred in the control. A
// tap on the left half goes to the page before, on the right half to the page after,
// and sends ValueChanged; setting the page by code sends nothing.
class PageControl : public Control {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return m_hidesForSingle; }
    void setHidesForSinglePage(bool hides);
    QColor pageIndicatorTintColor() const { return m_dot; }
    void setPageIndicatorTintColor(const QColor& color);
    QColor currentPageIndicatorTintColor() const { return m_currentDot; }
    void setCurrentPageIndicatorTintColor(const QColor& color);

    // Dot size and the space between dots, in points.
    static constexpr double kDot = 7;
    static constexpr double kGap = 9;
    static QSize sizeForNumberOfPages(int pages);
    // The dot of a page, for the current bounds.
    QRectF dotRect(int page) const;

    QSize intrinsicContentSize() const override { return sizeForNumberOfPages(m_pages); }

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return showsDots(); }
    void endTracking(const QPointF& point, bool inside) override;

private:
    // Nothing is drawn for no page, nor for a single page when it hides for one.
    bool showsDots() const;

    int m_pages = 0;
    int m_current = 0;
    bool m_hidesForSingle = false;
    QColor m_dot{255, 255, 255, 77};
    QColor m_currentDot = Qt::white;
};

} // namespace platform
