#include "market/quotes/OVRINQuotesRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "market/quotes/OVRINQuotationViewControllerzqv.h"

void ovrin_registerQuotesClasses() {
    OVRINRouterzqv::registerClass<OVRINQuotationViewControllerzqv>(QStringLiteral("OVRINQuotationViewControllerzqv"));
}
