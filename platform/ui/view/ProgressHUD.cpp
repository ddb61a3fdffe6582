/*
 * Covers a view with an overlay whose centred box holds a spinner, a progress ring or a custom
 * view above a text. The overlay is a child of the covered view and follows its size through an
 * event filter. Setters change the content and request a layout, and layoutSubviews() then
 * computes the box from the current mode and text. hideAnimated() ends the overlay's life: it
 * deletes itself, after the fade if there is one.
 */
#include "platform/ui/view/ProgressHUD.h"

#include "platform/ui/controller/Animations.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Label.h"

#include <QEvent>
#include <QPainter>
#include <cmath>
#include <algorithm>

namespace platform {

namespace {

// The determinate mode's ring: a thin full circle with the progress drawn over it from
// the top, clockwise.
class ProgressHudRing : public View {
public:
    explicit ProgressHudRing(QWidget* parent) : View(parent) {}
    void setProgress(double progress) {
        m_progress = progress;
        update();
    }
    void setColor(const QColor& color) {
        m_color = color;
        update();
    }
    QSize intrinsicContentSize() const override {
        return QSize(int(ProgressHUD::kRingSize), int(ProgressHUD::kRingSize));
    }

protected:
    bool hasContent() const override { return true; }
    void drawContent(QPainter& painter) override {
        painter.setRenderHint(QPainter::Antialiasing);
        const double line = 2;
        // The pen straddles the circle's outline, so the inset keeps the stroke's outer half
        // inside the view.
        const QRectF circle = QRectF(rect()).adjusted(line, line, -line, -line);
        QColor faint = m_color;
        faint.setAlphaF(0.1);
        painter.setPen(QPen(faint, line));
        painter.drawEllipse(circle);
        painter.setPen(QPen(m_color, line, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock. Hence
        // 90 * 16 is the top and a negative span runs clockwise: progress 0.25 gives -1440, a
        // quarter turn.
        painter.drawArc(circle, 90 * 16, -int(std::lround(m_progress * 360 * 16)));
    }

private:
    double m_progress = 0;
    QColor m_color = Qt::white;
};

constexpr int kFadeMs = 300;
constexpr int kSpacing = 4;
// The box never comes closer to the covered view's edges than this.
constexpr int kOuterMargin = 20;
} // namespace

ProgressHUD::ProgressHUD(QWidget* parent) : View(parent) {
    setObjectName(QStringLiteral("progressHUD"));
    m_bezel = new View(this);
    m_bezel->setBackgroundColor(QColor(0, 0, 0, 204));
    m_bezel->setCornerRadius(5);
    m_bezel->setClipsToBounds(true);
    m_indicator = new ActivityIndicator(ActivityIndicator::Style::Large, m_bezel);
    m_ring = new ProgressHudRing(m_bezel);
    m_label = new Label(m_bezel);
    m_label->setTextAlignment(Qt::AlignHCenter);
    m_label->setNumberOfLines(0);
    // Comes last because it uses the indicator and ring created above.
    updateViews();
}

// The returned overlay belongs to the view, which deletes it if it is still there when the view
// goes.
ProgressHUD* ProgressHUD::showAddedTo(QWidget* view, bool animated) {
    if (!view)
        return nullptr;
    auto* hud = new ProgressHUD(view);
    view->installEventFilter(hud);
    hud->setGeometry(view->rect());
    hud->raise();
    hud->show();
    if (animated && Animations::enabled()) {
        hud->setAlpha(0.01);
        Animator::with(kFadeMs).alpha(hud, 1).start();
    }
    return hud;
}

ProgressHUD* ProgressHUD::forView(const QWidget* view) {
    if (!view)
        return nullptr;
    const QList<ProgressHUD*> huds = view->findChildren<ProgressHUD*>(QString(), Qt::FindDirectChildrenOnly);
    // Searched from the end, where raise() puts a widget among its siblings, so the topmost
    // overlay not yet hiding is found.
    for (auto it = huds.crbegin(); it != huds.crend(); ++it)
        if (!(*it)->m_hiding)
            return *it;
    return nullptr;
}

void ProgressHUD::setMode(Mode mode) {
    m_mode = mode;
    updateViews();
}

void ProgressHUD::setProgress(double progress) {
    m_progress = std::clamp(progress, 0.0, 1.0);
    // The cast holds because the constructor makes m_ring a ProgressHudRing.
    static_cast<ProgressHudRing*>(m_ring)->setProgress(m_progress);
}

void ProgressHUD::setContentColor(const QColor& color) {
    m_indicator->setColor(color);
    static_cast<ProgressHudRing*>(m_ring)->setColor(color);
    m_label->setTextColor(color);
}

// Takes over the view and deletes the one it replaces; null just removes it. Passing the same view
// again returns early, since it would otherwise be deleted while in use.
void ProgressHUD::setCustomView(QWidget* view) {
    if (m_custom == view)
        return;
    if (m_custom)
        m_custom->deleteLater();
    m_custom = view;
    if (view)
        view->setParent(m_bezel);
    // Has to follow setParent(), which hides a widget; this shows it again if the mode is
    // CustomView.
    updateViews();
}

void ProgressHUD::setMargin(double margin) {
    m_margin = margin;
    setNeedsLayout();
}

void ProgressHUD::setSquare(bool square) {
    m_square = square;
    setNeedsLayout();
}

void ProgressHUD::hideAnimated(bool animated) {
    if (m_hiding)
        return;
    // Set before anything else, so a second call does nothing and forView() skips this overlay
    // while it fades.
    m_hiding = true;
    if (QWidget* host = parentWidget())
        host->removeEventFilter(this);
    if (animated && Animations::enabled()) {
        // The covered view may delete the overlay during the fade; the guarded pointer is then
        // null and the completion does nothing.
        QPointer<ProgressHUD> self(this);
        Animator::with(kFadeMs).alpha(this, 0).completion([self](bool) {
            if (self)
                self->deleteLater();
        }).start();
        return;
    }
    hide();
    deleteLater();
}

void ProgressHUD::updateViews() {
    const bool spinner = m_mode == Mode::Indeterminate;
    m_indicator->setHidden(!spinner);
    if (spinner)
        m_indicator->startAnimating();
    else
        m_indicator->stopAnimating();
    m_ring->setHidden(m_mode != Mode::Determinate);
    if (m_custom)
        m_custom->setHidden(m_mode != Mode::CustomView);
    setNeedsLayout();
}

void ProgressHUD::layoutSubviews() {
    View::layoutSubviews();
    const int margin = int(m_margin);
    // For a width of 320 and a margin of 20 this leaves 320 - 2 * 40 = 240 for the content.
    const int maxContent = std::max(0, width() - 2 * (kOuterMargin + margin));
    QSize top(0, 0);
    if (m_mode == Mode::Indeterminate)
        top = m_indicator->intrinsicContentSize();
    else if (m_mode == Mode::Determinate)
        top = m_ring->intrinsicContentSize();
    else if (m_mode == Mode::CustomView && m_custom) {
        top = m_custom->sizeHint();
        // An intrinsic size with -1 in either direction is not valid, so a view such as
        // ProgressBar, with (-1, 4), keeps its sizeHint().
        if (auto* view = qobject_cast<View*>(m_custom.data()); view && view->intrinsicContentSize().isValid())
            top = view->intrinsicContentSize();
    }
    const bool hasText = !m_label->text().isEmpty();
    m_label->setHidden(!hasText);
    QSize text(0, 0);
    if (hasText) {
        m_label->setPreferredMaxLayoutWidth(maxContent);
        text = m_label->sizeThatFits(QSize(maxContent, QWIDGETSIZE_MAX));
        text.setWidth(std::min(text.width(), maxContent));
    }
    const int gap = (top.height() > 0 && hasText) ? kSpacing : 0;
    int contentW = std::max(top.width(), text.width());
    int contentH = top.height() + gap + text.height();
    int boxW = contentW + 2 * margin;
    int boxH = contentH + 2 * margin;
    if (m_square) {
        boxW = boxH = std::max(boxW, boxH);
    }
    // Take a margin of 20, a 40 by 40 top and a 100 by 20 text. The content is 100 by 64 with the
    // gap, the box 140 by 104, or 140 by 140 when square. In the square box y0 is 38, the top
    // starts at x 50 and the text at (20, 82).
    const QRect box((width() - boxW) / 2, (height() - boxH) / 2, boxW, boxH);
    m_bezel->setGeometry(box);
    const int y0 = (boxH - contentH) / 2;
    const QRect topRect((boxW - top.width()) / 2, y0, top.width(), top.height());
    m_indicator->setGeometry(topRect);
    m_ring->setGeometry(topRect);
    if (m_custom)
        m_custom->setGeometry(topRect);
    m_label->setGeometry((boxW - text.width()) / 2, y0 + top.height() + gap, text.width(), text.height());
}

bool ProgressHUD::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The resize is only observed: the base class decides the result, so the covered view can
    // still handle it.
    return View::eventFilter(watched, event);
}

} // namespace platform
