#pragma once

#include "funding/screens/fundrecords/OVRINRechargeHistoryTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
}

// The row of a withdrawal the server still lets the user undo: the funding record with an
// undo button beside its status; a tap on the button goes to `undoBlock` (nothing when it is
// not set), a tap elsewhere on the row is the row's own.
class OVRINWithdrawalUndoTableViewCellzqv : public OVRINRechargeHistoryTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINRechargeHistoryTableViewCellzqv::OVRINRechargeHistoryTableViewCellzqv;

    std::function<void()> undoBlock;
    platform::Button* undoButton() const { return m_undoButton; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Button* m_undoButton = nullptr;
};
