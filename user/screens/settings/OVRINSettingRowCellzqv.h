#pragma once

#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QColor>

class QLabel;

namespace platform {
class View;
class ViewController;
}

namespace settings_rows {
// Colours a standard cell label.
void setLabelColor(QLabel* label, const QColor& color);
// The large page title that settings-style pages show above their rows.
platform::View* makeHeadView(const QString& title);
// Opens a path of this app ("tradix://qvx" + path) from the page.
void openPath(const QString& path, platform::ViewController* from);
// Pushes a new page of a registered class on the page's stack; false when no such class
// is registered.
bool pushRegistered(const QString& className, platform::ViewController* from);
} // namespace settings_rows

// A title/value row of the settings-style pages: title in 16 points, value in 14 points,
// and a red reminder dot beside the title's end, hidden until asked for.
class OVRINSettingRowCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINSettingRowCellzqv(Style style = Style::Value1, const QString& reuseIdentifier = QString());

    void setDotShown(bool shown);
    bool dotShown() const;
    // The arrow ("ovrin_image_arrow_light", 6 by 10) as the accessory, or none.
    void setArrowShown(bool shown);
    bool arrowShown() const { return accessoryView() != nullptr; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    QWidget* m_dot = nullptr;
};

// The last row of the signed-in settings page: a thin line, then the sign-out icon and
// title in the lower part of its 93 points.
class OVRINSettingLogoutTableViewCell : public OVRINSettingRowCellzqv {
    Q_OBJECT
public:
    using OVRINSettingRowCellzqv::OVRINSettingRowCellzqv;
    static double rowHeight();

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    QWidget* m_line = nullptr;
    QWidget* m_icon = nullptr;
};
