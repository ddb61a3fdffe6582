/*
 * Thin helpers over the app's font, label, localisation and navigation functions, keeping no state
 * of their own.
 */
#include "genius/screens/ranking/RankingParts.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/cells/GeniusNavigation.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"

namespace ranking_parts {

double portraitWidth() { return qj_shorterSide(); }

QFont numberFont(const char* name, double size) {
    return CommonKit::ovrin_numberFontWithFontName(QLatin1String(name), size);
}

platform::Label* label(const QString& text, const QFont& font, const QColor& color, Qt::Alignment alignment) {
    // Vertical centring is added here, so callers pass only the horizontal flag.
    return ovrin_createLabelWithText(text, font, color, alignment | Qt::AlignVCenter);
}

QString filled(const QString& key, const QString& value) {
    QString format = NSLocalizedString(key);
    // Only the first "%@" is replaced, and "%d" is tried only when there is none: "%d days" with
    // "12" gives "12 days". A format with neither comes back unchanged and the value is dropped.
    if (format.contains(QLatin1String("%@")))
        return format.replace(format.indexOf(QLatin1String("%@")), 2, value);
    if (format.contains(QLatin1String("%d")))
        return format.replace(format.indexOf(QLatin1String("%d")), 2, value);
    return format;
}

void openGeniusProfile(platform::NavigationController* navigation, const QString& userId) {
    genius_navigation::pushGeniusProfile(navigation, userId);
}

} // namespace ranking_parts
