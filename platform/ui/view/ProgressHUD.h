#pragma once

#include "platform/ui/view/View.h"

#include <QPointer>

namespace platform {

class ActivityIndicator;
class Label;

// A progress indicator or short message in a box centred over a view. The HUD fills the
// view it covers and takes its touches while shown; a view has at most one, found again
// with forView(). Modes: a spinner with an optional text, a ring filling up with the
// progress, the text alone, or a custom view (a picture) with an optional text.
class ProgressHUD : public View {
    Q_OBJECT
public:
    enum class Mode { Indeterminate, Determinate, Text, CustomView };

    // A new HUD added over the view and shown (fading in when animated).
    static ProgressHUD* showAddedTo(QWidget* view, bool animated);
    // The view's HUD, if it has one.
    static ProgressHUD* forView(const QWidget* view);
    static constexpr double kRingSize = 37;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // The box around the content.
    View* bezelView() const { return m_bezel; }
    Label* label() const { return m_label; }
    ActivityIndicator* indicator() const { return m_indicator; }
    QWidget* customView() const { return m_custom; }
    // 0 to 1, shown by the ring of the determinate mode.
    double progress() const { return m_progress; }
    void setProgress(double progress);
    // The colour of the spinner, the ring and the text.
    void setContentColor(const QColor& color);
    // The HUD owns the view.
    void setCustomView(QWidget* view);
    // Space between the box's edge and its content (20 by default).
    double margin() const { return m_margin; }
    void setMargin(double margin);
    // Makes the box square (its larger side on both axes).
    bool isSquare() const { return m_square; }
    void setSquare(bool square);

    // Takes the HUD off the view and deletes it (after fading out when animated).
    void hideAnimated(bool animated);
    bool isHiding() const { return m_hiding; }

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ProgressHUD(QWidget* parent);
    void updateViews();

    Mode m_mode = Mode::Indeterminate;
    View* m_bezel = nullptr;
    Label* m_label = nullptr;
    ActivityIndicator* m_indicator = nullptr;
    View* m_ring = nullptr;
    double m_progress = 0;
    QPointer<QWidget> m_custom;
    double m_margin = 20;
    bool m_square = false;
    bool m_hiding = false;
};

} // namespace platform
