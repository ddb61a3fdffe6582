#include "user/screens/contact/AccountDisplay.h"

#include "ui/helpers/CommonKit.h"

namespace account_display {

QString shown(const QString& dest, AccountKind kind) {
    if (kind == AccountKind::Email)
        return dest;
    return QStringLiteral("+%1 %2").arg(dest.section(QLatin1Char('-'), 0, 0), CommonKit::ovrin_phoneMarkedFormatterWith(dest));
}

QString shownOwnCodeDest() {
    return shown(OVRINUserNetServicezqv::ownCodeDest(), OVRINUserNetServicezqv::ownCodeKind());
}

} // namespace account_display
