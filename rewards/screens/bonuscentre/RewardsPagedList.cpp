/*
 * Builds the empty state that pageRequested() hands to a list, from the stock empty configuration
 * with its own title and no button.
 */
#include "rewards/screens/bonuscentre/RewardsPagedList.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"

namespace rewards_lists {

OVRINPageLoadConfigzqv::Ptr noDataConfig() {
    OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::emptyConfig();
    // The colour is read from the theme manager on each call, not kept from an earlier one.
    empty->titleAttr = platform::AttributedString(NSLocalizedString(QStringLiteral("Empty_Tip_NoData")),
                                                  platform::TextAttributes()
                                                      .withFont(platform::Fonts::system(rewards_metrics::kRewardsPagedListEmptyTipNoDataFont))
                                                      .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor));
    // Text and action are cleared together, so neither is left over from emptyConfig().
    empty->buttonTitle.clear();
    empty->buttonActionBlock = {};
    return empty;
}

} // namespace rewards_lists
