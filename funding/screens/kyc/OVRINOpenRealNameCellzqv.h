#pragma once

#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform
class OVRINTextFieldView;

// One row of the identity form: a title above a rounded input. A picker row's input takes
// no typing: it shows a down-pointing triangle and a tap anywhere on it runs `onPick`.
class OVRINOpenRealNameCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    OVRINOpenRealNameCellzqv(const QString& title, const QString& placeholder, bool picker, const QString& reuseIdentifier);

    platform::Label* titleLabel() const { return m_titleLabel; }
    OVRINTextFieldView* inputView() const { return m_inputView; }
    // The tap area over a picker row's input; none for a typing row.
    platform::Button* pickButton() const { return m_pickButton; }
    std::function<void()> onPick;

private:
    platform::Label* m_titleLabel = nullptr;
    OVRINTextFieldView* m_inputView = nullptr;
    platform::Button* m_pickButton = nullptr;
};
