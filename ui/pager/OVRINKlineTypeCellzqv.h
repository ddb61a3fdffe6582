#pragma once

#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

// A chart period cell: a short centred title, outlined in the title colour while selected
// and light grey otherwise.
class OVRINKlineTypeCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINKlineTypeCellzqv(QWidget* parent = nullptr);

    platform::Label* textLabel();
    void setSelected(bool selected) override;
    // The size of an item showing the text: its width in the item font plus 8, 16 high.
    static QSizeF itemSizeWithText(const QString& text);
    static QFont itemFont();

protected:
    void ovrin_onInitViews() override;

private:
    void applyLook();

    platform::Label* m_textLabel = nullptr;
};
