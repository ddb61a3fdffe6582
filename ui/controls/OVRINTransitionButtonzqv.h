#pragma once

#include "platform/ui/view/Button.h"
#include "ui/controls/OVRINSpinerLayerzqv.h"

#include <QEasingCurve>
#include <QFont>
#include <functional>
#include <optional>

// The submit button of forms that wait for the server: a pill that shrinks into a circle
// with a spinning arc while the request runs, then grows briefly on success or stretches
// back while shaking on failure, and calls the completion. Also used as a plain pill.
class OVRINTransitionButtonzqv : public platform::Button {
    Q_OBJECT
public:
    using Completion = std::function<void()>;

    explicit OVRINTransitionButtonzqv(QWidget* parent = nullptr);

    double shrinkDuration() const { return m_shrinkDuration; }
    void setShrinkDuration(double seconds) { m_shrinkDuration = seconds; }
    QEasingCurve shrinkCurve() const { return m_shrinkCurve; }
    void setShrinkCurve(const QEasingCurve& curve) { m_shrinkCurve = curve; }
    QEasingCurve expandCurve() const { return m_expandCurve; }
    void setExpandCurve(const QEasingCurve& curve) { m_expandCurve = curve; }
    std::optional<QColor> spinerLayerStorkColor() const { return m_storkColor; }
    // Recolours an arc made already; a later arc takes it at its making.
    void setSpinerLayerStorkColor(const QColor& color);
    // Made on first use, as tall as the button.
    OVRINSpinerLayerzqv* spinerLayer();
    // The width shown now: the full width, or less while shrunk.
    double shownWidth() const { return m_shownWidth < 0 ? width() : m_shownWidth; }
    bool isTitleHidden() const { return m_titleHidden; }

    // Busy: the circle, the arc turning, the title hidden, touches off.
    void ovrin_startBtnAnimation();
    // A growth to 110 %, then the completion and back to the full shape.
    void ovrin_stopSuccessActionAnimationWithCompletion(Completion completion);
    // Back to full width with a sideways shake, touches on at once, then the completion.
    void ovrin_stopFailedActionAnimationWithCompletion(Completion completion);
    // The shrink and the arc without the title.
    void startAnimation();
    // Press feedback to 90 % and back, with a spring.
    void scaleToSmall();
    void scaleToDefault();

protected:
    void layoutSubviews() override;
    void drawContent(QPainter& painter) override;

private:
    void setShownWidth(double width);
    void animateWidth(double from, double to);
    void didStopAnimation();

    double m_shrinkDuration = 0.1;
    QEasingCurve m_shrinkCurve{QEasingCurve::Linear};
    QEasingCurve m_expandCurve;
    std::optional<QColor> m_storkColor;
    OVRINSpinerLayerzqv* m_spinerLayer = nullptr;
    Completion m_animationCompletion;
    std::optional<QFont> m_originFont;
    double m_shownWidth = -1;
    bool m_titleHidden = false;
};
