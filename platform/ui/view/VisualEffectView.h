#pragma once

// A view that shows what lies behind it blurred and darkened, like the phone's dark blur
// effect. It fills a container (its superview) laid over other views; when it is shown
// and when it is resized it takes a picture of what lies below that container (the views
// of the container's superview beneath it; a still picture: what moves there later is
// not followed), then draws that picture blurred with the style's tint over it. The
// picture is taken when it is next drawn or asked for, once however many times the view
// was shown and resized meanwhile, and covers this view's own area only.

#include "platform/ui/view/View.h"

#include <QImage>

namespace platform {

enum class BlurEffectStyle { Dark, Light };

class VisualEffectView : public View {
    Q_OBJECT
public:
    static constexpr double kBlurRadius = 20;

    explicit VisualEffectView(BlurEffectStyle style = BlurEffectStyle::Dark, QWidget* parent = nullptr);

    BlurEffectStyle style() const { return m_style; }
    // Takes the picture of what lies behind again.
    void refreshBackdrop();
    const QImage& backdrop();

protected:
    bool hasContent() const override { return true; }
    void drawContent(QPainter& painter) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes the picture, without asking for a paint (for the paint under way, or the one
    // an outdated picture has asked for).
    void takeBackdrop();
    void backdropOutdated();

    BlurEffectStyle m_style;
    QImage m_backdrop;
    bool m_backdropOutdated = false;
};

} // namespace platform
