#include "trade/screens/order/OrderSheet.h"

// A cancel the user tapped is told when it fails; the background refresh says why it stays
// silent.
void OrderCancel::cancel(const OVRINResponseResultzqv& result) {
    if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
        return;
    close();
}

void OrderCancel::refresh(const OVRINResponseResultzqv& answer) {
    if (!answer.isSuccess())
        return; // background: asked again on the next tick
    show(answer);
}
