#include "funding/bases/drawconfirm/WithdrawalLinks.h"

#include "services/router/OVRINRouterzqv.h"

namespace withdrawal_links {

QString deposit() {
    return OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                         QStringLiteral("/account/recharge"));
}

QString records() {
    return OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                         QStringLiteral("/account/history"))
           + QStringLiteral("?type=withdraw");
}

void openDeposit() { OVRINRouterzqv::openURLString(deposit(), nullptr); }

} // namespace withdrawal_links
