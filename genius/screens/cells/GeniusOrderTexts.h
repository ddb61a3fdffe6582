#pragma once

// The texts the copy-trading screens show for a published order.

#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "platform/ui/view/AttributedString.h"

#include <QColor>
#include <QString>

class OVRINLabelzqv;
namespace platform {
class ImageView;
}

namespace genius_texts {

// Money with its sign: "+1,234.50 USD", "-12.30 USD", "0.00 USD" (nothing won or lost has
// none); "--" when missing.
QString signedMoney(const QString& amount);
// The realised profit of a closed order, the floating one of an open order.
QString shownProfit(const OVRINGeniusFollowListModelzqv& order);
// A time in ms since 1970 as "HH:mm, dd MMM" with the day's suffix ("09:05, 3rd Mar");
// "--" when missing.
QString orderTime(const QString& milliseconds);
// "<weekly return> 12.5%" for a genius; "--" in place of the rate otherwise.
QString recentProfit(const OVRINGeniusFollowListModelzqv& order);
// "<weekly return> 12.5%", "--" in place of a rate that is missing.
QString weeklyRate(const QString& profitPercent);
// The copiers line: the count in "Genius_Participate_Follows", the first occurrence of
// the count in the highlight colour.
platform::AttributedString copiers(qint64 count);
// A stop or take-profit price; "--" when it is not set.
QString stopPrice(const QString& price);
// Lots with the unit: "0.10 Lots".
QString lots(const QString& volume);
// The side tag: "Buy" in the rise colour or "Sell" in the fall colour.
void styleSideTag(OVRINLabelzqv* tag, bool buy);
// The colour of a realised or floating amount on a card: the fall colour for a loss, the
// rise colour for a gain, the title colour for nothing won or lost.
QColor amountColor(const QString& amount);
// The order was published by the signed-in user (nobody's own while signed out).
bool isOwnOrder(const OVRINGeniusFollowListModelzqv& order);
// Loads the avatar at the address, showing the default avatar until it arrives (and when
// it cannot be had).
void loadAvatar(platform::ImageView* avatar, const QString& address);

} // namespace genius_texts
