/*
 * Paints a translucent rounded bar that its owner positions, shows with appear() and dismisses
 * with fadeOut(), which hides it once the opacity has run down.
 */
#include "platform/ui/list/ScrollIndicator.h"

#include "platform/ui/controller/Animations.h"

#include <QPainter>
#include <QVariantAnimation>

namespace platform {

ScrollIndicator::ScrollIndicator(QWidget* parent) : QWidget(parent) {
    // Touches pass through to the content underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void ScrollIndicator::appear() {
    // A stopped fade can neither lower the opacity again nor reach the finish that hides the bar.
    if (m_fade)
        m_fade->stop();
    m_opacity = 1;
    raise();
    show();
    update();
}

void ScrollIndicator::fadeOut() {
    if (isHidden())
        return;
    if (!Animations::enabled()) {
        hide();
        return;
    }
    // Made on first use and then restarted for each later fade.
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        m_fade->setDuration(200);
        m_fade->setStartValue(1.0);
        m_fade->setEndValue(0.0);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_opacity = v.toDouble();
            update();
        });
        connect(m_fade, &QVariantAnimation::finished, this, &QWidget::hide);
    }
    m_fade->start();
}

void ScrollIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, int(90 * m_opacity)));
    // Half the shorter side gives fully round ends.
    const double r = std::min(width(), height()) / 2.0;
    p.drawRoundedRect(QRectF(rect()), r, r);
}

} // namespace platform
