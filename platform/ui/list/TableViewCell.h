#pragma once

#include "platform/ui/view/View.h"

#include <QMargins>
#include <QPointer>
#include <optional>

class QLabel;

namespace platform {

class SwipeActionsView;

// One row of a table view. Subclasses build their subviews in contentView(); the
// standard styles offer a title and a detail label. The table creates cells through
// registrations or takes those its data source makes, places them, and keeps only the
// visible ones alive; a cell that scrolls away waits in its reuse identifier's pool and
// gets prepareForReuse() before it is handed out again.
class TableViewCell : public View {
    Q_OBJECT
public:
    // Where the standard labels go: title only; title left and detail right; title above
    // a smaller detail.
    enum class Style { Default, Value1, Subtitle };
    enum class SelectionStyle { None, Gray };
    enum class AccessoryType { None, DisclosureIndicator, Checkmark };

    explicit TableViewCell(Style style = Style::Default, const QString& reuseIdentifier = QString(),
                           QWidget* parent = nullptr);
    ~TableViewCell() override;

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    // Set by the table for cells made from a registration.
    void setReuseIdentifier(const QString& identifier) { m_reuseIdentifier = identifier; }
    Style cellStyle() const { return m_style; }
    void setCellStyle(Style style);

    // Holds the cell's own subviews; as wide as the cell less the accessory.
    View* contentView() const { return m_contentView; }
    // The standard labels, made on first use.
    QLabel* textLabel();
    QLabel* detailTextLabel();
    QLabel* textLabelIfMade() const { return m_textLabel; }
    QLabel* detailTextLabelIfMade() const { return m_detailLabel; }

    AccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(AccessoryType type);
    // A custom accessory, in place of the type's; the cell takes ownership.
    QWidget* accessoryView() const { return m_accessoryView; }
    void setAccessoryView(QWidget* view);

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);
    QColor selectedBackgroundColor() const { return m_selectedColor; }
    void setSelectedBackgroundColor(const QColor& color);
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    // The line under the row: left and right insets for this cell only (the table's
    // otherwise).
    std::optional<QMargins> separatorInset() const { return m_separatorInset; }
    void setSeparatorInset(const QMargins& inset);

    // After the cell's content changed the height it needs: the table showing the cell
    // measures its rows again, and the rows below move with it. Nothing when no table
    // shows the cell.
    void measureRowsAgain() const;

    // Clears what the last row left behind before the cell shows another row. The base
    // resets selection, highlight and a swipe in progress.
    virtual void prepareForReuse();

    // The height the cell needs at the width: from the constraints of the content
    // view's subviews when they have any, else from the standard labels (44 at least).
    QSize sizeThatFits(const QSize& size) const override;

    // For the table: the line under the row, and the swipe actions shown at the right.
    void setSeparator(bool visible, const QMargins& inset, const QColor& color);
    bool hasSeparator() const;
    SwipeActionsView* swipeActionsView() const { return m_actions; }
    void setSwipeActionsView(SwipeActionsView* actions);
    double swipeOffset() const { return m_swipeOffset; }
    void setSwipeOffset(double offset);

protected:
    void layoutSubviews() override;
    void drawContent(QPainter& painter) override;
    bool hasContent() const override;

private:
    QSize accessorySize() const;
    int contentWidth(int cellWidth) const;
    void layoutStandardLabels();
    void updateAccessory();

    QString m_reuseIdentifier;
    Style m_style;
    View* m_contentView;
    QLabel* m_textLabel = nullptr;
    QLabel* m_detailLabel = nullptr;
    AccessoryType m_accessoryType = AccessoryType::None;
    QWidget* m_accessoryView = nullptr;
    QWidget* m_standardAccessory = nullptr;
    SelectionStyle m_selectionStyle = SelectionStyle::Gray;
    QColor m_selectedColor{0xD1, 0xD1, 0xD6};
    bool m_selected = false;
    bool m_highlighted = false;
    std::optional<QMargins> m_separatorInset;
    QWidget* m_separator = nullptr;
    SwipeActionsView* m_actions = nullptr;
    double m_swipeOffset = 0;
};

} // namespace platform
