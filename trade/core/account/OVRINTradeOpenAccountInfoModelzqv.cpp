/*
 * Turns the document type code into text for display. The comparison is exact and case-sensitive,
 * so "passport" in lower case comes back as it stands.
 */
#include "trade/core/account/OVRINTradeOpenAccountInfoModelzqv.h"

#include "config/OVRINBundleExzqv.h"

QString OVRINTradeOpenAccountInfoModelzqv::u_localized_documentType() const {
    if (documentType == QLatin1String("ID_CARD"))
        return NSLocalizedString(QStringLiteral("Open_Real_Cert_Alert_IDCard"));
    if (documentType == QLatin1String("PASSPORT"))
        return NSLocalizedString(QStringLiteral("Open_Real_Cert_Alert_Passport"));
    return documentType;
}
