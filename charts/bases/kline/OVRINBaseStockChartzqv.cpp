/*
 * Builds the stacked views of a scrolling chart and keeps the rear scroll view in step with the
 * front one. The front view has this object as its delegate; the scroll hook copies its offset to
 * the rear view, cut to the content's ends. Subclasses add their own layers to the two content
 * views and extend that hook. The volume scaler is shared with whoever calls volumScaler(), and
 * its rectangles must be computed before the volume layers are filled from them.
 */
#include "charts/bases/kline/OVRINBaseStockChartzqv.h"

#include <QPainterPath>

OVRINBaseStockChartzqv::OVRINBaseStockChartzqv(QWidget* parent) : platform::View(parent) {
    const QRect all(QPoint(0, 0), size());
    m_stringView = new platform::chart::CanvasView;
    m_stringView->setGeometry(all);

    m_backScrollView = new platform::ScrollView;
    m_backScrollView->setGeometry(all);
    m_backScrollView->setShowsHorizontalScrollIndicator(false);
    m_backScrollView->setShowsVerticalScrollIndicator(false);
    m_backScrollView->setUserInteractionEnabled(false);
    addSubview(m_backScrollView);

    m_scrollView = new platform::ScrollView;
    m_scrollView->setGeometry(all);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setDelegate(this);
    m_redVolumLayer = new platform::ShapeLayer;
    m_greenVolumLayer = new platform::ShapeLayer;
    m_scrollView->contentView()->addLayer(m_redVolumLayer);
    m_scrollView->contentView()->addLayer(m_greenVolumLayer);
    addSubview(m_scrollView);

    // Added after both scroll views, so the labels lie over the bars and the grid.
    addSubview(m_stringView);
}

// The scroll view is a child and outlives this destructor body, so it drops the delegate before
// the object behind it is gone.
OVRINBaseStockChartzqv::~OVRINBaseStockChartzqv() { m_scrollView->setDelegate(nullptr); }

OVRINDBarScalerzqv& OVRINBaseStockChartzqv::volumScaler() {
    if (!m_volumScaler)
        m_volumScaler = std::make_unique<OVRINDBarScalerzqv>();
    return *m_volumScaler;
}

void OVRINBaseStockChartzqv::resetVolumScaler() { m_volumScaler = std::make_unique<OVRINDBarScalerzqv>(); }

void OVRINBaseStockChartzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    const QRect all(QPoint(0, 0), size());
    m_backScrollView->setGeometry(all);
    m_scrollView->setGeometry(all);
    m_stringView->setGeometry(all);
}

void OVRINBaseStockChartzqv::setVolumRect(const QRectF& rect) {
    m_redVolumLayer->setFrame(rect);
    m_greenVolumLayer->setFrame(rect);
}

void OVRINBaseStockChartzqv::scrollViewContentSizeDidChange() {
    const QPointF offset = m_scrollView->contentOffset();
    const double width = m_scrollView->width();
    const double content = m_scrollView->contentSize().width();
    // With a width of 300 and a content of 1000, an offset of -40 becomes 0 and one of 730 becomes
    // 700.
    QPointF back = offset;
    if (offset.x() < 0)
        back = QPointF(0, 0);
    else if (offset.x() + width > content)
        back = QPointF(content - width, 0);
    m_backScrollView->setContentOffset(back, false);
}

void OVRINBaseStockChartzqv::updateVolumLayer(const KLineBars& bars, platform::chart::Range range) {
    const OVRINDBarScalerzqv& scaler = volumScaler();
    const std::vector<QRectF>& rects = scaler.barRects();
    QPainterPath red, green;
    // The bar list and the rectangle list can differ in length, so the range is cut to the shorter
    // one before both are indexed.
    const platform::chart::Range r = range.clipped(std::min<qint64>(bars.size(), qint64(rects.size())));
    for (qint64 i = r.location; i < r.end(); ++i) {
        if (volumIsRed(*bars[i]))
            red.addRect(rects[size_t(i)]);
        else
            green.addRect(rects[size_t(i)]);
    }
    m_redVolumLayer->setPath(red);
    m_greenVolumLayer->setPath(green);
}

// Unless a subclass overrides this, the bars all go into the green layer.
bool OVRINBaseStockChartzqv::volumIsRed(const OVRINKLineDatazqv&) const { return false; }
