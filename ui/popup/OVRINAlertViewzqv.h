#pragma once

// The app's ordinary centred alert: an optional title, a message that scrolls beyond
// 300 points with an optional phrase in red, and its buttons, side by side when two short
// captions fit, else stacked with the primary ones first. Every button dismisses the
// alert and then runs its action. Built once, when made.

#include "ui/popup/OVRINAlertActionzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class Label;
class ScrollView;
} // namespace platform

class OVRINAlertViewzqv : public OVRINBaseAlertSheetViewzqv {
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

    QString title() const { return m_title; }
    QString content() const { return m_content; }
    QString importantText() const { return m_importantText; }
    const QList<OVRINAlertActionzqv>& actions() const { return m_actions; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::ScrollView* contentScrollView() const { return m_contentScroll; }
    QList<platform::Button*> buttons() const { return m_buttons; }

private:
    void ovrin_setupViews();
    platform::Button* makeButton(const OVRINAlertActionzqv& action);

    QString m_title;
    QString m_content;
    QString m_importantText;
    Qt::Alignment m_contentAlign;
    QList<OVRINAlertActionzqv> m_actions;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::ScrollView* m_contentScroll = nullptr;
    QList<platform::Button*> m_buttons;
};
