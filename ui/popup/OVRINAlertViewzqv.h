#pragma once

// The app's ordinary centred alert: an optional title, a message that scrolls beyond
// 300 points with an optional phrase in red, and its buttons, side by side when two short
// captions fit, else stacked with the primary ones first. Every button dismisses the
// alert and then runs its action. Built once, when made.

#include "ui/popup/OVRINMessageAlertViewzqv.h"

namespace platform {
class ScrollView;
} // namespace platform

class OVRINAlertViewzqv : public OVRINMessageAlertViewzqv {
    Q_OBJECT
public:
    OVRINAlertViewzqv(const QString& title, const QString& content, const QString& importantText,
                      Qt::Alignment contentAlign, const QList<OVRINAlertActionzqv>& actions);

    static OVRINAlertViewzqv* viewWithTitle(const QString& title, const QString& content,
                                            const QList<OVRINAlertActionzqv>& actions);
    static OVRINAlertViewzqv* viewWithTitle(const QString& title, const QString& content, Qt::Alignment contentAlign,
                                            const QList<OVRINAlertActionzqv>& actions);
    static OVRINAlertViewzqv* viewWithTitle(const QString& title, const QString& content, const QString& importantText,
                                            Qt::Alignment contentAlign, const QList<OVRINAlertActionzqv>& actions);

    // The alert is 60 points narrower than the screen's shorter side.
    double widthAdaptePercent() const override;

    // The title on one line, its font shrinking to fit.
    void displayTitleInLine();

    platform::ScrollView* contentScrollView() const { return m_contentScroll; }

private:
    void ovrin_setupViews();
    platform::Button* makeButton(const OVRINAlertActionzqv& action);

    platform::ScrollView* m_contentScroll = nullptr;
};
