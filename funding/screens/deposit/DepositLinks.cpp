#include "funding/screens/deposit/DepositLinks.h"

#include "funding/bases/offlineorder/OfflineOrderPage.h"

#include "services/router/OVRINRouterzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"

#include <QPointer>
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

namespace {

// The channel by its id only: the page it opens reads the channel's terms from the server.
QList<QPair<QString, QString>> channelQuery(const OVRINChannelModelzqv& channel, const QString& amount) {
    return {{QStringLiteral("channelId"), QString::number(channel.channelId)}, {QStringLiteral("amount"), amount}};
}

} // namespace

QString cardDeposit(const OVRINChannelModelzqv& channel, const QString& amount) {
    return withQuery(QStringLiteral("/account/card"), channelQuery(channel, amount));
}

QString remittanceOrder(qint64 remitId) { return remittanceOrder(remitId, false); }

QString remittanceOrder(qint64 remitId, bool fromRecord) {
    return withQuery(QStringLiteral("/account/remit/info"),
                     {{QStringLiteral("remitId"), QString::number(remitId)},
                      {QStringLiteral("isFromRecord"), fromRecord ? QStringLiteral("1") : QStringLiteral("0")}});
}

QString usdtNetworks(const OVRINChannelModelzqv& channel, const QString& amount) {
    return withQuery(QStringLiteral("/account/usdt/list"), channelQuery(channel, amount));
}

QString depositStatus(const QString& orderNo) {
    return withQuery(QStringLiteral("/account/recharge/result"),
                     {{QStringLiteral("orderNO"), orderNo}, {QStringLiteral("isFromRecorder"), QStringLiteral("0")}});
}

QString orderList(qint64 channelType) { return offline_orders::orderListLink(channelType); }

namespace {

// Takes the page out of its stack once something stands above it; false while it is
// still on top.
bool leaveStack(platform::ViewController* page) {
    platform::NavigationController* nav = page ? page->navigationController() : nullptr;
    if (!nav || nav->topViewController() == page)
        return false;
    QList<platform::NavigationController::Ptr> stack = nav->viewControllers();
    stack.removeIf([page](const platform::NavigationController::Ptr& c) { return c.get() == page; });
    nav->setViewControllers(stack, false);
    return true;
}

} // namespace

void openDepositStatusInPlaceOf(platform::ViewController& page, const QString& orderNo) {
    OVRINRouterzqv::openURLString(depositStatus(orderNo), &page);
    if (leaveStack(&page))
        return;
    // A push that waits for the router's guards lands on a later turn of the loop.
    platform::MainQueue::async([weak = QPointer<platform::ViewController>(&page)] { leaveStack(weak.data()); });
}

QString markets() { return link(QStringLiteral("/app/main")) + QStringLiteral("?tab=quotation"); }

} // namespace deposit_links
