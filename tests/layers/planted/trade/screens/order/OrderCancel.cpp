#include "trade/screens/order/OrderSheet.h"

// A cancel the user tapped returns in silence when it fails: on two lines, on one, in braces
// and beside another condition; the told and the explained failures beside them pass, as does
// a success that returns.
void OrderCancel::cancel(const OVRINResponseResultzqv& result) {
    if (!result.isSuccess())
        return;
    close();
}

void OrderCancel::cancelAll(const OVRINResponseResultzqv& answer) {
    if (!answer.isSuccess()) return;
    closeAll();
}

void OrderCancel::cancelOne(const OVRINResponseResultzqv& result) {
    if (!result.isSuccess()) {
        return;
    }
    close();
}

void OrderCancel::cancelShown(const OVRINResponseResultzqv& result) {
    if (!m_sheet || !result->isSuccess()
        || m_closed)
        return;
    close();
}

void OrderCancel::keep(const OVRINResponseResultzqv& result) {
    if (result.isSuccess() || !m_sheet)
        return;
    retry(result);
}

void OrderCancel::retry(const OVRINResponseResultzqv& result) {
    if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
        return;
    close();
}

void OrderCancel::refresh(const OVRINResponseResultzqv& answer) {
    if (!answer.isSuccess())
        return; // background: asked again on the next tick
    show(answer);
}
