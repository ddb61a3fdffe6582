#pragma once

#include "platform/ui/list/CollectionViewCell.h"
#include "trade/core/account/OVRINLeverageModelzqv.h"

#include <QColor>

namespace platform {
class Label;
class View;
} // namespace platform

// One leverage option of a grid: "1: proportion" on a rounded background, the accent
// colour with white text when the option is current, else the cell's normal colours.
class OVRINLeverageCollectionViewCellzqv : public platform::CollectionViewCell {
    Q_OBJECT
public:
    explicit OVRINLeverageCollectionViewCellzqv(QWidget* parent = nullptr);
    static QString cellID() { return QStringLiteral("OVRINLeverageCollectionViewCellzqv"); }

    const OVRINLeverageModelPtr& model() const { return m_model; }
    void setModel(const OVRINLeverageModelPtr& model);
    // Stored and applied at once unless the option shown is current.
    void setNormalBackgroundColor(const QColor& color);
    void setNormalTextColor(const QColor& color);
    void setBackgroundCornerRadius(double radius);

    platform::Label* titleL() const { return m_titleL; }
    platform::View* bgView() const { return m_bgView; }

private:
    void applyLook();

    OVRINLeverageModelPtr m_model;
    QColor m_normalBackgroundColor;
    QColor m_normalTextColor;
    double m_cornerRadius = 0;
    platform::View* m_bgView = nullptr;
    platform::Label* m_titleL = nullptr;
};
