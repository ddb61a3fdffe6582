/*
 * Gives the router four screen classes of the quotes screens, each under its own class name as
 * text.
 */
#include "market/screens/quotes/OVRINQuotesRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/tracking/OVRINQuotationTrackingViewControllerzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchListViewControllerzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectViewControllerzqv.h"

void ovrin_registerQuotesClasses() {
    OVRINRouterzqv::registerClass<OVRINQuotationViewControllerzqv>(QStringLiteral("OVRINQuotationViewControllerzqv"));
    // This name and the tracking one below are spelled as in the quote screen's page table, which
    // asks for its pages by them. Rename both sides together.
    OVRINRouterzqv::registerClass<OVRINWatchListViewControllerzqv>(QStringLiteral("OVRINWatchListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationTrackingViewControllerzqv>(
        QStringLiteral("OVRINQuotationTrackingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINWatchSelectViewControllerzqv>(QStringLiteral("OVRINWatchSelectViewControllerzqv"));
}
