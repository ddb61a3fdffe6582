#pragma once

#include "ui/controls/OVRINLabelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

// One box of a grid form: its text centred on any number of lines, 15 pt from the sides
// and 8 pt from the top and bottom, over a clear background (the grid draws the lines).
class OVRINFormCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINFormCellzqv(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // Stores the text and shows it.
    void setText(const QString& text);
    OVRINLabelzqv* textLabel() const { return m_textLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    QString m_text;
    OVRINLabelzqv* m_textLabel = nullptr;
};
