#include "funding/deposit/DepositLinks.h"

#include "app/router/OVRINRouterzqv.h"

#include <QUrl>
#include <QStringList>

namespace deposit_links {

namespace {

// Each value percent-encoded, so that no value adds a parameter of its own.
QString withQuery(const QString& path, const QList<QPair<QString, QString>>& items) {
    QStringList parts;
    for (const auto& [key, value] : items)
        parts.append(key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return link(path) + QLatin1Char('?') + parts.join(QLatin1Char('&'));
}

} // namespace

QString link(const QString& path) {
    return OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), path);
}

QString history() { return link(QStringLiteral("/account/history")); }

QString cardDeposit(qint64 channelId, const QString& amount) {
    return withQuery(QStringLiteral("/account/card"),
                     {{QStringLiteral("channelId"), QString::number(channelId)}, {QStringLiteral("amount"), amount}});
}

QString remittanceOrder(qint64 remitId) {
    return withQuery(QStringLiteral("/account/remit/info"), {{QStringLiteral("remitId"), QString::number(remitId)},
                                                             {QStringLiteral("isFromRecord"), QStringLiteral("0")}});
}

QString usdtNetworks(qint64 channelId, const QString& amount) {
    return withQuery(QStringLiteral("/account/usdt/list"),
                     {{QStringLiteral("channelId"), QString::number(channelId)}, {QStringLiteral("amount"), amount}});
}

QString depositStatus(const QString& orderNo) {
    return withQuery(QStringLiteral("/account/recharge/result"),
                     {{QStringLiteral("orderNO"), orderNo}, {QStringLiteral("isFromRecorder"), QStringLiteral("0")}});
}

QString orderList(qint64 channelType) {
    return withQuery(QStringLiteral("/account/recharge/records"),
                     {{QStringLiteral("channleType"), QString::number(channelType)}});
}

QString markets() { return link(QStringLiteral("/app/main")) + QStringLiteral("?tab=quotation"); }

} // namespace deposit_links
