/*
 * Turns the query of an arrival link into the text of the rewards. One helper decides which
 * rewards appear, in what order and with which icon; the attributed text and the plain lines are
 * both made from its result, so they agree in number, order and wording.
 */
#include "funding/screens/deposit/OVRINArriveDepositInfoModelzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/core/payment/DepositText.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"

#include <QJsonObject>

using namespace deposit_metrics;

namespace {

// The money text of an amount: its double value written back as the shortest decimal of
// six places, in the en_US money style followed by " USD".
QString arrivedMoney(const QString& amount) {
    return OVRINQuotationUtilzqv::currencyString(qj_decimalNumberString(amount));
}

// The icon points to a string literal, which lives as long as the program, so nothing has to free
// it.
struct ArrivedLine {
    QString text;
    const char* icon;
};

// A reward is left out when its text is empty, not when its value is zero: a bonus of "0" still
// gets a line. Each text starts with a space, which keeps it off the icon and is also present in
// lines().
QList<ArrivedLine> arrivedLines(const OVRINArriveDepositInfoModelzqv& model) {
    QList<ArrivedLine> lines;
    if (!model.cashBonus.isEmpty())
        lines.append({QStringLiteral(" %1 %2").arg(arrivedMoney(model.cashBonus),
                                                   NSLocalizedString(QStringLiteral("Ranking_Bonus"))),
                      "ovrin_image_arrive_deposit_cashbonus"});
    if (!model.cashback.isEmpty())
        lines.append({QStringLiteral(" %1 %2").arg(arrivedMoney(model.cashback),
                                                   NSLocalizedString(QStringLiteral("Bonus_CashBack"))),
                      "ovrin_image_arrive_deposit_cashback"});
    // The leverage is put in as received, without number formatting: "200" ends the line with
    // "1:200". Both values go into one arg() call, so a percent sign followed by a digit in the
    // first is not taken for a placeholder.
    if (!model.leverage.isEmpty())
        lines.append({QStringLiteral(" %1 1:%2")
                          .arg(NSLocalizedString(QStringLiteral("Received_Deposit_Leverage")), model.leverage),
                      "ovrin_image_arrive_deposit_leverage"});
    if (!model.vipDays.isEmpty())
        lines.append({QLatin1Char(' ')
                          + deposit_text::format(NSLocalizedString(QStringLiteral("Received_Deposit_Vip_For_Ovrin")),
                                                 {model.vipDays}),
                      "ovrin_image_arrive_deposit_vip"});
    return lines;
}

} // namespace

// Fields are matched by the names listed in OVRIN_MODEL, so renaming a field there also changes
// the query key it is read from.
OVRINArriveDepositInfoModelzqv OVRINArriveDepositInfoModelzqv::fromQuery(const QVariantMap& query) {
    OVRINArriveDepositInfoModelzqv model;
    platform::readModel(model, QJsonObject::fromVariantMap(query));
    return model;
}

QStringList OVRINArriveDepositInfoModelzqv::lines() const {
    QStringList out;
    for (const ArrivedLine& line : arrivedLines(*this))
        out.append(line.text);
    return out;
}

platform::AttributedString OVRINArriveDepositInfoModelzqv::u_attr() const {
    platform::AttributedString text;
    const QList<ArrivedLine> lines = arrivedLines(*this);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The negative y moves the icon down against the text's baseline.
        text.append(platform::AttributedString::attachment(platform::Images::named(QLatin1String(lines.at(i).icon)),
                                                           QRectF(0, -kArrivedIconDrop, kArrivedIcon, kArrivedIcon)));
        text.append(platform::AttributedString(lines.at(i).text));
        // The first line break ends the reward line and the second leaves the blank one. The last
        // line gets none, so three rewards have two gaps and the label no empty space at its end.
        if (i + 1 < lines.size())
            text.append(platform::AttributedString(QStringLiteral("\n\n")));
    }
    return text;
}
