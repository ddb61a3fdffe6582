/*
 * Shows the flow's position as a "current/steps" label above a row of segments. The outer view
 * holds the step number, while a segment holds just a filled flag from which the width of its
 * coloured bar is worked out. Construction fills the segments already reached without animation.
 * After that next() and previous() change the number, animate the one segment concerned and
 * rewrite the label, so the three agree as long as changes go through them.
 */
#include "trade/screens/opening/OVRINOpenAccountFlowProgressViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/opening/OpeningMetrics.h"
#include "ui/controls/UILabel+Init.h"

#include <QEasingCurve>

OVRINOpenAccountFlowProgressItemViewzqv::OVRINOpenAccountFlowProgressItemViewzqv(QWidget* parent) : platform::View(parent) {
    m_bottomGrayView = new platform::View(this);
    m_bottomGrayView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.progressTrack);
    m_topProgressView = new platform::View(this);
    m_topProgressView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    m_topProgressView->setFrame(QRect(0, 0, 0, height()));
}

void OVRINOpenAccountFlowProgressItemViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    m_bottomGrayView->setFrame(rect());
    // The width comes from the flag again, so a filled segment stays full at its new size. A
    // radius of half the height keeps the ends round.
    m_topProgressView->setFrame(QRect(0, 0, m_filled ? width() : 0, height()));
    m_bottomGrayView->setCornerRadius(height() / 2.0);
    m_topProgressView->setCornerRadius(height() / 2.0);
}

// Reads m_filled, so fill() and reset() set the flag before calling it. An animation still running
// is removed first; otherwise it could go on moving the bar towards the old width.
void OVRINOpenAccountFlowProgressItemViewzqv::showProgress(bool animated) {
    const QRect target(0, 0, m_filled ? width() : 0, height());
    platform::Animator::removeAnimations(m_topProgressView);
    if (!animated) {
        m_topProgressView->setFrame(target);
        return;
    }
    platform::Animator::with(opening_metrics::kProgressAnimationMs)
        .frame(m_topProgressView, target)
        .curve(QEasingCurve(QEasingCurve::Linear))
        .start();
}

void OVRINOpenAccountFlowProgressItemViewzqv::fill(bool animated) {
    m_filled = true;
    showProgress(animated);
}

void OVRINOpenAccountFlowProgressItemViewzqv::reset(bool animated) {
    m_filled = false;
    showProgress(animated);
}

OVRINOpenAccountFlowProgressViewzqv::OVRINOpenAccountFlowProgressViewzqv(qint64 steps, qint64 currentStep)
    : m_steps(steps), m_currentStep(currentStep) {
    ovrin_setupViews();
}

OVRINOpenAccountFlowProgressViewzqv* OVRINOpenAccountFlowProgressViewzqv::viewWithSteps(qint64 steps, qint64 currentStep) {
    return new OVRINOpenAccountFlowProgressViewzqv(steps, currentStep);
}

void OVRINOpenAccountFlowProgressViewzqv::ovrin_setupViews() {
    using namespace opening_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    setFrame(QRect(0, 0, w, kProgressHeight));
    setBackgroundColor(theme.backgroundColor);
    m_stepLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kProgressLabelFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignLeft);
    m_stepLabel->setParent(this);
    m_stepLabel->setFrame(QRect(kProgressInset, 0, w - 2 * kProgressInset, kProgressLabelHeight));
    updateLabel();
    const qint64 count = std::max<qint64>(m_steps, 1);
    // There is one gap fewer than there are segments. For instance, 300 points between the insets,
    // a gap of 10 and 2 steps give (300 - 10) / 2 = 145 each. The count is at least 1, so zero
    // steps cannot divide by zero.
    const double segment = (w - 2 * kProgressInset - kProgressGap * (count - 1)) / double(count);
    for (qint64 i = 1; i <= m_steps; ++i) {
        auto* item = new OVRINOpenAccountFlowProgressItemViewzqv(this);
        item->setTag(int(kProgressSegmentTag + i));
        // The geometry is set before fill(), which measures the bar from the segment's present
        // size.
        item->setGeometry(QRectF(kProgressInset + (i - 1) * (segment + kProgressGap), kProgressHeight - kProgressSegmentHeight,
                                 segment, kProgressSegmentHeight)
                              .toRect());
        if (m_currentStep >= i)
            item->fill(false);
    }
}

void OVRINOpenAccountFlowProgressViewzqv::updateLabel() {
    m_stepLabel->setText(QStringLiteral("%1/%2").arg(m_currentStep).arg(m_steps));
}

// Gives null for a step outside 1 to m_steps, so callers test the result.
OVRINOpenAccountFlowProgressItemViewzqv* OVRINOpenAccountFlowProgressViewzqv::segment(qint64 step) const {
    for (QObject* child : children())
        if (auto* item = qobject_cast<OVRINOpenAccountFlowProgressItemViewzqv*>(child); item && item->tag() == opening_metrics::kProgressSegmentTag + step)
            return item;
    return nullptr;
}

void OVRINOpenAccountFlowProgressViewzqv::next() {
    if (m_currentStep >= m_steps)
        return;
    // The number goes up first because the segment to fill is the one being entered: from 1 of 2,
    // segment 2 fills.
    ++m_currentStep;
    if (OVRINOpenAccountFlowProgressItemViewzqv* item = segment(m_currentStep))
        item->fill(true);
    updateLabel();
}

void OVRINOpenAccountFlowProgressViewzqv::previous() {
    if (m_currentStep <= 1)
        return;
    // Here the segment being left is emptied before the number goes down: from 2 of 2, segment 2
    // empties and the label reads 1/2.
    if (OVRINOpenAccountFlowProgressItemViewzqv* item = segment(m_currentStep))
        item->reset(true);
    --m_currentStep;
    updateLabel();
}
