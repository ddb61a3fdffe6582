#pragma once

#include "platform/ui/view/View.h"

namespace platform {
class Label;
}

// One segment of the flow's progress bar: a grey track with the accent colour over it
// while the segment is filled.
class OVRINOpenAccountFlowProgressItemViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINOpenAccountFlowProgressItemViewzqv(QWidget* parent = nullptr);

    bool filled() const { return m_filled; }
    // Fills or empties the segment, in 0.25 seconds when animated.
    void fill(bool animated);
    void reset(bool animated);

    platform::View* bottomGrayView() const { return m_bottomGrayView; }
    platform::View* topProgressView() const { return m_topProgressView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProgress(bool animated);

    bool m_filled = false;
    platform::View* m_bottomGrayView = nullptr;
    platform::View* m_topProgressView = nullptr;
};

// The progress bar of the account-opening flow: "current/steps" over one segment per step,
// the steps up to the current one filled. Segments are tagged 10000 + their step.
class OVRINOpenAccountFlowProgressViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINOpenAccountFlowProgressViewzqv(qint64 steps, qint64 currentStep);
    static OVRINOpenAccountFlowProgressViewzqv* viewWithSteps(qint64 steps, qint64 currentStep);

    qint64 steps() const { return m_steps; }
    qint64 currentStep() const { return m_currentStep; }
    platform::Label* stepLabel() const { return m_stepLabel; }
    // The segment of a step (1-based), if any.
    OVRINOpenAccountFlowProgressItemViewzqv* segment(qint64 step) const;

    // One step on or back; nothing at the last or the first step.
    void next();
    void previous();

private:
    void ovrin_setupViews();
    void updateLabel();

    qint64 m_steps = 1;
    qint64 m_currentStep = 1;
    platform::Label* m_stepLabel = nullptr;
};
