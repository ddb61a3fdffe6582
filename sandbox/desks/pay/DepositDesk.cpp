#include "sandbox/desks/pay/DepositDesk.h"

#include "sandbox/desks/pay/CardRules.h"
#include "sandbox/desks/push/PushGateway.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace sandbox {
namespace {

constexpr int kDeskPageTokenBytes = 16;

TradeRefusal deskRefusal(int code, const QString& message) { return TradeRefusal{code, message}; }

QString deskPageToken() {
    QByteArray bytes(kDeskPageTokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), kDeskPageTokenBytes / 4);
    return QString::fromLatin1(bytes.toHex());
}

// Text of a deadline the app counts down to; absent for none.
void insertDeadline(QJsonObject& json, const QString& key, qint64 deadline) {
    if (deadline > 0)
        json.insert(key, QString::number(deadline));
}

// Recent deposits of other users shown by the activity page's ticker: made-up names, no
// one's real records.
QJsonArray deskRecentDeposits(const QString& webBase, qint64 nowMs) {
    static const struct {
        const char* name;
        const char* money;
        int minutesAgo;
    } samples[] = {
        {"Liam", "500", 2}, {"Ava", "1000.5", 7}, {"Noah", "300", 15}, {"Mia", "2000", 42}, {"Ethan", "100", 95}};
    QJsonArray list;
    int index = 0;
    for (const auto& s : samples) {
        list.append(
            QJsonObject{{QStringLiteral("icon"), webBase + QStringLiteral("/assets/avatar/%1.png").arg(index++)},
                        {QStringLiteral("name"), QString::fromLatin1(s.name)},
                        {QStringLiteral("money"), QString::fromLatin1(s.money)},
                        {QStringLiteral("time"), QString::number(s.minutesAgo)},
                        {QStringLiteral("orderTime"), QString::number(nowMs - s.minutesAgo * 60000LL)}});
    }
    return list;
}

// A wallet address of the network for the order: a Tron address for TRC20, an Ethereum one
// otherwise, worked out from the order's number and a random salt.
QString deskWalletAddress(const QString& network) {
    QByteArray seed(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(seed.data()), 4);
    const QByteArray digest = QCryptographicHash::hash(seed, QCryptographicHash::Sha256);
    if (network.contains(QLatin1String("TRC"), Qt::CaseInsensitive)) {
        static const char alphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
        QString address = QStringLiteral("T");
        for (int i = 0; i < 33; ++i)
            address += QLatin1Char(alphabet[quint8(digest.at(i % digest.size())) % 58]);
        return address;
    }
    return QStringLiteral("0x") + QString::fromLatin1(digest.left(20).toHex());
}

// The milliseconds of a transfer time the payer typed ("yyyy-MM-dd HH:mm", UTC); 0 for none.
double deskTransferTime(const QString& text) {
    const QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    return time.isValid() ? double(time.toMSecsSinceEpoch()) : 0;
}

// The display names of the order states.
QString deskStatusName(DepositStatus status) {
    switch (status) {
    case DepositStatus::Order:
        return QStringLiteral("Awaiting payment");
    case DepositStatus::Wait:
        return QStringLiteral("Under review");
    case DepositStatus::VerifyPass:
        return QStringLiteral("Verified");
    case DepositStatus::Processing:
        return QStringLiteral("Processing");
    case DepositStatus::Success:
        return QStringLiteral("Credited");
    case DepositStatus::Fail:
        return QStringLiteral("Rejected");
    case DepositStatus::Cancel:
        return QStringLiteral("Cancelled");
    case DepositStatus::Timeout:
        return QStringLiteral("Expired");
    }
    return QString();
}

// Why an order ended without money; empty for one that did not.
QString deskFailReason(DepositStatus status) {
    switch (status) {
    case DepositStatus::Fail:
        return QStringLiteral("The payment was not received");
    case DepositStatus::Timeout:
        return QStringLiteral("The order was not paid in time");
    case DepositStatus::Cancel:
        return QStringLiteral("The order was cancelled");
    default:
        return QString();
    }
}

} // namespace

DepositDesk::DepositDesk(SandboxDatabase& database, TradingAccounts& accounts, QObject* parent)
    : QObject(parent), m_store(database), m_accounts(accounts) {}

QList<PayChannel> DepositDesk::channelsFor(const QString& region, qint64 parentId) {
    QList<PayChannel> offered;
    for (const PayChannel& channel : m_store.channels(parentId))
        if (channel.enabled && channel.offeredIn(region))
            offered.append(channel);
    return offered;
}

TradeOutcome<DepositOrder> DepositDesk::openOrder(const QString& userId, const QString& accountId, qint64 channelId,
                                                  const QString& amountText, const QString& kind,
                                                  const QString& region) {
    const std::optional<PayChannel> channel = m_store.channel(channelId);
    // A USDT order is made for a network of a USDT channel; every other for a channel.
    const bool network = kind == QLatin1String("USDT");
    const std::optional<PayChannel> top =
        channel && network ? m_store.channel(channel->parentId) : channel;
    if (!channel || !top || !channel->enabled || !top->enabled || (channel->parentId != 0) != network
        || !top->offeredIn(region))
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("This deposit channel is not available"));
    const bool fits = kind == QLatin1String("H5") ? channel->opensWebPage() : top->openType == kind;
    if (!fits)
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("This deposit channel is paid another way"));
    const std::optional<ExactDecimal> amount = ExactDecimal::parse(amountText.trimmed());
    if (!amount || amount->sign() <= 0 || amount->scale() > 2)
        return deskRefusal(broker_terms::kBadRequest,
                           QStringLiteral("Enter an amount in USD with at most two decimals"));
    if (!channel->takes(*amount))
        return deskRefusal(
            broker_terms::kBadRequest,
            channel->limitMax.sign() > 0
                ? QStringLiteral("The amount must be from %1 to %2 USD")
                      .arg(channel->limitMin.toString(), channel->limitMax.toString())
                : QStringLiteral("The amount must be at least %1 USD").arg(channel->limitMin.toString()));
    const TradeOutcome<TradeAccount> named = m_accounts.liveAccount(
        userId, accountId, TradeRefusal{broker_terms::kBadRequest, QStringLiteral("Open a live account before you deposit")});
    if (!named.ok())
        return named.refusal();
    const TradeAccount* account = &named.value();

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    DepositOrder order;
    order.userId = userId;
    order.accountId = account->id;
    order.channelId = channel->id;
    order.kind = kind;
    order.amount = *amount;
    order.fee = (*amount * channel->commission).dividedBy(ExactDecimal(100), 2);
    order.currency = channel->currency;
    order.rate = channel->rate;
    order.digits = channel->digits;
    order.status = DepositStatus::Order;
    if (kind == QLatin1String("H5"))
        order.pageToken = deskPageToken();
    if (network)
        order.address = deskWalletAddress(channel->name);
    order.createdTime = now;
    order.updatedTime = now;
    const std::optional<DepositOrder> stored = m_store.insertOrder(order);
    if (!stored)
        return deskRefusal(500, QStringLiteral("The deposit order could not be made"));
    return *stored;
}

TradeOutcome<DepositOrder> DepositDesk::settle(const QString& orderNo, bool success) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    enum class Outcome { Missing, NotOpen, Closed, Failed } outcome = Outcome::Failed;
    DepositOrder closed;
    const bool kept = m_store.transaction([&] {
        const std::optional<DepositOrder> current = m_store.order(orderNo);
        if (!current) {
            outcome = Outcome::Missing;
            return false;
        }
        if (!current->isOpen()) {
            outcome = Outcome::NotOpen;
            return false;
        }
        closed = *current;
        closed.updatedTime = now;
        if (!success) {
            outcome = Outcome::Closed;
            return m_store.closeOrder(closed, DepositStatus::Fail);
        }
        const std::optional<TradeAccount> account = m_accounts.byId(QString::number(closed.accountId));
        if (!account || account->userId != closed.userId)
            return false;
        std::optional<PayChannel> channel = m_store.channel(closed.channelId);
        // A USDT network pays the rewards its channel offers (the channel the user chose).
        if (channel && channel->parentId != 0)
            if (const std::optional<PayChannel> parent = m_store.channel(channel->parentId)) {
                channel->rewardCashback = parent->rewardCashback;
                channel->rewardCashbonus = parent->rewardCashbonus;
                channel->cashbackDeadline = parent->cashbackDeadline;
                channel->cashbonusDeadline = parent->cashbonusDeadline;
            }
        const std::optional<DepositActivity> activity = activityFor(closed.userId, now);
        const ExactDecimal acquired =
            activity && activity->kind == QLatin1String("LIMITED")
                ? m_store.acquiredCashBonus(closed.userId, activity->startTime, activity->endTime)
                : ExactDecimal();
        const DepositRewards rewards =
            depositRewards(closed.amount, activity, acquired, channel.value_or(PayChannel{}), now);
        closed.cashback = rewards.cashback;
        closed.cashBonus = rewards.cashBonus;
        closed.activity = rewards.activity;
        if (!m_store.closeOrder(closed, DepositStatus::Success))
            return false;
        closed.status = DepositStatus::Success;
        // The broker's ledger: the deposit, then each reward, as fund flows of the account.
        // The cashback is money of the user's; the cash bonus is the account's credit, to
        // trade with but never withdrawn.
        const struct {
            const ExactDecimal& amount;
            const char* type;
            const char* text;
            bool credit;
        } bookings[] = {{closed.amount, "DEPOSIT", "Deposit %1", false},
                        {closed.cashback, "CASHBACK", "Deposit bonus %1", false},
                        {closed.cashBonus, "CASH_BONUS", "Deposit cash bonus %1", true}};
        for (const auto& booking : bookings) {
            if (booking.amount.sign() <= 0)
                continue;
            const QString text = QString::fromLatin1(booking.text).arg(closed.orderNo);
            const QString type = QString::fromLatin1(booking.type);
            const bool booked =
                booking.credit ? m_accounts.bookCredit(*account, booking.amount.toString(2), text, type).ok()
                               : m_accounts.bookFunds(*account, booking.amount.toString(2), type, text).ok();
            if (!booked)
                return false;
        }
        outcome = Outcome::Closed;
        return true;
    });
    if (kept) {
        if (!success)
            closed.status = DepositStatus::Fail;
        m_accounts.engine().publishFundingChanged(closed.userId, closed.orderNo, depositStatuses().text(closed.status));
        if (success)
            emit credited(
                closed.userId,
                PushGateway::payload(
                    QStringLiteral("Deposit received"),
                    QStringLiteral("%1 USD has arrived in your trading account.").arg(closed.amount.toString(2)),
                    arrivalLink(closed)));
        return closed;
    }
    switch (outcome) {
    case Outcome::Missing:
        return deskRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such deposit order"));
    case Outcome::NotOpen:
        return *m_store.order(orderNo);
    case Outcome::Closed:
    case Outcome::Failed:
        break;
    }
    return deskRefusal(500, QStringLiteral("The deposit could not be credited"));
}

TradeOutcome<DepositOrder> DepositDesk::cancelOffline(const QString& userId, qint64 id, const QString& kind) {
    const std::optional<DepositOrder> order = m_store.orderById(id);
    if (!order || order->userId != userId || order->kind != kind)
        return deskRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such order"));
    if (order->status != DepositStatus::Order)
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("This order can no longer be cancelled"));
    DepositOrder cancelled = *order;
    cancelled.updatedTime = QDateTime::currentMSecsSinceEpoch();
    if (!m_store.transaction([&] { return m_store.closeOrder(cancelled, DepositStatus::Cancel); }))
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("This order can no longer be cancelled"));
    cancelled.status = DepositStatus::Cancel;
    m_accounts.engine().publishFundingChanged(cancelled.userId, cancelled.orderNo, depositStatuses().text(cancelled.status));
    return cancelled;
}

TradeOutcome<DepositOrder> DepositDesk::reportTransfer(const QString& userId, const DepositOrder& proof,
                                                       const QString& kind) {
    const std::optional<DepositOrder> order = m_store.order(proof.orderNo);
    if (!order || order->userId != userId || order->kind != kind)
        return deskRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such order"));
    if (order->status != DepositStatus::Order && order->status != DepositStatus::Wait)
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("This order takes no transfer proof any more"));
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    // An order not paid within its window has expired: it takes no proof, and says so.
    if (order->status == DepositStatus::Order && nowMs >= order->createdTime + DepositOrder::kPayWithinMs) {
        DepositOrder expired = *order;
        expired.status = DepositStatus::Timeout;
        expired.updatedTime = nowMs;
        (void)m_store.transaction([&] {
            const std::optional<DepositOrder> now = m_store.order(proof.orderNo);
            return now && now->status == DepositStatus::Order && m_store.updateOrder(expired);
        });
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("The time to pay this order has run out"));
    }
    DepositOrder reported = *order;
    reported.status = DepositStatus::Wait;
    reported.updatedTime = nowMs;
    reported.payerName = proof.payerName;
    reported.payerCardNo = proof.payerCardNo;
    reported.actualMoney = proof.actualMoney;
    reported.voucher = proof.voucher;
    reported.remark = proof.remark;
    reported.transferTime = proof.transferTime;
    reported.txId = proof.txId;
    reported.fromAddress = proof.fromAddress;
    // Both checks and the write in one transaction: a proof racing a cancel loses cleanly.
    const bool kept = m_store.transaction([&] {
        const std::optional<DepositOrder> now = m_store.order(proof.orderNo);
        return now && (now->status == DepositStatus::Order || now->status == DepositStatus::Wait)
               && m_store.updateOrder(reported);
    });
    if (!kept)
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("This order takes no transfer proof any more"));
    m_accounts.engine().publishFundingChanged(reported.userId, reported.orderNo, depositStatuses().text(reported.status));
    return reported;
}

TradeOutcome<DepositOrder> DepositDesk::moveOrder(const QString& orderNo, DepositStatus status) {
    if (status == DepositStatus::Success || status == DepositStatus::Fail)
        return settle(orderNo, status == DepositStatus::Success);
    // Back to "made, not paid" is no move an order makes.
    if (status == DepositStatus::Order)
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("Unknown order status"));
    const std::optional<DepositOrder> order = m_store.order(orderNo);
    if (!order)
        return deskRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such deposit order"));
    DepositOrder moved = *order;
    moved.updatedTime = QDateTime::currentMSecsSinceEpoch();
    if (!m_store.transaction([&] { return m_store.moveOrder(moved, status); }))
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("This order is no longer open"));
    moved.status = status;
    m_accounts.engine().publishFundingChanged(moved.userId, moved.orderNo, depositStatuses().text(moved.status));
    return moved;
}

std::optional<TradeRefusal> DepositDesk::cardRefusal(const CardInput& card) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!card_rules::validNumber(card.number))
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("The card number is not valid"));
    if (!card_rules::validExpiry(card.expiryYear, card.expiryMonth, now))
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("The card has expired"));
    if (!card_rules::knownIssuer(card.issuer))
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("Choose the card's issuer"));
    if (!card_rules::validSecurityCode(card.securityCode))
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("The security code is not valid"));
    if (card.firstName.trimmed().isEmpty() || card.lastName.trimmed().isEmpty())
        return deskRefusal(broker_terms::kBadRequest, QStringLiteral("Enter the card holder's names"));
    return std::nullopt;
}

TradeOutcome<SavedCard> DepositDesk::addCard(const QString& userId, const CardInput& input) {
    if (const std::optional<TradeRefusal> refusal = cardRefusal(input))
        return *refusal;
    SavedCard card;
    card.userId = userId;
    card.maskedNo = card_rules::masked(input.number);
    card.issuer = input.issuer;
    card.firstName = input.firstName;
    card.lastName = input.lastName;
    card.expiryYear = input.expiryYear;
    card.expiryMonth = input.expiryMonth;
    card.createdTime = QDateTime::currentMSecsSinceEpoch();
    // The card the user has saved already (the same masked number, issuer, expiry and holder)
    // is that card, not a second one.
    for (const SavedCard& saved : m_store.cardsOf(userId)) {
        if (saved.maskedNo == card.maskedNo && saved.issuer == card.issuer && saved.expiryYear == card.expiryYear
            && saved.expiryMonth == card.expiryMonth
            && saved.firstName.trimmed().compare(card.firstName.trimmed(), Qt::CaseInsensitive) == 0
            && saved.lastName.trimmed().compare(card.lastName.trimmed(), Qt::CaseInsensitive) == 0)
            return saved;
    }
    std::optional<SavedCard> stored;
    if (!m_store.transaction([&] { return (stored = m_store.insertCard(card)).has_value(); }))
        return deskRefusal(500, QStringLiteral("The card could not be saved"));
    return *stored;
}

TradeOutcome<DepositOrder> DepositDesk::payByCard(const QString& userId, const QString& accountId, qint64 channelId,
                                                  const QString& amount, const QString& region, qint64 cardId,
                                                  const std::optional<CardInput>& typed, bool saveCard) {
    if (typed) {
        if (const std::optional<TradeRefusal> refusal = cardRefusal(*typed))
            return *refusal;
    } else {
        const std::optional<SavedCard> card = m_store.card(cardId);
        if (!card || card->userId != userId)
            return deskRefusal(broker_terms::kBadRequest, QStringLiteral("There is no such card"));
        if (!card_rules::validExpiry(card->expiryYear, card->expiryMonth, QDateTime::currentMSecsSinceEpoch()))
            return deskRefusal(broker_terms::kBadRequest, QStringLiteral("The card has expired"));
    }
    const TradeOutcome<DepositOrder> made =
        openOrder(userId, accountId, channelId, amount, QStringLiteral("CREDITCARD"), region);
    if (!made.ok())
        return made;
    if (typed && saveCard) {
        if (const TradeOutcome<SavedCard> saved = addCard(userId, *typed); !saved.ok())
            return saved.refusal();
    }
    // The charge goes through at once: the order is credited through the ledger.
    return settle(made.value().orderNo, true);
}

QJsonObject DepositDesk::cardJson(const SavedCard& card) {
    return QJsonObject{{QStringLiteral("id"), double(card.id)},
                       {QStringLiteral("cardNo"), card.maskedNo},
                       {QStringLiteral("createTime"), QString::number(card.createdTime)},
                       {QStringLiteral("issuingAuthority"), card.issuer},
                       {QStringLiteral("userId"), card.userId.toLongLong()},
                       {QStringLiteral("remark"), QString()},
                       {QStringLiteral("privacyInfo"), QJsonObject{{QStringLiteral("firstName"), card.firstName},
                                                                   {QStringLiteral("lastName"), card.lastName},
                                                                   {QStringLiteral("expiryYear"), card.expiryYear},
                                                                   {QStringLiteral("expiryMonth"), card.expiryMonth}}}};
}

std::optional<DepositActivity> DepositDesk::activityFor(const QString& userId, qint64 nowMs) {
    if (!m_accounts.engine().store().hasLiveDeposit(userId)) {
        if (std::optional<DepositActivity> first = m_store.activity(QStringLiteral("FIRST")); first && first->enabled)
            return first;
    }
    if (std::optional<DepositActivity> limited = m_store.activity(QStringLiteral("LIMITED"));
        limited && limited->runsAt(nowMs))
        return limited;
    return std::nullopt;
}

QJsonObject DepositDesk::activityJson(const DepositActivity& activity, const QString& userId, const QString& region,
                                      const QString& webBase, qint64 nowMs) {
    const bool first = activity.kind == QLatin1String("FIRST");
    QJsonArray tiers;
    for (const DepositTier& tier : activity.tiers)
        tiers.append(QJsonObject{{QStringLiteral("id"), tier.id},
                                 {QStringLiteral("money"), tier.money.toString()},
                                 {QStringLiteral("cashback"), tier.cashback.toString()},
                                 {QStringLiteral("cashBonus"), tier.cashBonus.toString()},
                                 {QStringLiteral("cashPercent"), tier.cashPercent}});
    QJsonArray payMethods;
    for (const PayChannel& channel : channelsFor(region, 0))
        payMethods.append(channelJson(channel, webBase));
    QJsonObject record{{QStringLiteral("title"), activity.title},
                       {QStringLiteral("description"), activity.description},
                       {QStringLiteral("rule"), QJsonArray::fromStringList(activity.rule)},
                       {QStringLiteral("bonusTag"), activity.bonusTag},
                       {QStringLiteral("cashbackFactor"), activity.factor.toString()},
                       {QStringLiteral("firstDeposit"), first},
                       {QStringLiteral("limitedTimeDeposit"), !first},
                       {QStringLiteral("depositBonus"), tiers},
                       {QStringLiteral("depositHistory"), deskRecentDeposits(webBase, nowMs)},
                       {QStringLiteral("payMethod"), payMethods}};
    if (first) {
        record.insert(QStringLiteral("firstDepositActivityInfo"),
                      QJsonObject{{QStringLiteral("extraCashbackRemainingTime"),
                                   double(qMax<qint64>(0, activity.extraCashbackEnd - nowMs))}});
    } else {
        const ExactDecimal acquired = m_store.acquiredCashBonus(userId, activity.startTime, activity.endTime);
        record.insert(QStringLiteral("limitedTimeActivityInfo"),
                      QJsonObject{{QStringLiteral("cashBonusLimit"), activity.cap.toString()},
                                  {QStringLiteral("acquiredCashBonus"), acquired.toString()},
                                  {QStringLiteral("startTime"), QString::number(activity.startTime)},
                                  {QStringLiteral("endTime"), QString::number(activity.endTime)}});
    }
    return record;
}

QJsonObject DepositDesk::channelJson(const PayChannel& c, const QString& webBase) {
    QJsonObject json{{QStringLiteral("id"), double(c.id)},
                     {QStringLiteral("name"), c.name},
                     {QStringLiteral("icon"), c.icon.isEmpty() ? QString() : webBase + c.icon},
                     {QStringLiteral("type"), c.type},
                     {QStringLiteral("openType"), c.openType},
                     {QStringLiteral("remark"), c.remark},
                     {QStringLiteral("tag"), c.tag},
                     {QStringLiteral("commission"), c.commission.toString()},
                     {QStringLiteral("limitMinMoney"), c.limitMin.toString()},
                     {QStringLiteral("limitMaxMoney"), c.limitMax.toString()},
                     {QStringLiteral("limitArea"), c.regions.join(QLatin1Char(','))},
                     {QStringLiteral("expectReceiptTime"), c.openType == QLatin1String("REMITTANCE")
                                                               ? QStringLiteral("1-3 working days")
                                                               : QStringLiteral("In minutes")},
                     {QStringLiteral("rewardCashback"), c.rewardCashback.toString()},
                     {QStringLiteral("rewardCashbonus"), c.rewardCashbonus.toString()},
                     {QStringLiteral("showPeriod"), c.showPeriod},
                     {QStringLiteral("helpUrl"), webBase + QStringLiteral("/help-center/")}};
    insertDeadline(json, QStringLiteral("cashbackDeadline"), c.cashbackDeadline);
    insertDeadline(json, QStringLiteral("cashbonusDeadline"), c.cashbonusDeadline);
    if (!c.amountList.isEmpty())
        json.insert(QStringLiteral("amountList"), c.amountList);
    return json;
}

QJsonObject DepositDesk::orderJson(const DepositOrder& o, const PayChannel* channel, qint64 nowMs) {
    QJsonObject json{{QStringLiteral("id"), double(o.id)},
                     {QStringLiteral("orderNo"), o.orderNo},
                     {QStringLiteral("channelId"), double(o.channelId)},
                     {QStringLiteral("channelName"), channel ? channel->name : QString()},
                     {QStringLiteral("type"), channel ? channel->type : QString()},
                     {QStringLiteral("accountId"), QString::number(o.accountId)},
                     {QStringLiteral("amount"), o.amount.toString(2)},
                     {QStringLiteral("fee"), o.fee.toString(2)},
                     {QStringLiteral("totalAmount"), o.total().toString(2)},
                     {QStringLiteral("currency"), o.currency},
                     {QStringLiteral("rate"), o.rate.toString()},
                     {QStringLiteral("actualAmount"), o.paidText()},
                     {QStringLiteral("status"), depositStatuses().text(o.status)},
                     {QStringLiteral("createTime"), double(o.createdTime)},
                     {QStringLiteral("updateTime"), double(o.updatedTime)},
                     {QStringLiteral("cashback"), o.cashback.toString(2)},
                     {QStringLiteral("cashBonus"), o.cashBonus.toString(2)}};
    // What the deposit records list reads of every order.
    json.insert(QStringLiteral("orderTime"), double(o.createdTime));
    json.insert(QStringLiteral("orderMoney"), o.amount.toString(2));
    json.insert(QStringLiteral("orderStatus"), depositStatuses().text(o.status));
    json.insert(QStringLiteral("orderStatusName"), deskStatusName(o.status));
    // What the order's status page reads: the figures, the minutes until the money is
    // expected (bank transfers take working days) and why an order ended without money.
    json.insert(QStringLiteral("orderRecharge"), o.amount.toString(2));
    json.insert(QStringLiteral("currencyType"), o.currency);
    json.insert(QStringLiteral("paymentMoney"), o.paidText());
    json.insert(QStringLiteral("handingFee"), o.fee.toString(2));
    json.insert(QStringLiteral("handingFeeRate"), channel ? channel->commission.toString() : QString());
    json.insert(QStringLiteral("expectReceiptTime"), o.kind == QLatin1String("REMITTANCE") ? 3 * 1440 : 30);
    if (const QString reason = deskFailReason(o.status); !reason.isEmpty())
        json.insert(QStringLiteral("failReason"), reason);
    const bool offline = o.kind == QLatin1String("REMITTANCE") || o.kind == QLatin1String("USDT");
    if (offline) {
        const bool credited = o.status == DepositStatus::Success;
        const qint64 now = nowMs > 0 ? nowMs : QDateTime::currentMSecsSinceEpoch();
        const qint64 deadline = o.createdTime + DepositOrder::kPayWithinMs;
        json.insert(QStringLiteral("remittanceNo"), o.orderNo);
        json.insert(QStringLiteral("expireTime"), double(deadline));
        json.insert(QStringLiteral("orderRecharge"), o.amount.toString(2));
        json.insert(QStringLiteral("orderMoney"), o.paidText());
        json.insert(QStringLiteral("actualRecharge"), credited ? o.amount.toString(2) : QString());
        json.insert(QStringLiteral("actualMoney"), credited ? o.paidText() : QString());
        json.insert(QStringLiteral("currencyType"), o.currency);
        json.insert(QStringLiteral("exchangeRate"), o.rate.toString());
        json.insert(QStringLiteral("handingFee"), o.fee.toString(2));
        json.insert(QStringLiteral("handingFeeRate"), channel ? channel->commission.toString() : QString());
        json.insert(QStringLiteral("mtId"), double(o.accountId));
        json.insert(QStringLiteral("remittanceStatus"), depositStatuses().text(o.status));
        json.insert(QStringLiteral("remittanceStatusName"), deskStatusName(o.status));
        json.insert(QStringLiteral("userId"), o.userId);
        json.insert(QStringLiteral("userRemark"), o.remark);
        json.insert(QStringLiteral("pictureVoucher"), o.voucher);
        json.insert(QStringLiteral("remainingTime"),
                    double(o.status == DepositStatus::Order ? qMax<qint64>(0, deadline - now) : 0));
    }
    if (o.kind == QLatin1String("REMITTANCE")) {
        json.insert(QStringLiteral("bankName"), QStringLiteral("Ovrin Client Funds Bank"));
        json.insert(QStringLiteral("accountName"), QStringLiteral("Ovrin Markets Ltd"));
        json.insert(QStringLiteral("accountNo"), QStringLiteral("GB29 NWBK 6016 1331 9268 19"));
        json.insert(QStringLiteral("swiftCode"), QStringLiteral("NWBKGB2L"));
        json.insert(QStringLiteral("receiptBank"), QStringLiteral("Ovrin Client Funds Bank"));
        json.insert(QStringLiteral("receiptAccountName"), QStringLiteral("Ovrin Markets Ltd"));
        json.insert(QStringLiteral("receiptCardNo"), QStringLiteral("GB29 NWBK 6016 1331 9268 19"));
        json.insert(QStringLiteral("receiptBranch"), QStringLiteral("London City"));
        json.insert(QStringLiteral("ifscCode"), QString());
        json.insert(QStringLiteral("userActualMoney"), o.actualMoney);
        json.insert(QStringLiteral("userCardNo"), o.payerCardNo);
        json.insert(QStringLiteral("userName"), o.payerName);
        json.insert(QStringLiteral("userTime"), deskTransferTime(o.transferTime));
    }
    if (o.kind == QLatin1String("USDT")) {
        json.insert(QStringLiteral("receiveAddress"), o.address);
        // The sender's proof only once one was given.
        if (!o.txId.isEmpty())
            json.insert(QStringLiteral("txId"), o.txId);
        if (!o.fromAddress.isEmpty())
            json.insert(QStringLiteral("fromId"), o.fromAddress);
        json.insert(QStringLiteral("payChannel"), channel ? channel->name : QString());
        // Until it is credited, the amount the payer states was sent.
        if (o.status != DepositStatus::Success)
            json.insert(QStringLiteral("actualRecharge"), o.actualMoney);
    }
    return json;
}

QString DepositDesk::arrivalLink(const DepositOrder& o) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("orderNo"), o.orderNo);
    if (o.cashBonus.sign() > 0)
        query.addQueryItem(QStringLiteral("cashBonus"), o.cashBonus.toString(2));
    if (o.cashback.sign() > 0)
        query.addQueryItem(QStringLiteral("cashback"), o.cashback.toString(2));
    QUrl link(QStringLiteral("ovrin://qvx/deposit/arrived"));
    link.setQuery(query);
    return link.toString(QUrl::FullyEncoded);
}

} // namespace sandbox
