#pragma once

#include "platform/ui/view/View.h"

#include <QTimer>

namespace platform {

// A spinner of eight spokes turning while animating: 20 points across in the medium
// style, 37 in the large one. Hidden while stopped unless told otherwise.
class ActivityIndicator : public View {
    Q_OBJECT
public:
    enum class Style { Medium, Large };

    explicit ActivityIndicator(Style style = Style::Medium, QWidget* parent = nullptr);

    Style style() const { return m_style; }
    void setStyle(Style style);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }
    // The spoke drawn brightest, 0 to 7; advances twelve times a second while animating.
    int phase() const { return m_phase; }

    QSize intrinsicContentSize() const override;

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Style m_style;
    QColor m_color{142, 142, 147};
    bool m_hidesWhenStopped = true;
    bool m_animating = false;
    int m_phase = 0;
    QTimer m_timer;
};

} // namespace platform
