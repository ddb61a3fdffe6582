/*
 * Answers questions about configuration from tables written into the code: switches, front values,
 * front texts, countries and support channels. Small builders turn paragraphs, rule items and
 * reward rows into JSON, and the texts table keeps the result as finished strings per key and
 * language, so a lookup only has to find a string. That table is built on the first text lookup,
 * while configuration values and channel lists are put together on each call. Two reward lists are
 * taken from the ranking and follower reward tables instead of being typed again here. Unknown
 * keys and codes give an empty, false or undefined answer, not an error.
 */
#include "sandbox/desks/user/ConfigCatalog.h"

#include "sandbox/desks/bonus/FollowerRewards.h"
#include "sandbox/desks/genius/GeniusRankings.h"

#include <QHash>
#include <QJsonDocument>

namespace sandbox::ConfigCatalog {
namespace {

// QJsonDocument is built from either an array or an object, so the kind is chosen here. A value
// that is neither, such as a string or null, goes through toObject() and comes out as "{}", so
// only lists and objects may be passed.
QString jsonText(const QJsonValue& value) {
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

// The lines are decoded as UTF-8 because the literals hold Chinese and Japanese as well as
// English. Their order is kept, which matters for lists whose readers pick a paragraph by its
// position.
QJsonArray paragraphs(std::initializer_list<const char*> lines) {
    QJsonArray list;
    for (const char* line : lines)
        list.append(QString::fromUtf8(line));
    return list;
}

// A paragraph of the copy-order sheet's rules: "title", "subTitle" or a body ("text").
QJsonObject ruleItem(const char* type, const char* text) {
    // The type is a plain ASCII marker and the text is prose in whatever language, hence the two
    // different decodings.
    return QJsonObject{{"type", QString::fromLatin1(type)}, {"text", QString::fromUtf8(text)}};
}

// A section of the profit ranking's rules: a title and its text.
QJsonObject profitSection(const char* title, const char* content) {
    return QJsonObject{{"title", QString::fromUtf8(title)}, {"content", QString::fromUtf8(content)}};
}

// The profit ranking's reward table: the heading row, then one row per rewarded place with
// the reward the ranking pays it (GeniusRankings).
QJsonObject rewardTable(const char* rankingHeading, const char* rewardHeading) {
    // The heading row has the same keys as the reward rows, so a reader tells it apart only by its
    // being first. The headings are translated, the keys are not.
    QJsonArray content{QJsonObject{{"ranking", QString::fromUtf8(rankingHeading)}, {"reward", QString::fromUtf8(rewardHeading)}}};
    const QList<const char*>& rewards = GeniusRankings::dayRewards();
    // Places count from 1 while the list counts from 0: index 0 becomes the row with "ranking"
    // "1", and its reward gets " USD" behind the amount. An empty reward list leaves the heading
    // row alone.
    for (qsizetype place = 0; place < rewards.size(); ++place)
        content.append(QJsonObject{{"ranking", QString::number(place + 1)},
                                   {"reward", QString::fromLatin1(rewards.at(place)) + QStringLiteral(" USD")}});
    // The title is "Table" in every language because it marks the section's kind and is not meant
    // as prose. The content here is an array, where profitSection() puts a string.
    return QJsonObject{{"title", QStringLiteral("Table")}, {"content", content}};
}

// The two kinds of bonus a coupon pays, as the coupon centre explains them: "cash" (the
// trading bonus) and "cashBack". The deposit line is kept in the trading bonus's text.
QJsonObject bonusTypes(const char* trade, const char* deposit, const char* cashback) {
    // One space joins the two sentences, so the English "cash" text reads "Credited after trading
    // the required lots. A share of your deposit, credited at once."
    return QJsonObject{{"cash", QString::fromUtf8(trade) + QLatin1Char(' ') + QString::fromUtf8(deposit)},
                       {"cashBack", QString::fromUtf8(cashback)}};
}

using Texts = QHash<QString, QString>; // language -> text

// The front texts. Values are texts: rule lists and structured values are sent as the JSON
// text of the list or object, prose as it is.
const QHash<QString, Texts>& texts() {
    // The lambda runs once, on the first call, and C++ guards the initialisation of a local static
    // against concurrent first calls. The table is const and lives until the program ends, so
    // iterators and references into it stay valid. The amounts from GeniusRankings are written
    // into the strings at that moment and are not read again.
    static const QHash<QString, Texts> table = [] {
        QHash<QString, Texts> t;
        // The genius ranking's rules: paragraphs of the copy-order rule kind.
        t["followOrderRule"] = {
            {"en", jsonText(QJsonArray{
                       ruleItem("title", "Genius ranking"),
                       ruleItem("text", "Geniuses are ranked by the return of their live account over the week or "
                                        "the month."),
                       ruleItem("subTitle", "Who is listed"),
                       ruleItem("text", "Only accounts with at least 20 closed trades and a balance above 500 USD "
                                        "are listed."),
                       ruleItem("text", "Followers pay 10% of the profit of each followed order to the genius.")})},
            {"zh", jsonText(QJsonArray{ruleItem("title", "高手榜"),
                                       ruleItem("text", "高手按其真实账户在本周或本月的收益率排名。"),
                                       ruleItem("subTitle", "上榜条件"),
                                       ruleItem("text", "仅展示平仓交易不少于20笔且余额高于500美元的账户。"),
                                       ruleItem("text", "跟随者需将每笔跟单盈利的10%支付给高手。")})},
            {"ja", jsonText(QJsonArray{ruleItem("title", "達人ランキング"),
                                       ruleItem("text", "達人は週間または月間のリアル口座の収益率で順位付けされます。"),
                                       ruleItem("subTitle", "掲載条件"),
                                       ruleItem("text", "決済済み取引が20件以上、残高が500USDを超える口座のみ掲載されます。"),
                                       ruleItem("text", "フォロワーはコピーした注文の利益の10%を達人に支払います。")})},
        };
        // The daily profit ranking's rules: sections of a title and a text, and the reward
        // table ("Table") as rows of a place and its reward.
        t["profitRankingRule"] = {
            {"en", jsonText(QJsonArray{
                       profitSection("How it works", "The profit ranking is updated every hour. Profit is the sum of "
                                                     "closed positions in USD, after swaps and commission."),
                       rewardTable("Ranking", "Reward"),
                       profitSection("Payment", "Rewards are paid to the live account the next working day.")})},
            {"zh", jsonText(QJsonArray{
                       profitSection("规则说明", "盈利榜每小时更新一次。盈利为已平仓订单以美元计的总和，已扣除隔夜利息和佣金。"),
                       rewardTable("排名", "奖励"),
                       profitSection("发放", "奖励将于下一个工作日发放至真实账户。")})},
            {"ja", jsonText(QJsonArray{
                       profitSection("ルール", "利益ランキングは1時間ごとに更新されます。利益はスワップと手数料を差し引いた"
                                                "決済済みポジションのUSD合計です。"),
                       rewardTable("順位", "報酬"),
                       profitSection("支払い", "報酬は翌営業日にリアル口座へ支払われます。")})},
        };
        // The same item form as followOrderRule, only without a "subTitle". Each language lists
        // its items in the same order.
        t["followOrderPartRule"] = {
            {"en", jsonText(QJsonArray{ruleItem("title", "Copy trading rules"),
                                       ruleItem("text", "A copy opens a position of your own on the genius's symbol and "
                                                        "side, with the lots and stops you choose."),
                                       ruleItem("text", "When the genius closes the order, your copy is closed at the "
                                                        "market too; you may close it earlier yourself.")})},
            {"zh", jsonText(QJsonArray{ruleItem("title", "跟单规则"),
                                       ruleItem("text", "跟单会以您选择的手数和止盈止损，按高手的品种和方向为您开仓。"),
                                       ruleItem("text", "高手平仓时，您的跟单也会按市价平仓；您也可以提前自行平仓。")})},
            {"ja", jsonText(QJsonArray{ruleItem("title", "コピー取引のルール"),
                                       ruleItem("text", "コピーは達人の銘柄と方向で、選んだロットと損切り・利確で建玉を作ります。"),
                                       ruleItem("text", "達人が決済すると、コピーも成行で決済されます。先に自分で決済することもできます。")})},
        };
        // Prose is stored without jsonText(), which would turn a bare string into "{}".
        t["openAccountLeverageText"] = {
            {"en", "Leverage up to 1:500 for currency pairs and 1:100 for metals. Higher leverage increases risk."},
            {"zh", "货币对最高1:500杠杆，贵金属最高1:100。杠杆越高，风险越大。"},
            {"ja", "通貨ペアは最大1:500、貴金属は最大1:100のレバレッジ。レバレッジが高いほどリスクも高まります。"},
        };
        // Seven texts in reading order: the rules page shows all, the bonus alert the third
        // and the fourth.
        t["bonusRule"] = {
            {"en", jsonText(paragraphs({"Bonuses are credited to your bonus balance when you finish a task, claim a "
                                        "coupon or join a community group.",
                                        "A bonus cannot be withdrawn; exchanged into your live account, it can be "
                                        "traded and its profits withdrawn.",
                                        "Every lot you trade on your live account this month unlocks 100 USD of "
                                        "bonus for exchange.",
                                        "You can exchange up to three times a month.",
                                        "An exchange moves all the bonus unlocked so far into your live account.",
                                        "Bonuses expire 90 days after they are credited.",
                                        "A withdrawal before the required volume is traded cancels the bonus."}))},
            {"zh", jsonText(paragraphs({"完成任务、领取优惠券或加入社群后，赠金将计入您的赠金余额。",
                                        "赠金本身不可提取；兑换至真实账户后可用于交易，盈利可以提取。",
                                        "本月在真实账户每交易一手，可解锁100美元赠金用于兑换。", "每月最多可兑换三次。",
                                        "每次兑换会将已解锁的全部赠金转入您的真实账户。", "赠金自发放之日起90天后失效。",
                                        "在完成所需交易量前出金，赠金将被取消。"}))},
            {"ja", jsonText(paragraphs({"タスクの完了、クーポンの受け取り、コミュニティ参加でボーナス残高に付与されます。",
                                        "ボーナス自体は出金できません。リアル口座に交換すると取引に使え、利益は出金できます。",
                                        "今月リアル口座で1ロット取引するごとに100 USDのボーナスが交換可能になります。",
                                        "交換は月3回までです。", "交換すると、解除済みのボーナスがすべてリアル口座に移ります。",
                                        "ボーナスは付与から90日後に失効します。",
                                        "必要取引量の達成前に出金するとボーナスは取り消されます。"}))},
        };
        // The three paragraphs stand in the same order in each language. The 5 helps and the 48
        // hours are part of the prose, so a change to either has to be made in all three
        // languages.
        t["friendHelpRule"] = {
            {"en", jsonText(paragraphs({"Share your link with friends; each new friend who signs up helps once.",
                                        "Every lot your friends trade helps you redeem part of your bonus.",
                                        "Collect 5 helps within 48 hours to receive the reward."}))},
            {"zh", jsonText(paragraphs({"将链接分享给好友，每位新注册好友可助力一次。", "好友每交易一手，都能帮您兑换部分赠金。",
                                        "48小时内集满5次助力即可获得奖励。"}))},
            {"ja", jsonText(paragraphs({"リンクを友達に共有し、新規登録した友達1人につき1回応援できます。",
                                        "友達が1ロット取引するごとに、ボーナスの一部を交換できます。",
                                        "48時間以内に5回の応援を集めると報酬を受け取れます。"}))},
        };
        // The arguments are the trading bonus, the deposit line and the cashback, in that order.
        // All three are plain strings, so the compiler does not notice when two of them are
        // swapped.
        t["bonusTypeDesc"] = {
            {"en", jsonText(bonusTypes("Credited after trading the required lots.",
                                       "A share of your deposit, credited at once.",
                                       "Part of the spread paid back on every closed lot."))},
            {"zh", jsonText(bonusTypes("完成指定手数交易后发放。", "按入金金额比例即时发放。", "每平仓一手返还部分点差。"))},
            {"ja", jsonText(bonusTypes("規定ロットの取引後に付与されます。", "入金額の一定割合を即時付与します。",
                                       "決済1ロットごとにスプレッドの一部を還元します。"))},
        };
        // These are HTML fragments, not JSON, and the tags belong to the text. The 10% and the 5
        // USD also appear as "inviteesFirstDeposit" and "inviteesKyc" in the "inviteReward" value
        // of configValue(), so the two places have to be changed together.
        t["inviterRewardRule"] = {
            {"en", "<p><b>Your rewards</b></p><p>10% of each invited friend's first deposit, paid to your live account "
                   "as a cash bonus.</p><p>5 USD cashback for each invited friend whose identity is approved: receive it "
                   "on the friend's row.</p>"},
            {"zh", "<p><b>您的奖励</b></p><p>每位受邀好友首次入金的10%，以现金奖励存入您的真实账户。</p>"
                   "<p>每位通过身份认证的受邀好友可得5美元返现，请在好友一栏领取。</p>"},
            {"ja", "<p><b>あなたの報酬</b></p><p>招待した友達の初回入金の10%を、ライブ口座にキャッシュボーナスとしてお支払いします。</p>"
                   "<p>本人確認が承認された友達1人につき5USDのキャッシュバック。友達の行から受け取れます。</p>"},
        };
        // HTML again. By this text a friend's lot earns 5 USD, or 10 USD within the first 30 days,
        // so 3 lots in that time come to 30 USD.
        t["inviteSuccessText"] = {
            {"en", "<p>Earn 5 USD for every lot your friends trade, twice as much in their first 30 days.</p>"},
            {"zh", "<p>好友每交易一手您可赚取5美元，好友注册后30天内翻倍。</p>"},
            {"ja", "<p>友達が1ロット取引するごとに5USD、登録後30日間は2倍になります。</p>"},
        };
        // This is data without prose, so the English entry serves every language through the
        // fallback in text(). The amounts are strings while "days" is a number. The 50, 100 and 1
        // repeat "inviterReward", "minDeposit" and "minLots" of the "inviteReward" value and
        // should stay equal to them.
        t["inviteSuccessRewardRule"] = {
            {"en", jsonText(QJsonObject{{"reward", "50"}, {"currency", "USD"}, {"minDeposit", "100"},
                                        {"minLots", "1"}, {"days", 30}})},
        };
        return t;
    }();
    return table;
}

// Lookups scan from the top and stop at the first match, so a type may be listed only once: the
// default of a second entry would never be used. Unlike texts(), this list is built during static
// initialisation, so the static initialisers of other source files must not depend on it.
const QList<Switch> kSwitches = {
    {"AUTO_FOLLOW_ORDER", false},
    {"OPEN_QUICK_ORDER", false},
    {"OPEN_QUICK_CLOSE", false},
    {"TRADE_DATA", false},
    {"MARKET_ALARM", true},
    {"MARKET_FLUCTUATION_PUSH_MESSAGE", true},
    {"LIVING_PUSH_MESSAGE", true},
    {"NEWS_ANALYSIS_PUSH_MESSAGE", true},
    {"AUTO_FOLLOW_ORDER_PUSH_MESSAGE", true},
    {"RED_PACKAGE_REMIND_PUSH_MESSAGE", true},
    {"NOT_RECEIVE_BONUS_REMIND_PUSH_MESSAGE", true},
    {"NEWS_ANALYSIS_SEND_EMAIL", false},
    {"RED_PACKAGE_REMIND_EMAIL", true},
    {"INVITE_PROGRESS_REMIND_EMAIL", true},
    {"ACTIVITY_REMIND_EMAIL", false},
    {"SYSTEM_NOTIFICATION_EMAIL", true},
    {"FRONT_NOTICE", true},
    {"FRONT_MESSAGE_SYSTEM", true},
    {"FRONT_MESSAGE_QUOTATION", true},
    {"FRONT_MESSAGE_BONUS", true},
};

// Codes are two capital letters, and phone codes are digits without a leading plus. The entries
// are sorted by code for the reader's sake; the lookup is a plain scan and does not need the
// order. "GB" has to stay, because defaultRegionCode() names it.
const QList<Country> kCountries = {
    {"AE", "United Arab Emirates", "971"}, {"AR", "Argentina", "54"},   {"AT", "Austria", "43"},
    {"AU", "Australia", "61"},             {"BR", "Brazil", "55"},      {"CH", "Switzerland", "41"},
    {"CN", "China", "86"},                 {"DE", "Germany", "49"},     {"ES", "Spain", "34"},
    {"FR", "France", "33"},                {"GB", "United Kingdom", "44"}, {"HK", "Hong Kong", "852"},
    {"ID", "Indonesia", "62"},             {"IN", "India", "91"},       {"IT", "Italy", "39"},
    {"JP", "Japan", "81"},                 {"KR", "South Korea", "82"}, {"MY", "Malaysia", "60"},
    {"NL", "Netherlands", "31"},           {"PH", "Philippines", "63"}, {"PT", "Portugal", "351"},
    {"SE", "Sweden", "46"},                {"SG", "Singapore", "65"},   {"TH", "Thailand", "66"},
    {"TW", "Taiwan", "886"},               {"US", "United States", "1"}, {"VN", "Vietnam", "84"},
};

// Builds one channel entry. Links and rewards that do not apply are sent as empty strings and not
// left out, so each entry has the same seven keys.
QJsonObject channel(const QString& assetBase, const char* type, const char* name, const char* info, const char* appLink,
                    const char* webLink, const char* rewardMoney = "") {
    // The icon's file name comes from the type in lower case: "LIVE_CHAT" gives
    // "/menu/service-live_chat.png" below the asset base, so a new type needs a picture of that
    // name. arg() works on the literal before the base is put in front, so a percent sign in the
    // base is left alone.
    return QJsonObject{{"contactType", type},
                       {"contactTypeName", QString::fromUtf8(name)},
                       {"icon", assetBase + QStringLiteral("/menu/service-%1.png").arg(QString::fromLatin1(type).toLower())},
                       {"info", QString::fromUtf8(info)},
                       {"appLink", appLink},
                       {"webLink", webLink},
                       {"rewardMoney", rewardMoney}};
}

} // namespace

const QList<Switch>& switches() { return kSwitches; }

// The match is exact and case-sensitive: "TRADE_DATA" is a switch, "trade_data" is not.
bool isSwitch(const QString& type) {
    return std::any_of(kSwitches.begin(), kSwitches.end(), [&](const Switch& s) { return s.type == type; });
}

// An unknown type answers false, just like a known switch that starts off. Where the difference
// matters, isSwitch() has to be asked first. "MARKET_ALARM" gives true, "TRADE_DATA" and "NO_SUCH"
// both give false.
bool switchEnabledByDefault(const QString& type) {
    for (const Switch& s : kSwitches) {
        if (s.type == type)
            return s.enabledByDefault;
    }
    return false;
}

// Structured values go out as JSON text inside a string value, in the same way as the front texts,
// so the receiver has to parse that string once more.
QJsonValue configValue(const QString& key) {
    if (key == QLatin1String("liveDisplaySwitch"))
        return QStringLiteral("ENABLE");
    if (key == QLatin1String("followerRewardRule")) {
        // The cashback of a copy by its lots (both ends included), in USD: the tiers the
        // rewards desk pays.
        QJsonArray tiers;
        for (const follower_rewards::Tier& tier : follower_rewards::kTiers)
            tiers.append(QJsonObject{{"startVolume", QString::fromLatin1(tier.startVolume).toDouble()},
                                     {"endVolume", QString::fromLatin1(tier.endVolume).toDouble()},
                                     {"reward", QString::fromLatin1(tier.reward).toDouble()}});
        return jsonText(tiers);
    }
    // The amounts are strings here, while followerRewardRule sends numbers, so a reader cannot
    // treat the two alike. With "inviteesFirstDeposit" at 10, a first deposit of 300 USD stands
    // for a reward of 30 USD.
    if (key == QLatin1String("inviteReward")) {
        // The invitation rewards the referral desk pays: a share of an invitee's first
        // deposit in percent and the red packet of an invitee's identity check in USD.
        return jsonText(QJsonObject{{"inviterReward", "50"}, {"inviteeReward", "20"}, {"currency", "USD"},
                                    {"minDeposit", "100"}, {"minLots", "1"}, {"inviteesFirstDeposit", "10"},
                                    {"inviteesKyc", "5"}});
    }
    // Undefined differs from null: isUndefined() tells an unknown key from a known one, and a
    // QJsonObject given an undefined value for a key drops that key.
    return QJsonValue(QJsonValue::Undefined);
}

// Looks for the key first, then for the language within it, then falls back to English. For
// "inviteSuccessRewardRule" in "ja" the English text is returned, while an unknown key gives a
// null string in any language. Languages are compared exactly, so "zh-CN" or "ZH" gets English
// too.
QString text(const QString& key, const QString& language) {
    const auto entry = texts().constFind(key);
    if (entry == texts().constEnd())
        return QString();
    const auto inLanguage = entry->constFind(language);
    // Each key needs an "en" text. Without one, value() would return a null string for the
    // languages it lacks, and a caller could not tell that from an unknown key.
    return inLanguage != entry->constEnd() ? *inLanguage : entry->value(QStringLiteral("en"));
}

// QHash keeps no order, and the order of its keys can differ from one run to the next, so a caller
// that needs a stable list has to sort it.
QStringList textKeys() { return texts().keys(); }

const QList<Country>& countries() { return kCountries; }

// Returns a copy, so the caller may keep or change it without touching the table. Codes match
// exactly: "JP" gives Japan with "81", while "jp" gives a Country with three empty strings.
Country country(const QString& code) {
    for (const Country& c : kCountries) {
        if (c.code == code)
            return c;
    }
    return {};
}

QString defaultRegionCode() { return QStringLiteral("GB"); }

// The result has five entries for any region: three common ones, one messenger chosen by region
// and the official group. An empty or unknown region code is no error and gets the messenger of
// the last branch.
QJsonArray supportChannels(const QString& regionCode, const QString& assetBase) {
    QJsonArray list{
        channel(assetBase, "LIVE_CHAT", "Online service", "24/5 live chat", "", ""),
        channel(assetBase, "EMAIL", "Email", "support@ovrin.example", "mailto:support@ovrin.example", ""),
        channel(assetBase, "WHATSAPP", "WhatsApp", "+44 20 3000 0000", "whatsapp://send?phone=442030000000",
                "https://wa.me/442030000000"),
    };
    // The branches exclude each other, so a region named in one of them gets that messenger in
    // place of the Messenger entry. "JP" gets LINE, "VN" gets Zalo and "DE" gets Messenger.
    if (regionCode == QLatin1String("JP") || regionCode == QLatin1String("TH") || regionCode == QLatin1String("TW"))
        list.append(channel(assetBase, "LINE", "LINE", "@ovrin", "line://ti/p/@ovrin", "https://line.me/R/ti/p/@ovrin"));
    else if (regionCode == QLatin1String("VN"))
        list.append(channel(assetBase, "ZALO", "Zalo", "Ovrin Vietnam", "zalo://", "https://zalo.me/ovrin"));
    else
        list.append(channel(assetBase, "FACEBOOK_MESSENGER", "Messenger", "Ovrin", "fb-messenger://user/ovrin",
                            "https://m.me/ovrin"));
    // Added after the regional choice so that it comes last for every region. It is the one
    // channel that passes a reward; the others keep the empty default.
    list.append(channel(assetBase, "OFFICIAL_GROUP", "Official group", "Join the traders' group", "tg://resolve?domain=ovrin",
                        "https://t.me/ovrin", "10"));
    return list;
}

} // namespace sandbox::ConfigCatalog
