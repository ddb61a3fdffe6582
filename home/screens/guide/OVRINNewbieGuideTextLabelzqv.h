#pragma once

#include "platform/ui/view/Label.h"

#include <QMarginsF>

// A guide's text bubble: dark text on a pale blue ground with 5 points of margin all
// round. Its fitted size covers the text alone; covers add the margins when they size it.
class OVRINNewbieGuideTextLabelzqv : public platform::Label {
    Q_OBJECT
public:
    explicit OVRINNewbieGuideTextLabelzqv(const QString& text, QWidget* parent = nullptr);
    static OVRINNewbieGuideTextLabelzqv* ovrin_createLabelWithText(const QString& text);

    QMarginsF contentEdgeInset() const { return m_inset; }
    void setContentEdgeInset(const QMarginsF& inset);
    // The text's own size on one line (or its own lines).
    QSizeF fittedSize() const { return m_fitted; }
    // A bubble sized to its text: the fitted size plus the margins.
    QSize fittedBubble() const;
    // A bubble of the given width: the text wrapped to it less the margins, plus one point
    // and the margins in height.
    QSize columnBubble(double width) const;

private:
    QMarginsF m_inset;
    QSizeF m_fitted;
};
