/*
 * Derives its results from the screen size in the current device profile, read afresh on each
 * call, so nothing is cached here.
 */
#include "foundation/util/UIScreen+Adaptive.h"

#include "platform/core/DeviceProfile.h"

#include <algorithm>

QRectF qj_bounds() { return QRectF(QPointF(0, 0), platform::DeviceProfile::current().screenSize); }
QSizeF qj_size() { return qj_bounds().size(); }
double qj_width() { return qj_size().width(); }
double qj_height() { return qj_size().height(); }
double qj_shorterSide() { return std::min(qj_width(), qj_height()); }

double qj_longerSide() { return std::max(qj_width(), qj_height()); }

// A width between the listed ones, such as 390, matches none of these tests.
bool qj_is320w() { return qj_width() == 320; }
bool qj_is375w() { return qj_width() == 375; }
bool qj_is414w() { return qj_width() == 414; }
bool qj_is812w() { return qj_width() == 812; }
bool qj_is480h() { return qj_height() == 480; }
bool qj_is568h() { return qj_height() == 568; }
bool qj_is667h() { return qj_height() == 667; }
bool qj_is736h() { return qj_height() == 736; }
bool qj_is812h() { return qj_height() == 812; }

// The base must not be zero. A value of 10 designed for 375 becomes 10 / 375 * 414 = 11.04 on a
// screen 414 wide.
double qj_scaleValue_baseOnWidth(double value, double baseOnWidth) { return value / baseOnWidth * qj_width(); }
double qj_scaleValue_baseOnHeight(double value, double baseOnHeight) { return value / baseOnHeight * qj_height(); }
