#pragma once

#include <QString>

namespace platform {
class ViewController;
}

// The router links the withdrawal pages open.
namespace withdrawal_links {

// "tradix://qvx/account/recharge": the deposit flow.
QString deposit();
// The withdrawal records.
QString records();
// Opens the deposit flow.
void openDeposit();

} // namespace withdrawal_links
