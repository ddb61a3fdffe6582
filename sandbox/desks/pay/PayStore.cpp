#include "sandbox/desks/pay/PayStore.h"

#include "platform/core/Log.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace sandbox {
namespace {

constexpr qint64 kPayHourMs = 3600LL * 1000;
constexpr qint64 kPayDayMs = 24 * kPayHourMs;

ExactDecimal payDecimal(const QString& text) { return ExactDecimal::parse(text).value_or(ExactDecimal()); }

// Text for a NOT NULL column: a null text binds SQL NULL, so it goes as the empty text.
QString payText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

QString payJsonText(const QJsonValue& value) {
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return QString();
}

QJsonDocument payJsonOf(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()); }

const RecordColumns<PayChannel> kChannelColumns{
    {"id", &PayChannel::id},
    {"parent_id", &PayChannel::parentId},
    {"position", &PayChannel::position},
    {"name", &PayChannel::name},
    {"icon", &PayChannel::icon},
    {"type", &PayChannel::type},
    {"open_type", &PayChannel::openType},
    {"remark", &PayChannel::remark},
    {"tag", &PayChannel::tag},
    {"commission", &PayChannel::commission, payDecimal},
    {"limit_min", &PayChannel::limitMin, payDecimal},
    {"limit_max", &PayChannel::limitMax, payDecimal},
    {"currency", &PayChannel::currency},
    {"rate", &PayChannel::rate, payDecimal},
    {"digits", &PayChannel::digits},
    {"regions", &PayChannel::regions, [](const QString& text) { return text.split(QLatin1Char(','), Qt::SkipEmptyParts); }},
    {"reward_cashback", &PayChannel::rewardCashback, payDecimal},
    {"reward_cashbonus", &PayChannel::rewardCashbonus, payDecimal},
    {"cashback_deadline", &PayChannel::cashbackDeadline},
    {"cashbonus_deadline", &PayChannel::cashbonusDeadline},
    {"show_period", &PayChannel::showPeriod},
    {"amount_list", &PayChannel::amountList, [](const QString& text) { return payJsonOf(text).object(); }},
    {"enabled", &PayChannel::enabled},
};

const RecordColumns<DepositOrder> kOrderColumns{
    {"id", &DepositOrder::id},
    {"order_no", &DepositOrder::orderNo},
    {"user_id", &DepositOrder::userId},
    {"account_id", &DepositOrder::accountId},
    {"channel_id", &DepositOrder::channelId},
    {"kind", &DepositOrder::kind},
    {"amount", &DepositOrder::amount, payDecimal},
    {"fee", &DepositOrder::fee, payDecimal},
    {"currency", &DepositOrder::currency},
    {"rate", &DepositOrder::rate, payDecimal},
    {"digits", &DepositOrder::digits},
    // Rows of a status the table does not know are not read (see knownOrders()).
    {"status", &DepositOrder::status,
     [](const QString& text) { return depositStatuses().of(text).value_or(DepositStatus::Order); }},
    {"page_token", &DepositOrder::pageToken},
    {"created_time", &DepositOrder::createdTime},
    {"updated_time", &DepositOrder::updatedTime},
    {"cashback", &DepositOrder::cashback, payDecimal},
    {"cash_bonus", &DepositOrder::cashBonus, payDecimal},
    {"activity", &DepositOrder::activity},
    {"payer_name", &DepositOrder::payerName},
    {"payer_card_no", &DepositOrder::payerCardNo},
    {"actual_money", &DepositOrder::actualMoney},
    {"voucher", &DepositOrder::voucher},
    {"remark", &DepositOrder::remark},
    {"transfer_time", &DepositOrder::transferTime},
    {"address", &DepositOrder::address},
    {"tx_id", &DepositOrder::txId},
    {"from_address", &DepositOrder::fromAddress},
};

// The condition that keeps a row whose status text is none of the deposit statuses (a
// file written by hand, a misspelt back-office edit) out of every read, instead of
// reading it as some status it is not.
QString knownOrders() {
    return QStringLiteral(" status IN (") + depositStatuses().sqlList() + QLatin1Char(')');
}

// The open statuses, for the conditions of the moves out of them.
QString openOrders() {
    return QStringLiteral(" status IN (")
           + depositStatuses().sqlList(
               {DepositStatus::Order, DepositStatus::Wait, DepositStatus::Processing, DepositStatus::VerifyPass})
           + QLatin1Char(')');
}

QString statusText(DepositStatus status) { return depositStatuses().text(status); }

QJsonObject tiersJson(const QList<DepositTier>& tiers) {
    QJsonArray list;
    for (const DepositTier& t : tiers)
        list.append(QJsonObject{{QStringLiteral("id"), t.id},
                                {QStringLiteral("money"), t.money.toString()},
                                {QStringLiteral("cashback"), t.cashback.toString()},
                                {QStringLiteral("cashBonus"), t.cashBonus.toString()},
                                {QStringLiteral("cashPercent"), t.cashPercent}});
    return QJsonObject{{QStringLiteral("tiers"), list}};
}

QList<DepositTier> tiersOf(const QString& text) {
    QList<DepositTier> tiers;
    for (const QJsonValue& v : payJsonOf(text).object().value(QStringLiteral("tiers")).toArray()) {
        const QJsonObject t = v.toObject();
        tiers.append(DepositTier{t.value(QStringLiteral("id")).toString(),
                                 payDecimal(t.value(QStringLiteral("money")).toString()),
                                 payDecimal(t.value(QStringLiteral("cashback")).toString()),
                                 payDecimal(t.value(QStringLiteral("cashBonus")).toString()),
                                 t.value(QStringLiteral("cashPercent")).toString()});
    }
    return tiers;
}

// Preset amounts in a channel's currency with their dollar values.
QJsonObject presetAmounts(const QList<int>& amounts, const QStringList& inUsd, const char* currency,
                          const QString& symbol) {
    QJsonArray local, usd;
    for (int amount : amounts)
        local.append(amount);
    for (const QString& value : inUsd)
        usd.append(value);
    return QJsonObject{{QStringLiteral("amount"), local},
                       {QStringLiteral("amountInUSD"), usd},
                       {QStringLiteral("currency"), QString::fromLatin1(currency)},
                       {QStringLiteral("currencySymbol"), symbol},
                       {QStringLiteral("customAmountDisable"), false}};
}

// A channel of the catalogue with its texts; the figures are set after.
PayChannel catalogueChannel(qint64 id, qint64 parentId, int position, const char* name, const char* icon,
                            const char* type, const char* openType, const char* remark, const char* tag = "") {
    PayChannel c;
    c.id = id;
    c.parentId = parentId;
    c.position = position;
    c.name = QString::fromUtf8(name);
    c.icon = QString::fromUtf8(icon);
    c.type = QString::fromUtf8(type);
    c.openType = QString::fromUtf8(openType);
    c.remark = QString::fromUtf8(remark);
    c.tag = QString::fromUtf8(tag);
    return c;
}

} // namespace

bool PayChannel::takes(const ExactDecimal& amount) const {
    if (amount < limitMin)
        return false;
    return limitMax.sign() <= 0 || amount <= limitMax;
}

QString DepositOrder::paidText() const { return (total() * rate).toString(digits); }

const StatusTexts<DepositStatus>& depositStatuses() {
    static const StatusTexts<DepositStatus> table{
        {DepositStatus::Order, "ORDER"},           {DepositStatus::Wait, "WAIT"},
        {DepositStatus::VerifyPass, "VERIFY_PASS"}, {DepositStatus::Processing, "PROCESSING"},
        {DepositStatus::Success, "SUCCESS"},       {DepositStatus::Fail, "FAIL"},
        {DepositStatus::Cancel, "CANCEL"},         {DepositStatus::Timeout, "TIMEOUT"}};
    return table;
}

bool DepositOrder::isOpen() const {
    return status == DepositStatus::Order || status == DepositStatus::Wait || status == DepositStatus::Processing
           || status == DepositStatus::VerifyPass;
}

bool DepositActivity::runsAt(qint64 nowMs) const {
    if (!enabled)
        return false;
    if (kind == QLatin1String("LIMITED"))
        return startTime <= nowMs && nowMs < endTime;
    return true;
}

DepositRewards depositRewards(const ExactDecimal& amount, const std::optional<DepositActivity>& activity,
                              const ExactDecimal& acquired, const PayChannel& channel, qint64 nowMs) {
    DepositRewards rewards;
    const ExactDecimal hundred(100);
    if (activity) {
        rewards.activity = activity->kind;
        rewards.cashback = amount * activity->factor;
        for (const DepositTier& tier : activity->tiers) {
            if (amount < tier.money)
                break;
            rewards.cashBonus = tier.cashBonus;
        }
        if (activity->kind == QLatin1String("LIMITED")) {
            ExactDecimal left = activity->cap - acquired;
            if (left.sign() < 0)
                left = ExactDecimal();
            if (rewards.cashBonus > left)
                rewards.cashBonus = left;
        }
    }
    const auto running = [nowMs](qint64 deadline) { return deadline == 0 || deadline > nowMs; };
    if (channel.rewardCashback.sign() > 0 && running(channel.cashbackDeadline))
        rewards.cashback += (amount * channel.rewardCashback).dividedBy(hundred, ExactDecimal::kMaxScale);
    if (channel.rewardCashbonus.sign() > 0 && running(channel.cashbonusDeadline))
        rewards.cashBonus += (amount * channel.rewardCashbonus).dividedBy(hundred, ExactDecimal::kMaxScale);
    rewards.cashback = rewards.cashback.sign() > 0 ? rewards.cashback.rounded(2) : ExactDecimal();
    rewards.cashBonus = rewards.cashBonus.sign() > 0 ? rewards.cashBonus.rounded(2) : ExactDecimal();
    return rewards;
}

PayStore::PayStore(SandboxDatabase& database) : m_db(database) {
    const bool ready = m_db.migrate(
        QStringLiteral("pay"),
        {{1, "CREATE TABLE pay_channels ("
             " id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL DEFAULT 0, position INTEGER NOT NULL DEFAULT 0,"
             " name TEXT NOT NULL, icon TEXT NOT NULL DEFAULT '', type TEXT NOT NULL DEFAULT '',"
             " open_type TEXT NOT NULL, remark TEXT NOT NULL DEFAULT '', tag TEXT NOT NULL DEFAULT '',"
             " commission TEXT NOT NULL DEFAULT '0', limit_min TEXT NOT NULL DEFAULT '0',"
             " limit_max TEXT NOT NULL DEFAULT '0', currency TEXT NOT NULL DEFAULT 'USD',"
             " rate TEXT NOT NULL DEFAULT '1', digits INTEGER NOT NULL DEFAULT 2, regions TEXT NOT NULL DEFAULT '',"
             " reward_cashback TEXT NOT NULL DEFAULT '0', reward_cashbonus TEXT NOT NULL DEFAULT '0',"
             " cashback_deadline INTEGER NOT NULL DEFAULT 0, cashbonus_deadline INTEGER NOT NULL DEFAULT 0,"
             " show_period TEXT NOT NULL DEFAULT '', amount_list TEXT NOT NULL DEFAULT '',"
             " enabled INTEGER NOT NULL DEFAULT 1);"
             "CREATE TABLE deposit_orders ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, order_no TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL,"
             " account_id INTEGER NOT NULL, channel_id INTEGER NOT NULL, kind TEXT NOT NULL, amount TEXT NOT NULL,"
             " fee TEXT NOT NULL, currency TEXT NOT NULL, rate TEXT NOT NULL, digits INTEGER NOT NULL,"
             " status TEXT NOT NULL, page_token TEXT NOT NULL DEFAULT '', created_time INTEGER NOT NULL,"
             " updated_time INTEGER NOT NULL, cashback TEXT NOT NULL DEFAULT '0',"
             " cash_bonus TEXT NOT NULL DEFAULT '0', activity TEXT NOT NULL DEFAULT '',"
             " payer_name TEXT NOT NULL DEFAULT '', payer_card_no TEXT NOT NULL DEFAULT '',"
             " actual_money TEXT NOT NULL DEFAULT '', voucher TEXT NOT NULL DEFAULT '',"
             " remark TEXT NOT NULL DEFAULT '', transfer_time TEXT NOT NULL DEFAULT '');"
             "CREATE INDEX deposit_orders_by_user ON deposit_orders (user_id, id);"
             "CREATE TABLE deposit_activities ("
             " kind TEXT PRIMARY KEY, enabled INTEGER NOT NULL, title TEXT NOT NULL, description TEXT NOT NULL,"
             " rule TEXT NOT NULL, bonus_tag TEXT NOT NULL, factor TEXT NOT NULL, tiers TEXT NOT NULL,"
             " cap TEXT NOT NULL DEFAULT '0', start_time INTEGER NOT NULL DEFAULT 0,"
             " end_time INTEGER NOT NULL DEFAULT 0, extra_cashback_end INTEGER NOT NULL DEFAULT 0);"
             "CREATE TABLE deposit_transfer_offers ("
             " user_id TEXT PRIMARY KEY, cash_bonus TEXT NOT NULL, loss_money TEXT NOT NULL,"
             " next_transfer_at INTEGER NOT NULL, ratio TEXT NOT NULL DEFAULT '');"
             "CREATE TABLE user_feedback ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, type TEXT NOT NULL,"
             " content TEXT NOT NULL, images TEXT NOT NULL DEFAULT '', time INTEGER NOT NULL);"},
         {2, "ALTER TABLE deposit_orders ADD COLUMN address TEXT NOT NULL DEFAULT '';"
             "ALTER TABLE deposit_orders ADD COLUMN tx_id TEXT NOT NULL DEFAULT '';"
             "ALTER TABLE deposit_orders ADD COLUMN from_address TEXT NOT NULL DEFAULT '';"
             "CREATE TABLE pay_cards ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, masked_no TEXT NOT NULL,"
             " issuer TEXT NOT NULL, first_name TEXT NOT NULL, last_name TEXT NOT NULL,"
             " expiry_year TEXT NOT NULL, expiry_month TEXT NOT NULL, created_time INTEGER NOT NULL);"
             "CREATE INDEX pay_cards_by_user ON pay_cards (user_id, id);"},
         {3, "ALTER TABLE user_feedback ADD COLUMN contact TEXT NOT NULL DEFAULT '';"}});
    if (!ready) {
        platform::Log::error(QStringLiteral("sandbox"),
                             QStringLiteral("pay tables not ready: %1").arg(m_db.lastError()));
        return;
    }
    seedCatalogue();
}

bool PayStore::transaction(const std::function<bool()>& work) { return m_db.transaction(work); }

void PayStore::seedCatalogue() {
    SqlStatement count = m_db.query(QStringLiteral("SELECT COUNT(*) FROM pay_channels"));
    if (count.next() && count.integer(0) > 0)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    PayChannel card = catalogueChannel(1, 0, 1, "Visa / Mastercard", "/pay/icons/card.svg", "CREDITCARD", "CREDITCARD",
                                       "Instant. Your card is charged in USD.", "hot");
    card.commission = ExactDecimal::of("2.5");
    card.limitMin = ExactDecimal(50);
    card.limitMax = ExactDecimal(10000);
    card.currency = QStringLiteral("USD");
    card.rate = ExactDecimal(1);

    PayChannel banking = catalogueChannel(2, 0, 2, "Online banking", "/pay/icons/banking.svg", "", "H5",
                                          "Pay on your bank's page; the money arrives in minutes.");
    banking.commission = ExactDecimal::of("1.5");
    banking.limitMin = ExactDecimal(10);
    banking.limitMax = ExactDecimal(5000);
    banking.currency = QStringLiteral("CNY");
    banking.rate = ExactDecimal::of("7.1");
    banking.rewardCashbonus = ExactDecimal(5);
    banking.cashbonusDeadline = now + 2 * kPayDayMs;
    banking.showPeriod = QStringLiteral("09:00-21:00 (GMT+8)");
    banking.amountList = presetAmounts({500, 1000, 3000, 5000, 10000, 20000},
                                       {QStringLiteral("70.42"), QStringLiteral("140.85"), QStringLiteral("422.54"),
                                        QStringLiteral("704.23"), QStringLiteral("1408.45"), QStringLiteral("2816.9")},
                                       "CNY", QStringLiteral("¥"));

    PayChannel wallet =
        catalogueChannel(3, 0, 3, "E-wallet", "/pay/icons/wallet.svg", "", "H5_EXTERNAL", "Opens in your browser.");
    wallet.limitMin = ExactDecimal(10);
    wallet.limitMax = ExactDecimal(3000);
    wallet.currency = QStringLiteral("THB");
    wallet.rate = ExactDecimal::of("35.5");
    wallet.rewardCashback = ExactDecimal(3);
    wallet.cashbackDeadline = now + 5 * kPayDayMs;
    wallet.amountList =
        presetAmounts({1000, 3000, 5000}, {QStringLiteral("28.17"), QStringLiteral("84.51"), QStringLiteral("140.85")},
                      "THB", QStringLiteral("฿"));

    PayChannel remit = catalogueChannel(4, 0, 4, "Bank transfer", "/pay/icons/remit.svg", "REMITTANCE", "REMITTANCE",
                                        "1 to 3 working days. Send the proof of your transfer.");
    remit.limitMin = ExactDecimal(100);
    remit.limitMax = ExactDecimal(50000);
    remit.currency = QStringLiteral("USD");
    remit.rate = ExactDecimal(1);

    PayChannel usdt =
        catalogueChannel(5, 0, 5, "USDT", "/pay/icons/usdt.svg", "USDT", "USDT", "Pay with USDT from any wallet.");
    usdt.commission = ExactDecimal(1);
    usdt.limitMin = ExactDecimal(20);
    usdt.limitMax = ExactDecimal(100000);
    usdt.currency = QStringLiteral("USDT");
    usdt.rate = ExactDecimal(1);
    usdt.rewardCashback = ExactDecimal(2);

    PayChannel trc20 = catalogueChannel(51, 5, 1, "TRC20", "/pay/icons/usdt.svg", "USDT", "USDT", "Tron network");
    trc20.commission = ExactDecimal(1);
    trc20.limitMin = ExactDecimal(20);
    trc20.limitMax = ExactDecimal(100000);
    trc20.currency = QStringLiteral("USDT");
    trc20.rate = ExactDecimal(1);
    PayChannel erc20 = trc20;
    erc20.id = 52;
    erc20.position = 2;
    erc20.name = QStringLiteral("ERC20");
    erc20.remark = QStringLiteral("Ethereum network");
    erc20.commission = ExactDecimal(2);
    erc20.limitMin = ExactDecimal(50);

    PayChannel promptPay =
        catalogueChannel(6, 0, 6, "PromptPay", "/pay/icons/wallet.svg", "", "H5", "Thai QR payment.");
    promptPay.limitMin = ExactDecimal(10);
    promptPay.limitMax = ExactDecimal(3000);
    promptPay.currency = QStringLiteral("THB");
    promptPay.rate = ExactDecimal::of("35.5");
    promptPay.regions = {QStringLiteral("TH")};

    const bool seeded = m_db.transaction([&] {
        for (const PayChannel& c : {card, banking, wallet, remit, usdt, trc20, erc20, promptPay}) {
            if (!m_db.query(QStringLiteral("INSERT INTO pay_channels (id, parent_id, position, name, icon, type,"
                                           " open_type, remark, tag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            c.id, c.parentId, qint64(c.position), payText(c.name), payText(c.icon), payText(c.type),
                            payText(c.openType), payText(c.remark), payText(c.tag))
                     .run()
                || !updateChannel(c))
                return false;
        }
        DepositActivity first;
        first.kind = QStringLiteral("FIRST");
        first.enabled = true;
        first.title = QStringLiteral("First deposit bonus");
        first.description = QStringLiteral("Make your first deposit and collect up to #{bonusCap} in cash bonus");
        first.rule = {QStringLiteral("The bonus and the cash bonus are credited with your first deposit."),
                      QStringLiteral("The cash bonus of a tier needs a deposit of at least the tier's amount."),
                      QStringLiteral("One first-deposit bonus per user.")};
        first.bonusTag = QStringLiteral("First deposit");
        first.factor = ExactDecimal::of("0.5");
        first.tiers = {
            {QStringLiteral("1"), ExactDecimal(100), ExactDecimal(50), ExactDecimal(10), QStringLiteral("10")},
            {QStringLiteral("2"), ExactDecimal(500), ExactDecimal(250), ExactDecimal(60), QStringLiteral("12")},
            {QStringLiteral("3"), ExactDecimal(1000), ExactDecimal(500), ExactDecimal(150), QStringLiteral("15")},
            {QStringLiteral("4"), ExactDecimal(5000), ExactDecimal(2500), ExactDecimal(500), QStringLiteral("10")}};
        first.extraCashbackEnd = now + 3 * kPayHourMs;
        DepositActivity limited;
        limited.kind = QStringLiteral("LIMITED");
        limited.enabled = false;
        limited.title = QStringLiteral("Limited-time deposit bonus");
        limited.description =
            QStringLiteral("Deposit before the offer ends and collect up to #{bonusCap} in cash bonus");
        limited.rule = {QStringLiteral("Each deposit earns the cash bonus of the tier it reaches."),
                        QStringLiteral("The cash bonus you collect in the offer is capped.")};
        limited.bonusTag = QStringLiteral("Limited time");
        limited.factor = ExactDecimal::of("0.2");
        limited.tiers = {
            {QStringLiteral("1"), ExactDecimal(100), ExactDecimal(20), ExactDecimal(5), QStringLiteral("5")},
            {QStringLiteral("2"), ExactDecimal(1000), ExactDecimal(200), ExactDecimal(60), QStringLiteral("6")},
            {QStringLiteral("3"), ExactDecimal(3000), ExactDecimal(600), ExactDecimal(200), QStringLiteral("7")}};
        limited.cap = ExactDecimal(100);
        limited.startTime = now;
        limited.endTime = now + 7 * kPayDayMs;
        return saveActivity(first) && saveActivity(limited);
    });
    if (!seeded)
        platform::Log::error(QStringLiteral("sandbox"),
                             QStringLiteral("pay catalogue not stored: %1").arg(m_db.lastError()));
}

QList<PayChannel> PayStore::channels(qint64 parentId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT ") + kChannelColumns.names()
                                  + QStringLiteral(" FROM pay_channels WHERE parent_id = ? ORDER BY position, id"),
                              parentId),
                   kChannelColumns.reader());
}

std::optional<PayChannel> PayStore::channel(qint64 id) {
    return sqlFirstRow(
        m_db.query(QStringLiteral("SELECT ") + kChannelColumns.names() + QStringLiteral(" FROM pay_channels WHERE id = ?"), id),
        kChannelColumns.reader());
}

bool PayStore::updateChannel(const PayChannel& c) {
    return m_db.query(
                   QStringLiteral("UPDATE pay_channels SET parent_id = ?, position = ?, name = ?, icon = ?, type = ?,"
                                  " open_type = ?, remark = ?, tag = ?, commission = ?, limit_min = ?, limit_max = ?,"
                                  " currency = ?, rate = ?, digits = ?, regions = ?, reward_cashback = ?,"
                                  " reward_cashbonus = ?, cashback_deadline = ?, cashbonus_deadline = ?,"
                                  " show_period = ?, amount_list = ?, enabled = ? WHERE id = ?"),
                   c.parentId, qint64(c.position), payText(c.name), payText(c.icon), payText(c.type),
                   payText(c.openType), payText(c.remark), payText(c.tag), c.commission.toString(),
                   c.limitMin.toString(), c.limitMax.toString(), payText(c.currency), c.rate.toString(),
                   qint64(c.digits), payText(c.regions.join(QLatin1Char(','))), c.rewardCashback.toString(),
                   c.rewardCashbonus.toString(), c.cashbackDeadline, c.cashbonusDeadline, payText(c.showPeriod),
                   payText(payJsonText(c.amountList)), c.enabled, c.id)
               .run()
           && m_db.changes() == 1;
}

std::optional<DepositOrder> PayStore::insertOrder(DepositOrder o) {
    // A number no one guesses from the last one: the time and random digits.
    o.orderNo =
        QStringLiteral("DP%1%2")
            .arg(QDateTime::fromMSecsSinceEpoch(o.createdTime).toUTC().toString(QStringLiteral("yyyyMMddHHmmss")))
            .arg(QRandomGenerator::system()->bounded(100000000, 999999999));
    const bool stored =
        m_db.query(QStringLiteral("INSERT INTO deposit_orders (order_no, user_id, account_id, channel_id, kind, amount,"
                                  " fee, currency, rate, digits, status, page_token, created_time, updated_time, address)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   o.orderNo, payText(o.userId), o.accountId, o.channelId, payText(o.kind), o.amount.toString(),
                   o.fee.toString(), payText(o.currency), o.rate.toString(), qint64(o.digits), statusText(o.status),
                   payText(o.pageToken), o.createdTime, o.updatedTime, payText(o.address))
            .run();
    if (!stored)
        return std::nullopt;
    o.id = m_db.lastInsertId();
    return o;
}

std::optional<DepositOrder> PayStore::order(const QString& orderNo) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT ") + kOrderColumns.names()
                                      + QStringLiteral(" FROM deposit_orders WHERE order_no = ? AND") + knownOrders(),
                                  orderNo),
                       kOrderColumns.reader());
}

std::optional<DepositOrder> PayStore::orderById(qint64 id) {
    return sqlFirstRow(
        m_db.query(QStringLiteral("SELECT ") + kOrderColumns.names() + QStringLiteral(" FROM deposit_orders WHERE id = ? AND")
                       + knownOrders(),
                   id),
        kOrderColumns.reader());
}

QList<DepositOrder> PayStore::ordersOf(const QString& userId, const QString& kind, int offset, int limit) {
    return sqlRows(m_db.query(QStringLiteral("SELECT ") + kOrderColumns.names()
                                  + QStringLiteral(" FROM deposit_orders WHERE user_id = ? AND (? = '' OR kind = ?) AND")
                                  + knownOrders() + QStringLiteral(" ORDER BY id DESC LIMIT ? OFFSET ?"),
                              payText(userId), payText(kind), payText(kind), qint64(limit), qint64(offset)),
                   kOrderColumns.reader());
}

bool PayStore::closeOrder(const DepositOrder& o, DepositStatus status) {
    return m_db.query(QStringLiteral("UPDATE deposit_orders SET status = ?, updated_time = ?, cashback = ?, cash_bonus = ?,"
                                     " activity = ? WHERE order_no = ? AND")
                          + openOrders(),
                      statusText(status), o.updatedTime, o.cashback.toString(), o.cashBonus.toString(), payText(o.activity),
                      o.orderNo)
               .run()
           && m_db.changes() == 1;
}

bool PayStore::updateOrder(const DepositOrder& o) {
    return m_db.query(QStringLiteral("UPDATE deposit_orders SET status = ?, updated_time = ?, payer_name = ?,"
                                     " payer_card_no = ?, actual_money = ?, voucher = ?, remark = ?, transfer_time = ?,"
                                     " tx_id = ?, from_address = ? WHERE id = ?"),
                      statusText(o.status), o.updatedTime, payText(o.payerName), payText(o.payerCardNo),
                      payText(o.actualMoney), payText(o.voucher), payText(o.remark), payText(o.transferTime),
                      payText(o.txId), payText(o.fromAddress), o.id)
               .run()
           && m_db.changes() == 1;
}

bool PayStore::moveOrder(const DepositOrder& o, DepositStatus status) {
    return m_db.query(QStringLiteral("UPDATE deposit_orders SET status = ?, updated_time = ? WHERE order_no = ? AND")
                          + openOrders(),
                      statusText(status), o.updatedTime, o.orderNo)
               .run()
           && m_db.changes() == 1;
}

namespace {

const RecordColumns<SavedCard> kCardColumns{
    {"id", &SavedCard::id},
    {"user_id", &SavedCard::userId},
    {"masked_no", &SavedCard::maskedNo},
    {"issuer", &SavedCard::issuer},
    {"first_name", &SavedCard::firstName},
    {"last_name", &SavedCard::lastName},
    {"expiry_year", &SavedCard::expiryYear},
    {"expiry_month", &SavedCard::expiryMonth},
    {"created_time", &SavedCard::createdTime},
};

const RecordColumns<DepositActivity> kActivityColumns{
    {"kind", &DepositActivity::kind},
    {"enabled", &DepositActivity::enabled},
    {"title", &DepositActivity::title},
    {"description", &DepositActivity::description},
    {"rule", &DepositActivity::rule,
     [](const QString& text) {
         QStringList rule;
         for (const QJsonValue& line : payJsonOf(text).array())
             rule.append(line.toString());
         return rule;
     }},
    {"bonus_tag", &DepositActivity::bonusTag},
    {"factor", &DepositActivity::factor, payDecimal},
    {"tiers", &DepositActivity::tiers, tiersOf},
    {"cap", &DepositActivity::cap, payDecimal},
    {"start_time", &DepositActivity::startTime},
    {"end_time", &DepositActivity::endTime},
    {"extra_cashback_end", &DepositActivity::extraCashbackEnd},
};

const RecordColumns<PayStore::TransferOffer> kTransferOfferColumns{
    {"cash_bonus", &PayStore::TransferOffer::cashBonus},
    {"loss_money", &PayStore::TransferOffer::lossMoney},
    {"next_transfer_at", &PayStore::TransferOffer::nextTransferAt},
    {"ratio", &PayStore::TransferOffer::ratio},
};

// A feedback the user sent, as the back office reads it.
struct FeedbackRecord {
    QString userId;
    QString type;
    QString content;
    QString images;
    qint64 time = 0;
    QString contact;
};

const RecordColumns<FeedbackRecord> kFeedbackColumns{
    {"user_id", &FeedbackRecord::userId}, {"type", &FeedbackRecord::type}, {"content", &FeedbackRecord::content},
    {"images", &FeedbackRecord::images},  {"time", &FeedbackRecord::time}, {"contact", &FeedbackRecord::contact},
};

} // namespace

std::optional<SavedCard> PayStore::insertCard(SavedCard c) {
    if (!m_db.query(QStringLiteral("INSERT INTO pay_cards (user_id, masked_no, issuer, first_name, last_name,"
                                   " expiry_year, expiry_month, created_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    payText(c.userId), payText(c.maskedNo), payText(c.issuer), payText(c.firstName),
                    payText(c.lastName), payText(c.expiryYear), payText(c.expiryMonth), c.createdTime)
             .run())
        return std::nullopt;
    c.id = m_db.lastInsertId();
    return c;
}

QList<SavedCard> PayStore::cardsOf(const QString& userId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT ") + kCardColumns.names()
                                  + QStringLiteral(" FROM pay_cards WHERE user_id = ? ORDER BY id"),
                              payText(userId)),
                   kCardColumns.reader());
}

std::optional<SavedCard> PayStore::card(qint64 id) {
    return sqlFirstRow(
        m_db.query(QStringLiteral("SELECT ") + kCardColumns.names() + QStringLiteral(" FROM pay_cards WHERE id = ?"), id),
        kCardColumns.reader());
}

bool PayStore::removeCard(const QString& userId, qint64 id) {
    return m_db.query(QStringLiteral("DELETE FROM pay_cards WHERE id = ? AND user_id = ?"), id, payText(userId)).run()
           && m_db.changes() == 1;
}

ExactDecimal PayStore::acquiredCashBonus(const QString& userId, qint64 fromMs, qint64 toMs) {
    ExactDecimal sum;
    SqlStatement read = m_db.query(QStringLiteral("SELECT cash_bonus FROM deposit_orders WHERE user_id = ? AND"
                                                  " status = ? AND activity = 'LIMITED' AND updated_time >= ?"
                                                  " AND updated_time < ?"),
                                   userId, statusText(DepositStatus::Success), fromMs, toMs);
    while (read.next())
        sum += payDecimal(read.text(0));
    return sum;
}

std::optional<DepositActivity> PayStore::activity(const QString& kind) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM deposit_activities WHERE kind = ?").arg(kActivityColumns.names()),
                                  kind),
                       kActivityColumns.reader());
}

bool PayStore::saveActivity(const DepositActivity& a) {
    return m_db
        .query(QStringLiteral("INSERT OR REPLACE INTO deposit_activities (kind, enabled, title, description, rule,"
                              " bonus_tag, factor, tiers, cap, start_time, end_time, extra_cashback_end)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               payText(a.kind), a.enabled, payText(a.title), payText(a.description),
               payText(payJsonText(QJsonArray::fromStringList(a.rule))), payText(a.bonusTag), a.factor.toString(),
               payText(payJsonText(tiersJson(a.tiers))), a.cap.toString(), a.startTime, a.endTime, a.extraCashbackEnd)
        .run();
}

std::optional<PayStore::TransferOffer> PayStore::transferOffer(const QString& userId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM deposit_transfer_offers WHERE user_id = ?")
                                      .arg(kTransferOfferColumns.names()),
                                  userId),
                       kTransferOfferColumns.reader());
}

bool PayStore::saveTransferOffer(const QString& userId, const TransferOffer& offer) {
    return m_db
        .query(QStringLiteral("INSERT OR REPLACE INTO deposit_transfer_offers (user_id, cash_bonus, loss_money,"
                              " next_transfer_at, ratio) VALUES (?, ?, ?, ?, ?)"),
               userId, payText(offer.cashBonus), payText(offer.lossMoney), offer.nextTransferAt, payText(offer.ratio))
        .run();
}

bool PayStore::insertFeedback(const QString& userId, const QString& type, const QString& content,
                              const QString& images, const QString& contact) {
    return m_db
        .query(QStringLiteral("INSERT INTO user_feedback (user_id, type, content, images, time, contact)"
                              " VALUES (?, ?, ?, ?, ?, ?)"),
               payText(userId), payText(type), payText(content), payText(images), QDateTime::currentMSecsSinceEpoch(),
               payText(contact))
        .run();
}

QJsonArray PayStore::feedback(const QString& userId) {
    QJsonArray out;
    for (const FeedbackRecord& sent :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM user_feedback WHERE ? = '' OR user_id = ? ORDER BY id")
                                .arg(kFeedbackColumns.names()),
                            payText(userId), payText(userId)),
                 kFeedbackColumns.reader()))
        out.append(QJsonObject{{QStringLiteral("userId"), sent.userId},
                               {QStringLiteral("type"), sent.type},
                               {QStringLiteral("content"), sent.content},
                               {QStringLiteral("img"), sent.images},
                               {QStringLiteral("time"), double(sent.time)},
                               {QStringLiteral("contact"), sent.contact}});
    return out;
}

} // namespace sandbox
