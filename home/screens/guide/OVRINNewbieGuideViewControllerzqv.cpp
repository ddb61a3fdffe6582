/*
 * Sets up the paged guide "new" with a single page, whose I-know button runs the skip block the
 * screen holds when the cover is built.
 */
#include "home/screens/guide/OVRINNewbieGuideViewControllerzqv.h"

#include "home/screens/guide/OVRINNewbieGuideCoverViewNewzqv.h"

OVRINNewbieGuideViewControllerzqv::OVRINNewbieGuideViewControllerzqv() : NewbieGuidePagedScreen(QStringLiteral("new"), 1) {}

QList<QWidget*> OVRINNewbieGuideViewControllerzqv::makeCovers(const QRect& bounds) {
    auto* cover = new OVRINNewbieGuideCoverViewNewzqv(bounds);
    cover->iknowBlock = skipBlock();
    return {cover};
}
