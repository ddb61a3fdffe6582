#pragma once

#include "market/core/OVRINCategorySymbolModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QSizeF>

namespace platform {
class Label;
}

// A category chip of the symbol switcher: the category's name, in the title colour with
// a dot under it when the category is chosen (its selectFlag), else in the subtitle
// colour.
class OVRINQuotationChangeCategoryCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINQuotationChangeCategoryCellzqv(QWidget* parent = nullptr);

    static QString cellID() { return QStringLiteral("OVRINQuotationChangeCategoryCellzqv"); }
    // The name's width in the system font 13 medium plus 1, by 24.
    static QSizeF ovrin_calculateNormalSizeWithModel(const OVRINCategorySymbolModelzqv& model);

    void setNormalModel(const OVRINCategorySymbolModelzqv& model);
    platform::Label* nameLabel() const { return m_nameLabel; }
    bool showsDot() const;

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_nameLabel = nullptr;
    platform::View* m_dot = nullptr;
};
