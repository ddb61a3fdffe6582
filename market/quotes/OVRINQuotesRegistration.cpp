#include "market/quotes/OVRINQuotesRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "market/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/quotes/tracking/OVRINQuotationTrackingViewControllerzqv.h"
#include "market/quotes/watchlist/OVRINWatchListViewControllerzqv.h"
#include "market/quotes/watchlist/OVRINWatchSelectViewControllerzqv.h"

void ovrin_registerQuotesClasses() {
    OVRINRouterzqv::registerClass<OVRINQuotationViewControllerzqv>(QStringLiteral("OVRINQuotationViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINWatchListViewControllerzqv>(QStringLiteral("OVRINWatchListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationTrackingViewControllerzqv>(
        QStringLiteral("OVRINQuotationTrackingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINWatchSelectViewControllerzqv>(QStringLiteral("OVRINWatchSelectViewControllerzqv"));
}
