#pragma once

// The watch-reward views of the playback room's Chatroom tab: the progress bar between
// two steps, one reward step (amount, minutes or its action), the unfolded strip with the
// three steps and four bars, and the folded badge.

#include "live/core/model/OVRINLivingRewardProgressModelzqv.h"
#include "platform/ui/view/View.h"

#include <QString>
#include <functional>
#include <optional>

class OVRINLabelzqv;
namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// A 4-point track with a fill as wide as the fraction of the value between min and max.
class OVRINLivingAnswerProgressViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINLivingAnswerProgressViewzqv(QWidget* parent = nullptr);
    // Value, minimum and maximum in seconds.
    void updateProgress(double value, double min, double max);
    double fraction() const { return m_fraction; }
    platform::View* progressView() const { return m_progressView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::View* m_progressView = nullptr;
    double m_fraction = 0;
};

// One reward step: "+$" and its amount over a coin (or the quiz's gift), and a button that
// shows the minutes it takes, its claim or quiz link once claimable, or the completed
// mark once received.
class OVRINLivingAnswerItemViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINLivingAnswerItemViewzqv(const QString& amount, const QString& time, bool isAnswer, QWidget* parent = nullptr);

    bool isAnswer = false;
    QString amount;
    QString time;
    std::optional<OVRINLivingRewardProgressModelzqv> progressModel;

    // Redraws the item from step `index` of the progress; the answer time in milliseconds.
    void ovrin_updateProgressModel(const OVRINLivingRewardProgressModelzqv& progress, int index, double answerTime);
    // The answer time (ms) is not later than now.
    static bool canAnswer(double answerTime);
    // A tap on the button: only a claimable step reaches the room on top.
    void buttonTapped();

    OVRINLabelzqv* amountLabel() const { return m_amountLabel; }
    platform::ImageView* imageView() const { return m_imageView; }
    platform::Button* button() const { return m_button; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showAmount();
    void layoutItem();

    OVRINLabelzqv* m_amountLabel = nullptr;
    platform::ImageView* m_imageView = nullptr;
    platform::Button* m_button = nullptr;
};

// The unfolded strip: the three steps joined by bars, the quiz bubble over the third and
// the arrow that folds it.
class OVRINLivingAnswerUnfoldViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int kHeight = 80;
    explicit OVRINLivingAnswerUnfoldViewzqv(QWidget* parent = nullptr);

    std::function<void()> foldBlock;
    void updateStrip(const OVRINLivingRewardProgressModelzqv& progress, double answerTime);

    OVRINLivingAnswerItemViewzqv* item(int index) const { return m_items.at(index); }
    OVRINLivingAnswerProgressViewzqv* progress(int index) const { return m_bars.at(index); }
    platform::Label* bubbleLabel() const { return m_bubbleLabel; }
    platform::ImageView* arrowImageView() const { return m_arrowImageView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutStrip();

    platform::View* m_container = nullptr;
    platform::View* m_leftContainer = nullptr;
    platform::ImageView* m_arrowImageView = nullptr;
    platform::Label* m_bubbleLabel = nullptr;
    platform::ImageView* m_bubbleImageView = nullptr;
    QList<OVRINLivingAnswerItemViewzqv*> m_items;
    QList<OVRINLivingAnswerProgressViewzqv*> m_bars;
};

// The folded badge: an arrow and the gift; a tap unfolds the strip.
class OVRINLivingAnswerFoldViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINLivingAnswerFoldViewzqv(QWidget* parent = nullptr);
    std::function<void()> foldBlock;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
