#include "platform/ui/view/WheelPicker.h"

#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <cmath>

namespace platform {

namespace {

// A press that moves less than this is a tap.
constexpr double kWheelTapSlop = 5;
// How far a quick drag carries on, in seconds of its speed.
constexpr double kCarry = 0.25;
constexpr double kFurthestAngle = 1.25;  // radians from the front

} // namespace

WheelPicker::WheelPicker(QWidget* parent) : View(parent) {
    QWidget::setFont(Fonts::system(20));
}

WheelPicker::~WheelPicker() {
    Animator::removeAnimations(this);
}

void WheelPicker::setNumberOfColumns(int columns) {
    columns = std::max(0, columns);
    while (m_columns.size() > columns) {
        stopTurning(int(m_columns.size()) - 1);
        m_columns.removeLast();
    }
    while (m_columns.size() < columns)
        m_columns.append(Column{});
    update();
}

void WheelPicker::setColumns(const QList<QStringList>& columns) {
    setNumberOfColumns(int(columns.size()));
    for (int i = 0; i < columns.size(); ++i)
        setRows(i, columns[i]);
}

void WheelPicker::setRows(int column, const QStringList& rows) {
    if (column < 0 || column >= m_columns.size())
        return;
    stopTurning(column);
    Column& c = m_columns[column];
    c.rows = rows;
    c.selected = rows.isEmpty() ? 0 : std::clamp(c.selected, 0, int(rows.size()) - 1);
    c.offset = c.selected;
    update();
}

int WheelPicker::selectedRow(int column) const {
    if (column < 0 || column >= m_columns.size() || m_columns[column].rows.isEmpty())
        return -1;
    return m_columns[column].selected;
}

void WheelPicker::selectRow(int row, int column, bool animated) {
    if (column < 0 || column >= m_columns.size() || m_columns[column].rows.isEmpty())
        return;
    row = std::clamp(row, 0, int(m_columns[column].rows.size()) - 1);
    m_columns[column].selected = row;
    settle(column, row, animated ? 250 : 0, false);
}

void WheelPicker::setColumnWidths(const QList<double>& widths) {
    for (int i = 0; i < m_columns.size(); ++i)
        m_columns[i].width = std::max(0.0, widths.value(i));
    update();
}

void WheelPicker::setColumnLabel(int column, const QString& label) {
    if (column >= 0 && column < m_columns.size()) {
        m_columns[column].label = label;
        update();
    }
}

void WheelPicker::setRowHeight(double height) {
    m_rowHeight = std::max(1.0, height);
    update();
}

void WheelPicker::setTextColor(const QColor& color) {
    m_textColor = color;
    update();
}

void WheelPicker::setBandColor(const QColor& color) {
    m_bandColor = color;
    update();
}

QRectF WheelPicker::columnRect(int column) const {
    double fixed = 0;
    int shared = 0;
    for (const Column& c : m_columns) {
        fixed += c.width;
        shared += c.width > 0 ? 0 : 1;
    }
    const double share = shared > 0 ? std::max(0.0, width() - fixed) / shared : 0;
    const double total = fixed + share * shared;
    double x = (width() - total) / 2;
    for (int i = 0; i < m_columns.size(); ++i) {
        const double w = m_columns[i].width > 0 ? m_columns[i].width : share;
        if (i == column)
            return QRectF(x, 0, w, height());
        x += w;
    }
    return QRectF();
}

int WheelPicker::columnAt(const QPointF& point) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (columnRect(i).contains(point))
            return i;
    }
    return -1;
}

QRectF WheelPicker::bandRect() const {
    return QRectF(0, (height() - m_rowHeight) / 2, width(), m_rowHeight);
}

double WheelPicker::clampOffset(const Column& c, double offset, bool rubberBand) const {
    const double last = std::max(0, int(c.rows.size()) - 1);
    if (!rubberBand)
        return std::clamp(offset, 0.0, last);
    // Past the ends the wheel follows the finger at a third of its speed.
    if (offset < 0)
        return offset / 3;
    if (offset > last)
        return last + (offset - last) / 3;
    return offset;
}

void WheelPicker::stopTurning(int column) {
    if (column < 0 || column >= m_columns.size())
        return;
    if (Animator* a = m_columns[column].animation)
        a->stop();
    m_columns[column].animation = nullptr;
}

void WheelPicker::settle(int column, double target, int durationMs, bool byUser) {
    stopTurning(column);
    Column& c = m_columns[column];
    target = clampOffset(c, std::round(target), false);
    const double from = c.offset;
    const int before = c.selected;
    auto rest = [this, column, target, before, byUser] {
        if (column >= m_columns.size())
            return;
        Column& col = m_columns[column];
        col.offset = target;
        col.selected = int(target);
        col.animation = nullptr;
        update();
        if (byUser && col.selected != before)
            emit rowSelected(col.selected, column);
    };
    if (durationMs <= 0 || from == target) {
        rest();
        return;
    }
    Animator& a = Animator::with(durationMs)
                      .progress(this,
                                [this, column, from, target](double e) {
                                    if (column < m_columns.size()) {
                                        m_columns[column].offset = from + (target - from) * e;
                                        update();
                                    }
                                })
                      .curve(QEasingCurve::OutCubic)
                      .completion([rest](bool finished) {
                          if (finished)
                              rest();
                      });
    c.animation = a.start();
}

void WheelPicker::mousePressEvent(QMouseEvent* event) {
    const int column = event->button() == Qt::LeftButton ? columnAt(event->position()) : -1;
    if (column < 0 || m_columns[column].rows.isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
    stopTurning(column);
    m_dragColumn = column;
    m_pressY = m_lastY = event->position().y();
    m_pressOffset = m_columns[column].offset;
    m_lastTime = qint64(event->timestamp());
    m_velocity = 0;
    m_dragged = false;
}

void WheelPicker::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragColumn < 0) {
        event->ignore();
        return;
    }
    event->accept();
    const double y = event->position().y();
    if (!m_dragged && std::abs(y - m_pressY) < kWheelTapSlop)
        return;
    m_dragged = true;
    Column& c = m_columns[m_dragColumn];
    c.offset = clampOffset(c, m_pressOffset - (y - m_pressY) / m_rowHeight, true);
    const qint64 time = qint64(event->timestamp());
    if (time > m_lastTime) {
        const double instant = -(y - m_lastY) / m_rowHeight / ((time - m_lastTime) / 1000.0);
        m_velocity = 0.6 * instant + 0.4 * m_velocity;
        m_lastTime = time;
        m_lastY = y;
    }
    update();
}

void WheelPicker::mouseReleaseEvent(QMouseEvent* event) {
    const int column = std::exchange(m_dragColumn, -1);
    if (column < 0 || column >= m_columns.size()) {
        event->ignore();
        return;
    }
    event->accept();
    Column& c = m_columns[column];
    if (!m_dragged) {
        // A tap brings the row under it to the band.
        const double radius = height() / 2.0;
        const double dy = std::clamp(event->position().y() - height() / 2.0, -radius * 0.99, radius * 0.99);
        const double rows = radius * std::asin(dy / radius) / m_rowHeight;
        settle(column, c.offset + std::round(rows), 250, true);
        return;
    }
    // A finger held still before lifting leaves no speed.
    if (qint64(event->timestamp()) - m_lastTime > 100)
        m_velocity = 0;
    const double target = c.offset + m_velocity * kCarry;
    const int duration = int(std::clamp(std::abs(target - c.offset) * 60 + 200, 200.0, 900.0));
    settle(column, target, duration, true);
}

void WheelPicker::wheelEvent(QWheelEvent* event) {
    const int column = columnAt(event->position());
    const int notches = event->angleDelta().y() / 120;
    if (column < 0 || notches == 0 || m_columns[column].rows.isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
    settle(column, m_columns[column].selected - notches, 150, true);
}

void WheelPicker::setBandShape(double cornerRadius, double sideInset) {
    m_bandRadius = cornerRadius;
    m_bandInset = sideInset;
    update();
}

void WheelPicker::setSelectedRowStyle(const QColor& color, const QFont& font) {
    m_selectedColor = color;
    m_selectedFont = font;
    update();
}

void WheelPicker::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF band = bandRect();
    QPainterPath bandPath;
    bandPath.addRoundedRect(band.adjusted(m_bandInset, 0, -m_bandInset, 0), m_bandRadius, m_bandRadius);
    painter.fillPath(bandPath, m_bandColor);

    const double radius = height() / 2.0;
    const double centre = height() / 2.0;
    const QFont base = font();
    const QFontMetricsF metrics(base);
    for (int ci = 0; ci < m_columns.size(); ++ci) {
        const Column& c = m_columns[ci];
        const QRectF area = columnRect(ci);
        if (c.rows.isEmpty() || area.width() <= 0)
            continue;
        painter.save();
        painter.setClipRect(area);
        // Rows sit on a cylinder seen from the front: squeezed and faded towards the edges.
        const int reach = int(std::ceil(radius * kFurthestAngle / m_rowHeight)) + 1;
        const int first = std::max(0, int(std::floor(c.offset)) - reach);
        const int last = std::min(int(c.rows.size()) - 1, int(std::ceil(c.offset)) + reach);
        for (int i = first; i <= last; ++i) {
            const double angle = (i - c.offset) * m_rowHeight / radius;
            // Rows turned further away than this are too thin to read.
            if (std::abs(angle) >= kFurthestAngle)
                continue;
            const double y = centre + radius * std::sin(angle);
            const double squeeze = std::cos(angle);
            const bool onBand = i == c.selected && m_selectedColor;
            QColor color = onBand ? *m_selectedColor : m_textColor;
            color.setAlphaF(float(color.alphaF() * std::max(0.2, 1.0 - std::abs(i - c.offset) * 0.3)));
            painter.save();
            painter.translate(area.center().x(), y);
            painter.scale(1.0, squeeze);
            painter.setPen(color);
            painter.setFont(onBand && m_selectedFont ? *m_selectedFont : base);
            const QString text = metrics.elidedText(c.rows[i], Qt::ElideRight, area.width() - 8);
            painter.drawText(QRectF(-area.width() / 2, -m_rowHeight / 2, area.width(), m_rowHeight), Qt::AlignCenter, text);
            painter.restore();
        }
        painter.restore();
        if (!c.label.isEmpty()) {
            QFont small = Fonts::withSize(base, Fonts::size(base) * 0.75);
            const double textWidth = metrics.horizontalAdvance(c.rows.value(c.selected));
            painter.setFont(small);
            painter.setPen(m_textColor);
            const QRectF labelRect(area.center().x() + textWidth / 2 + 3, band.top(), area.width(), band.height());
            painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter, c.label);
        }
    }
}

} // namespace platform
