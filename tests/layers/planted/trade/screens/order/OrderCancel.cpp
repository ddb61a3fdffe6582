#include "trade/screens/order/OrderSheet.h"

// A cancel the user tapped returns in silence when it fails, on two lines and on one; the
// told and the explained failures beside them pass.
void OrderCancel::cancel(const OVRINResponseResultzqv& result) {
    if (!result.isSuccess())
        return;
    close();
}

void OrderCancel::cancelAll(const OVRINResponseResultzqv& answer) {
    if (!answer.isSuccess()) return;
    closeAll();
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
