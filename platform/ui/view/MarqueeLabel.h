#pragma once

#include "platform/ui/view/View.h"

#include <QFont>
#include <QString>
#include <QTimer>
#include <chrono>

namespace platform {

// A one-line text that keeps moving left: it starts at the left edge, moves one point
// per step, and once it has left the view completely it starts at the left edge again,
// whatever its length. Steps run while the label is shown.
class MarqueeLabel : public View {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultStep{30};

    explicit MarqueeLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor textColor() const { return m_color; }
    void setTextColor(const QColor& color);
    std::chrono::milliseconds step() const { return m_step; }
    void setStep(std::chrono::milliseconds step);

    // How far the text has moved left of the left edge, in points.
    double scrollOffset() const { return m_offset; }
    bool isMoving() const { return m_timer.isActive(); }
    // One step (the timer's work).
    void advance();

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return !m_text.isEmpty(); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double textWidth() const;

    QString m_text;
    QColor m_color = Qt::black;
    std::chrono::milliseconds m_step = kDefaultStep;
    double m_offset = 0;
    QTimer m_timer;
};

} // namespace platform
