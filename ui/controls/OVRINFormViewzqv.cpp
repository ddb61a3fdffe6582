/*
 * Lays out a table of texts in three steps: measure, build the views, draw the grid. Each data row
 * becomes one section of the collection view and each text one item, with this view as both data
 * source and delegate. The picture's lines and the item sizes come from the same m_itemWidth and
 * m_itemHeights, which is what keeps texts and lines aligned. Nothing is measured again later, so
 * other data or another width needs a new form.
 */
#include "ui/controls/OVRINFormViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ImageDrawing.h"
#include "foundation/util/NSString+Addition.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/ControlsMetrics.h"
#include "ui/controls/OVRINFormCellzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/OVRINLeftAlignFlowLayoutzqv.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
// A box is never lower than this; its label keeps 15 pt at each side and 8 pt above and
// below, and the text gets one more point of height than it measures.
constexpr double kMinimumRowHeight = 50;
// Twice the cell label's side margin of 15; the 16 below is likewise twice its 8 pt top and bottom
// margin.
constexpr double kTextSideInsets = 30;
constexpr double kTextHeightExtra = 1 + 16;
constexpr double kCornerRadius = 4;
} // namespace

OVRINFormViewzqv::OVRINFormViewzqv(double viewWidth, const QList<QStringList>& datas, QWidget* parent)
    : platform::View(parent), m_datas(datas), m_viewWidth(viewWidth) {
    // The order matters: measuring sets the frame that the next step reads through bounds(), and
    // drawing needs both the measured heights and the image view made in between.
    ovrin_handleDatas();
    ovrin_setupViews();
    ovrin_draw();
}

void OVRINFormViewzqv::ovrin_handleDatas() {
    setOvrin_background(this, OVRINThemeManagerzqv::sharedManager().backgroundColor);
    m_rows = qint32(m_datas.size());
    m_columns = 0;
    for (const QStringList& row : m_datas)
        m_columns = std::max(m_columns, qint32(row.size()));
    // The longest row sets the width of every box. A width of 300 with 3 columns gives boxes of
    // 100, leaving 70 for the text; without columns the division is skipped.
    m_itemWidth = m_columns > 0 ? m_viewWidth / m_columns : 0;

    const QFont font = platform::Fonts::system(controls_metrics::kGridFont);
    const QSizeF textBounds(m_itemWidth - kTextSideInsets, 0);   // height 0: unbounded
    m_itemHeights.clear();
    double height = 0;
    for (const QStringList& row : m_datas) {
        // A row is as high as its tallest box. A text 15 high needs 32 and is raised to 50, while
        // one 43 high gives 60. The minimum is applied per text, so a row without entries keeps a
        // height of 0.
        double rowHeight = 0;
        for (const QString& text : row) {
            const double textHeight = boundingRectWithfont(text, font, textBounds).height();
            rowHeight = std::max(rowHeight, std::max(kMinimumRowHeight, textHeight + kTextHeightExtra));
        }
        m_itemHeights.append(rowHeight);
        height += rowHeight;
    }
    // Only the frame is rounded to whole points; the stored row heights keep their fractions.
    setFrame(QRect(0, 0, int(std::lround(m_viewWidth)), int(std::lround(height))));
}

void OVRINFormViewzqv::ovrin_setupViews() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    m_backgroundImageView = new platform::ImageView;
    setOvrin_background(m_backgroundImageView, theme.backgroundColor);
    m_backgroundImageView->setFrame(bounds());
    // Added before the collection view, so the lines lie beneath the texts.
    ovrin_add(this, m_backgroundImageView);

    // Left-aligned: the plain flow layout would centre the lone box of a short row or
    // spread its boxes over the whole width, out of the grid's boxes.
    auto* layout = new OVRINLeftAlignFlowLayoutzqv;
    layout->setMinimumLineSpacing(0);
    // Both spacings must stay 0: the drawn lines assume that boxes touch, and any gap would push
    // later boxes off the grid.
    layout->setMinimumInteritemSpacing(0);
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Vertical);

    m_collection = new platform::CollectionView(layout);
    m_collection->setFrame(bounds());
    m_collection->setBackgroundColor(Qt::transparent);
    m_collection->registerCell<OVRINFormCellzqv>(cellID<OVRINFormCellzqv>());
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    ovrin_add(this, m_collection);
}

void OVRINFormViewzqv::ovrin_draw() {
    const QSizeF size(width(), height());
    const double scale = mainScreenScale();
    QImage image = newImageContext(size, scale);
    if (image.isNull() || m_columns == 0)
        return;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    image = image.convertToFormat(QImage::Format_RGB32);
    // Lets the drawing below use points: with a scale of 2, x = 100 lands on pixel 200.
    image.setDevicePixelRatio(scale);
    // The format has no alpha, so the corners outside the rounded border need this colour too.
    image.fill(theme.backgroundColor);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height(), r = kCornerRadius;

    // The border runs along the picture's edge: only the inner half of its line shows.
    QPainterPath border;
    // Runs clockwise from the end of the top left corner. Qt counts angles counter-clockwise from
    // three o'clock, so the top right arc starts at 90 and a sweep of -90 takes it down to the
    // right edge.
    border.moveTo(r, 0);
    border.lineTo(w - r, 0);
    border.arcTo(QRectF(w - 2 * r, 0, 2 * r, 2 * r), 90, -90);
    border.lineTo(w, h - r);
    border.arcTo(QRectF(w - 2 * r, h - 2 * r, 2 * r, 2 * r), 0, -90);
    border.lineTo(r, h);
    border.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), 270, -90);
    border.lineTo(0, r);
    border.arcTo(QRectF(0, 0, 2 * r, 2 * r), 180, -90);
    border.closeSubpath();
    painter.setBrush(theme.backgroundColor);
    painter.setPen(QPen(theme.titleColor, 1));
    painter.drawPath(border);

    QPainterPath lines;
    double y = 0;
    // The last row gets no line, since the border closes it. Heights of 50, 60 and 50 give lines
    // at 50 and 110.
    for (qint32 row = 0; row + 1 < m_rows; ++row) {
        y += m_itemHeights.at(row);
        lines.moveTo(0, y);
        lines.lineTo(w, y);
    }
    // Column lines run the full height, so the missing boxes of a short row are still drawn, just
    // without text.
    for (qint32 column = 1; column < m_columns; ++column) {
        const double x = column * m_itemWidth;
        lines.moveTo(x, 0);
        lines.lineTo(x, h);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme.titleColor, theme.separatorHeight, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(lines);
    painter.end();

    m_backgroundImageView->setImage(image);
}

int OVRINFormViewzqv::numberOfSections(platform::CollectionView&) { return m_rows; }

int OVRINFormViewzqv::numberOfItems(platform::CollectionView&, int section) {
    return int(m_datas.value(section).size());
}

platform::CollectionViewCell* OVRINFormViewzqv::cellForItem(platform::CollectionView& view,
                                                            const platform::IndexPath& path) {
    // The cast holds because OVRINFormCellzqv is the class registered under this identifier.
    auto* cell = static_cast<OVRINFormCellzqv*>(view.dequeueReusableCell(cellID<OVRINFormCellzqv>(), path));
    cell->setText(m_datas.value(path.section).value(path.row));
    return cell;
}

QSizeF OVRINFormViewzqv::sizeForItem(platform::CollectionView&, platform::CollectionFlowLayout&,
                                     const platform::IndexPath& path) {
    // All boxes of a row share its height, even those whose own text is shorter.
    return QSizeF(m_itemWidth, m_itemHeights.value(path.section));
}
