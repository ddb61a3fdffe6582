/*
 * Passes the link's parsed query on as it is, so a link without symbolCode still reaches the push
 * helper; the route item plays no part.
 */
#include "market/screens/views/OVRINQuotationDetailHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"

bool OVRINQuotationDetailHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

void OVRINQuotationDetailHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) {
    OVRINQuotationUtilzqv::ovrin_pushQuotationDetailWithParams(OVRINRouterzqv::queryDicFromURL(url));
}
