#pragma once

#include <QWidget>

class QVariantAnimation;

namespace platform {

// The thin bar along an edge of a scroll view that shows where the visible part lies
// in the content. Shown while the content moves, faded out shortly after.
class ScrollIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ScrollIndicator(QWidget* parent);

    static constexpr double kThickness = 3;
    static constexpr double kMargin = 3;
    static constexpr double kMinimumLength = 36;

    void appear();
    void fadeOut();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_opacity = 1;
    QVariantAnimation* m_fade = nullptr;
};

} // namespace platform
