#pragma once

#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <QSizeF>
#include <optional>

// A market category as a text chip of a horizontal category bar: the name, and for the
// selected category (its selectFlag) a short accent dot under it. The plain form shows
// the name; the counting form adds the number of symbols to the selected chip.
class OVRINQuotationChangeCategoryCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    static QString cellID() { return QStringLiteral("OVRINQuotationChangeCategoryCellzqv"); }

    // The plain form; none changes nothing.
    void setNormalModel(const OVRINCategorySymbolModelzqv* model);
    // The counting form; none changes nothing.
    void setModel(const OVRINCategorySymbolModelzqv* model);
    const std::optional<OVRINCategorySymbolModelzqv>& normalModel() const { return m_normalModel; }
    const std::optional<OVRINCategorySymbolModelzqv>& model() const { return m_model; }

    // The chip sizes: the name's width plus 1 (plain) or 25 (counting), 24 high.
    static QSizeF ovrin_calculateNormalSizeWithModel(const OVRINCategorySymbolModelzqv& model);
    static QSizeF ovrin_calculateSizeWithModel(const OVRINCategorySymbolModelzqv& model);

    platform::Label* titleL() const { return m_titleL; }
    platform::View* dotView() const { return m_dotView; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    void showSelection(bool selected);

    std::optional<OVRINCategorySymbolModelzqv> m_model;
    std::optional<OVRINCategorySymbolModelzqv> m_normalModel;
    platform::Label* m_titleL = nullptr;
    platform::View* m_dotView = nullptr;
};
