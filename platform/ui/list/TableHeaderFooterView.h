#pragma once

#include "platform/ui/view/View.h"

class QLabel;

namespace platform {

// A section header or footer of a table view that can be reused like a cell.
// Subclasses build their subviews in contentView(); the standard one shows a title.
class TableHeaderFooterView : public View {
    Q_OBJECT
public:
    explicit TableHeaderFooterView(const QString& reuseIdentifier = QString(), QWidget* parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString& identifier) { m_reuseIdentifier = identifier; }
    View* contentView() const { return m_contentView; }
    // The title, made on first use.
    QLabel* textLabel();
    QLabel* textLabelIfMade() const { return m_textLabel; }

    // The look of the standard title in the table's style (set by the table).
    void setGroupedStyle(bool grouped);
    bool isGroupedStyle() const { return m_grouped; }

    virtual void prepareForReuse() {}

    // The height needed at the width: from the content view's constraints when there
    // are any, else from the title.
    QSize sizeThatFits(const QSize& size) const override;

protected:
    void layoutSubviews() override;

private:
    void styleLabel();

    QString m_reuseIdentifier;
    View* m_contentView;
    QLabel* m_textLabel = nullptr;
    bool m_grouped = false;
};

} // namespace platform
