#pragma once

// One progress row: the requirement, what was reached and what is still missing, split
// by two hairlines.

#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QPointer>


class OVRINGeniusTranscationDataNewCellViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINGeniusTranscationDataNewCellViewzqv(QWidget* parent = nullptr);
    explicit OVRINGeniusTranscationDataNewCellViewzqv(const QRect& frame, QWidget* parent = nullptr);

    // The light background (true) or the plain one.
    void setGray(bool gray);

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* descL0() const { return m_descL0; }
    platform::Label* descL1() const { return m_descL1; }

private:
    void ovrin_setupViews();

    QPointer<platform::Label> m_titleL;
    QPointer<platform::Label> m_descL0;
    QPointer<platform::Label> m_descL1;
    QPointer<platform::View> m_line1;
    QPointer<platform::View> m_line2;
};
