#pragma once

// The bottom-sheet form of the standard alert: an optional title, a text of 74 to 300
// points that scrolls beyond that, with an optional phrase in red, and its buttons below:
// two side by side (the first 117 points wide), else a full-width stack with the primary
// ones first. Every button closes the sheet and then runs its action; a tap on the
// backdrop closes it without any. Built once, when made.

#include "ui/popup/OVRINAlertActionzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class Label;
class TableView;
} // namespace platform

class OVRINTextSheetView : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINTextSheetView(const QString& title, const QString& content, const QString& importantText,
                       Qt::Alignment contentAlign, const QList<OVRINAlertActionzqv>& actions);
    OVRINTextSheetView(const QString& title, const QString& content, Qt::Alignment contentAlign,
                       const QList<OVRINAlertActionzqv>& actions)
        : OVRINTextSheetView(title, content, QString(), contentAlign, actions) {}

    // Left-aligned text, nothing in red.
    static OVRINTextSheetView* viewWithTitle(const QString& title, const QString& content,
                                             const QList<OVRINAlertActionzqv>& actions);
    static OVRINTextSheetView* viewWithTitle(const QString& title, const QString& content, Qt::Alignment contentAlign,
                                             const QList<OVRINAlertActionzqv>& actions);
    static OVRINTextSheetView* viewWithTitle(const QString& title, const QString& content, const QString& importantText,
                                             Qt::Alignment contentAlign, const QList<OVRINAlertActionzqv>& actions);

    double widthAdaptePercent() const override { return 1; }

    QString title() const { return m_title; }
    QString content() const { return m_content; }
    QString importantText() const { return m_importantText; }
    Qt::Alignment contentAlign() const { return m_contentAlign; }
    // In the order the buttons are shown (a stack puts the primary ones first).
    const QList<OVRINAlertActionzqv>& actions() const { return m_actions; }

    // None without a title.
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    // The text area; the text rides in it inside its header.
    platform::TableView* tableView() const { return m_tableView; }
    QList<platform::Button*> buttons() const { return m_buttons; }

protected:
    void layoutSubviews() override;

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
    platform::TableView* m_tableView = nullptr;
    QList<platform::Button*> m_buttons;
};
