#pragma once

#include "platform/ui/view/Label.h"

#include <QMarginsF>

// A label with inner margins between its bounds and its text, for tags and chips (order
// type, buy and sell tags, chart period cells). Its fitted and intrinsic sizes include
// the margins.
class OVRINLabelzqv : public platform::Label {
    Q_OBJECT
public:
    explicit OVRINLabelzqv(QWidget* parent = nullptr);

    // The margins (left, top, right, bottom); all 0 by default.
    QMarginsF u_edgeInset() const { return edgeInsets(); }
    // Stores the margins and sizes the label to fit its current text.
    void setU_edgeInset(const QMarginsF& insets);

    // A new label with a zero frame: the margins first (which size it for them alone,
    // its text being empty), then the text, colour, font and alignment.
    static OVRINLabelzqv* labelWithInset(const QMarginsF& insets, const QString& text, const QColor& textColor,
                                         const QFont& font, Qt::Alignment align);

    // A side tag: margins 3 and 2, 11 pt, centred, the rise colour on a 10 % tint of it,
    // a 0.5 pt border (its colour left to the style that follows) and a 1 pt corner.
    static OVRINLabelzqv* typeStyle();
    // "Buy" in the rise colour and "Sell" in the fall colour of the user's scheme, each on
    // a 10 % tint with a border of that colour.
    void buyStyle();
    void sellStyle();
};
