#pragma once

// The one way the screens close positions, wholly or in part: the list, the detail page's
// close sheet, the symbol page's position panel and the symbol lists' position cell all go
// through close(), which sends it through the order desk (trade/core/desk/OrderDesk.h).
//
// After a close the server accepted, the book drops the position (whole volume) or keeps it
// with the rest of its lots and the same stops (the order desk); close() logs "close_order" and, for a
// profitable close by a user with a live account who has not made the first deposit
// and did not hide it, shows the trading-profit alert a second later with the closed
// part's lots and profit. Main thread.

#include "foundation/network/OVRINResponseResultzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QString>
#include <chrono>
#include <functional>

namespace platform {
class ViewController;
}

// The per-user flag (followed by "_" and the user's id) set by the alert's "do not show
// again".
inline const QString kNotShowProfitAlertKey = QStringLiteral("kNotShowProfitAlertKey");

namespace position_close {
// How long after a profitable close its alert waits.
inline constexpr std::chrono::milliseconds kProfitAlertDelay{1000};
} // namespace position_close

// Signed out: opens the sign-in page from the controller (none: the top screen) and
// answers false. Signed in: whether the user has a usable account.
bool ovrin_checkAndHandleEnableClose(OVRINTradeAccountManagerzqv& manager, platform::ViewController* controller);

// Closes `lots` of the position (an empty text: the whole volume; lots equal to the
// volume as a number, "0.50" of "0.5", close the whole position). While the request runs
// a loading indicator covers the controller's view, when one is given. The completion
// gets the answer after the order desk's own handling; nothing shows a message for a
// refusal. Answers whether the request was sent: false when the pre-check refused or a
// close of the position still waits for its answer, in which case the completion is not
// called. The request carries the key of the confirmation (OVRINIdempotencyKeyzqv), kept
// until the server has told what became of the close: a close sent again meanwhile is the
// first one, as it was sent.
bool close(OVRINTradeAccountManagerzqv& manager, const OVRINTradePositionModelPtr& position, const QString& lots,
           platform::ViewController* controller, std::function<void(const OVRINResponseResultzqv& result)> completion);

// Whether a close of the position waits for its answer.
bool isClosing(const OVRINTradePositionModelPtr& position);

// Whether closing `lots` of a position holding `volume` closes all of it: an empty text,
// or lots equal to the volume as numbers ("0.50" of "0.5").
bool closesWholeVolume(const QString& volume, const QString& lots);

// The closed part's profit: profit x closed lots / lots, exact; the whole profit when the
// lots are zero or the part is the whole.
QString closedPartProfit(const QString& profit, const QString& volume, const QString& closedVolume);
// Whether the user hid the trading-profit alert on this device.
bool profitAlertHidden();
void setProfitAlertHidden(bool hidden);
