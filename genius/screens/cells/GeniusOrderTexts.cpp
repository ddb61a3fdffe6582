#include "genius/screens/cells/GeniusOrderTexts.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "ui/input/NSString+Extension.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QUrl>

namespace genius_texts {

namespace {
const QString kGeniusMissing = QStringLiteral("--");
}

QString signedMoney(const QString& amount) {
    const QString money = OVRINQuotationUtilzqv::currencyString(amount);
    // Nothing won or lost carries no sign.
    return OVRINQuotationUtilzqv::compare(amount, QStringLiteral("0")) == 0 ? money : addSymbol(money);
}

QString shownProfit(const OVRINGeniusFollowListModelzqv& order) {
    return signedMoney(order.alreadyCloseAll ? order.totalCloseProfit : order.profit);
}

QString orderTime(const QString& milliseconds) {
    bool number = false;
    const double ms = milliseconds.toDouble(&number);
    if (!number || ms <= 0)
        return kGeniusMissing;
    return OVRINDateFormatterzqv::stringFromTimeInteval(ms, QStringLiteral("HH:mm, dd MMM"), true);
}

QString weeklyRate(const QString& profitPercent) {
    const QString rate = profitPercent.isNull() ? kGeniusMissing : profitPercent + QLatin1Char('%');
    return QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Home_Genius_Profit_Week")), rate);
}

QString recentProfit(const OVRINGeniusFollowListModelzqv& order) {
    return weeklyRate(order.master ? order.profitPercent : QString());
}

platform::AttributedString copiers(qint64 count) {
    const QString number = QString::number(count);
    platform::AttributedString text =
        toAttrMWith(NSLocalizedString(QStringLiteral("Genius_Participate_Follows")).replace(QStringLiteral("%@"), number));
    ovrin_changeWithText(text, number,
                         platform::TextAttributes().withColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor));
    return text;
}

QString stopPrice(const QString& price) { return price.isNull() ? kGeniusMissing : price; }

QString lots(const QString& volume) {
    return QStringLiteral("%1 %2").arg(volume, NSLocalizedString(QStringLiteral("Transcation_Message_Lots")));
}

void styleSideTag(OVRINLabelzqv* tag, bool buy) {
    if (!tag)
        return;
    if (buy)
        tag->buyStyle();
    else
        tag->sellStyle();
}

QColor amountColor(const QString& amount) {
    // A gain rises, a loss falls; nothing won or lost (or nothing known) is neither.
    return OVRINQuotationUtilzqv::currencyColor(amount);
}

bool isOwnOrder(const OVRINGeniusFollowListModelzqv& order) {
    const QString userId = OVRINUserManagerzqv::sharedManager().signedInUserId();
    return !userId.isEmpty() && userId == order.userId;
}

void loadAvatar(platform::ImageView* avatar, const QString& address) {
    if (avatar)
        avatar->setImageUrl(QUrl(address), platform::Images::named(QStringLiteral("qzr_avatar_default")));
}

} // namespace genius_texts
