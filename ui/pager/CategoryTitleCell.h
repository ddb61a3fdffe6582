#pragma once

#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/view/Label.h"

// One title of the category bar: the title centred in the cell and a round badge dot
// that the dot bar places on the title's top-right corner.
class CategoryTitleCell : public platform::CollectionViewCell {
    Q_OBJECT
public:
    explicit CategoryTitleCell(QWidget* parent = nullptr);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::View* dotView() const { return m_dotView; }

    // The dot's size and its centre's offset from the title's top-right corner; hidden
    // when not shown.
    void setDot(bool shown, const QColor& color, const QSizeF& size, const QPointF& offset);

protected:
    void layoutSubviews() override;

private:
    platform::Label* m_titleLabel;
    platform::View* m_dotView;
    QSizeF m_dotSize;
    QPointF m_dotOffset;
};
