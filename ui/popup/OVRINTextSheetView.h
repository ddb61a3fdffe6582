#pragma once

// The bottom-sheet form of the standard alert: an optional title, a text of 74 to 300
// points that scrolls beyond that, with an optional phrase in red, and its buttons below:
// two side by side (the first 117 points wide), else a full-width stack with the primary
// ones first. Every button closes the sheet and then runs its action; a tap on the
// backdrop closes it without any. Built once, when made.

#include "ui/popup/OVRINMessageAlertViewzqv.h"

namespace platform {
class TableView;
} // namespace platform

class OVRINTextSheetView : public OVRINMessageAlertViewzqv {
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

    // The text area; the text rides in it inside its header.
    platform::TableView* tableView() const { return m_tableView; }

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();
    platform::Button* makeButton(const OVRINAlertActionzqv& action);

    platform::TableView* m_tableView = nullptr;
};
