#pragma once

#include "platform/ui/view/View.h"

namespace platform {

// A bar filled from the left to the progress, 0 to 1, with rounded ends; 4 points high
// when left to its intrinsic size.
class ProgressBar : public View {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress WRITE setProgress)
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    // Animated moves take 0.25 s.
    void setProgress(double progress, bool animated);
    QColor progressTintColor() const { return m_tint; }
    void setProgressTintColor(const QColor& color);
    QColor trackTintColor() const { return m_track; }
    void setTrackTintColor(const QColor& color);

    QSize intrinsicContentSize() const override { return QSize(-1, 4); }

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }

private:
    double m_progress = 0;
    QColor m_tint{0, 122, 255};
    QColor m_track{120, 120, 128, 51};
};

} // namespace platform
