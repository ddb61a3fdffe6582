#pragma once

#include "platform/ui/list/CollectionReusableView.h"

namespace platform {

// One item of a collection view. Subclasses build their subviews in contentView(),
// which fills the cell, and show selection and highlight as they like (the base draws
// nothing for them).
class CollectionViewCell : public CollectionReusableView {
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    View* contentView() const { return m_contentView; }

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted) { m_highlighted = highlighted; }

    // The base clears selection and highlight.
    void prepareForReuse() override;

protected:
    void layoutSubviews() override;

private:
    View* m_contentView;
    bool m_selected = false;
    bool m_highlighted = false;
};

} // namespace platform
