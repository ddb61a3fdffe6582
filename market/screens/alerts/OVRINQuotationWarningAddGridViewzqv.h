#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Label;
}

// One radio item of the alert form: a ring with a dot and a title. A tap on an item that
// is not chosen chooses it, clears every other radio item of its container and runs the
// callback; a tap on the chosen one does nothing.
class OVRINQuotationWarningAddGridViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationWarningAddGridViewzqv(const QString& title, bool selected, std::function<void()> selectBlock);
    static OVRINQuotationWarningAddGridViewzqv* viewWithTitle(const QString& title, bool selected,
                                                             std::function<void()> selectBlock);

    bool selectFlag() const { return m_selectFlag; }
    // Sets the flag and recolours the item; never runs the callback.
    void setSelectFlag(bool selected);
    QString title() const { return m_title; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    std::function<void()> block;

    void ovrin_onTapAction();

private:
    bool m_selectFlag = false;
    QString m_title;
    platform::View* m_outCircle = nullptr;
    platform::View* m_inCircle = nullptr;
    platform::Label* m_titleLabel = nullptr;
};
