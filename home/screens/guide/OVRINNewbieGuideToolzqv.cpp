/*
 * Derives the guides' picture set and scale from the screen's shorter and longer sides.
 */
#include "home/screens/guide/OVRINNewbieGuideToolzqv.h"

#include "foundation/util/UIScreen+Adaptive.h"

namespace {
constexpr double kDesignWidth = 414;
}

bool OVRINNewbieGuideToolzqv::is2208Style() {
    const double longer = qj_longerSide();
    // A 414 by 736 screen gives 0.56 and counts as 2208; 414 by 896 gives 0.46 and does not. A
    // zero longer side also yields false.
    return longer > 0 && qj_shorterSide() / longer > 0.5;
}

double OVRINNewbieGuideToolzqv::scale() { return qj_shorterSide() / kDesignWidth; }

QString OVRINNewbieGuideToolzqv::picturePrefix(const QString& guide) {
    return guide + (is2208Style() ? QStringLiteral("-2208-") : QStringLiteral("-2688-"));
}
