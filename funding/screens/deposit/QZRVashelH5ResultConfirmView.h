#pragma once

#include "platform/ui/view/View.h"

#include <QPointer>
#include <functional>

class OVRINZADerodArizzqv;

// The question asked when an in-app payment web page closes: did you complete the
// payment? A dimmed overlay over the parent view with a centred alert of two answers:
// "not yet" only closes it, "completed" runs the block and then closes it. The overlay
// swallows taps outside the alert; nothing else closes it.
class QZRVashelH5ResultConfirmView : public platform::View {
    Q_OBJECT
public:
    // Builds the alert, wraps it in a new overlay and shows it over the parent view at
    // once; the overlay lives while it stays in the parent's view tree.
    static QZRVashelH5ResultConfirmView* showAlertViewOnParentView(platform::View* parentView,
                                                                   std::function<void()> okActionBlock);

    explicit QZRVashelH5ResultConfirmView(OVRINZADerodArizzqv* alertView);

    OVRINZADerodArizzqv* alertView() const;
    // Adds the overlay to the parent when it has none and fades it in.
    void show(platform::View* parentView);
    // Fades it out and removes it; nothing when it is in no view tree.
    void hide();
    void layoutAlertView();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void layoutSubviews() override;

private:
    QPointer<OVRINZADerodArizzqv> m_alertView;
    bool m_hiding = false;
};
