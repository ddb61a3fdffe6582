/*
 * Formats one reward for the broadcast: the amount text is made in one place, then found again
 * inside the finished line to give it its own look.
 */
#include "rewards/core/invite/OVRINInviteRewardFlowModelzqv.h"

#include "config/ThemeColourGroups.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"

namespace {
const QColor kBroadcastAmount = RewardsColours().broadcastAmount;
constexpr double kBroadcastFont = 12;
} // namespace

QString OVRINInviteRewardFlowModelzqv::moneyText() const {
    return QStringLiteral("+") + OVRINQuotationUtilzqv::currencyString(money);
}

platform::AttributedString OVRINInviteRewardFlowModelzqv::u_attr() const {
    // Kept in a variable because the same text is placed in the line, searched for and measured.
    const QString amount = moneyText();
    const QString phone = CommonKit::ovrin_phoneMarkedFormatterWith(mobile.isNull() ? QString(QLatin1String("")) : mobile);
    // The three texts are filled in by one arg() call, so a "%2" inside a nickname stays as it is.
    const QString line = QStringLiteral("%1%2 %3").arg(nickname, phone, amount);
    platform::AttributedString text(
        line, platform::TextAttributes().withFont(platform::Fonts::system(kBroadcastFont, platform::FontWeight::Medium)));
    // With a nickname of 3 characters and a phone text of 11, the blank is at 14 and the amount
    // starts at 15.
    const int at = int(line.indexOf(amount));
    if (at >= 0)
        text.setAttributes(platform::TextAttributes()
                               .withColor(kBroadcastAmount)
                               .withFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), kBroadcastFont)),
                           at, int(amount.size()));
    return text;
}
