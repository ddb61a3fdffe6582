#pragma once

// What the centred alert and its bottom-sheet form have in common: an optional title, a
// message with an optional phrase in red, and buttons for the actions that dismiss the
// pop-up and then run the action. Each form lays these out in its own way.

#include "ui/popup/OVRINAlertActionzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINMessageAlertViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    QString title() const { return m_title; }
    QString content() const { return m_content; }
    QString importantText() const { return m_importantText; }
    Qt::Alignment contentAlign() const { return m_contentAlign; }
    // In the order the buttons are shown (a stack puts the primary ones first).
    const QList<OVRINAlertActionzqv>& actions() const { return m_actions; }

    // None without a title.
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    QList<platform::Button*> buttons() const { return m_buttons; }

protected:
    OVRINMessageAlertViewzqv(const QString& title, const QString& content, const QString& importantText,
                             Qt::Alignment contentAlign, const QList<OVRINAlertActionzqv>& actions);

    // The title in 18-point semibold over any number of lines, added to the view 20 points
    // in from each side and 25 from the top. None without a title.
    platform::Label* makeTitleLabel(Qt::Alignment alignment);
    // The message in 14 points, 3 points between lines, in the content alignment, with the
    // important phrase in red. Not yet added to any view.
    platform::Label* makeContentLabel();
    // A 16-point semibold button with the action's title that dismisses the pop-up and then
    // runs the action. Not yet added to any view.
    platform::Button* makeActionButton(const OVRINAlertActionzqv& action, const QColor& titleColor);
    // Puts the primary actions (any type but 0) first, each group in its own order.
    void putPrimaryActionsFirst();

public:
    // The phone's back: where a secondary action stands beside a primary one, it is the
    // alert's cancel and back runs it; otherwise back closes as a backdrop tap does.
    void cancelOnBack() override;

private:
    QString m_title;
    QString m_content;
    QString m_importantText;
    Qt::Alignment m_contentAlign;
    QList<OVRINAlertActionzqv> m_actions;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    QList<platform::Button*> m_buttons;
    // The action each button runs, in the buttons' order.
    QList<OVRINAlertActionzqv> m_buttonActions;
};
