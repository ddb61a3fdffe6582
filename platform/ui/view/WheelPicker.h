#pragma once

#include "platform/ui/view/View.h"

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <optional>

namespace platform {

class Animator;

// Columns of texts on turning wheels, one row of each resting on the selection band
// across the middle. A column turns with a drag (and keeps turning a little after a
// quick one), a wheel turn moves it one row per notch, and a tap on a row above or
// below the band brings that row to it. When a column comes to rest on another row
// after the user turned it, rowSelected is emitted; selecting by code emits nothing.
// The font is the widget font (system 20 until set).
class WheelPicker : public View {
    Q_OBJECT
public:
    explicit WheelPicker(QWidget* parent = nullptr);
    ~WheelPicker() override;

    int numberOfColumns() const { return int(m_columns.size()); }
    void setNumberOfColumns(int columns);
    QStringList rows(int column) const { return m_columns.value(column).rows; }
    int numberOfRows(int column) const { return int(m_columns.value(column).rows.size()); }
    // Replaces every column; selections are kept where the rows allow.
    void setColumns(const QList<QStringList>& columns);
    // Replaces one column's rows; its selection is kept where the rows allow.
    void setRows(int column, const QStringList& rows);

    // -1 for an empty column.
    int selectedRow(int column) const;
    void selectRow(int row, int column, bool animated = false);

    // Widths of the columns in points; columns without one share what is left.
    void setColumnWidths(const QList<double>& widths);
    // A text drawn on the band just after the selected row of the column ("kg", "Year").
    void setColumnLabel(int column, const QString& label);

    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    QColor bandColor() const { return m_bandColor; }
    void setBandColor(const QColor& color);
    // The band's rounding and how far it stays from the sides (8 and 8 until set).
    void setBandShape(double cornerRadius, double sideInset);
    // The row on the band drawn in its own colour and font; other rows keep the text
    // colour and the widget font.
    void setSelectedRowStyle(const QColor& color, const QFont& font);

    // The column under a point, -1 when none.
    int columnAt(const QPointF& point) const;
    QRectF columnRect(int column) const;
    QRectF bandRect() const;
    // Where the column's wheel stands, in rows (the selected row when at rest).
    double position(int column) const { return m_columns.value(column).offset; }

    QSize intrinsicContentSize() const override { return QSize(-1, 216); }

signals:
    void rowSelected(int row, int column);

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Column {
        QStringList rows;
        int selected = 0;
        double offset = 0;  // in rows; fractional while turning
        double width = 0;   // 0: a share of the rest
        QString label;
        QPointer<Animator> animation;
    };
    void settle(int column, double target, int durationMs, bool byUser);
    void stopTurning(int column);
    double clampOffset(const Column& c, double offset, bool rubberBand) const;

    QList<Column> m_columns;
    double m_rowHeight = 36;
    QColor m_textColor = Qt::black;
    QColor m_bandColor{118, 118, 128, 31};
    double m_bandRadius = 8;
    double m_bandInset = 8;
    std::optional<QColor> m_selectedColor;
    std::optional<QFont> m_selectedFont;

    // The drag in progress.
    int m_dragColumn = -1;
    double m_pressY = 0;
    double m_pressOffset = 0;
    bool m_dragged = false;
    double m_lastY = 0;
    qint64 m_lastTime = 0;
    double m_velocity = 0;  // rows per second
};

} // namespace platform
