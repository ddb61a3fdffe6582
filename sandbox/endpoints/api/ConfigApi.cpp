/*
 * Serves the configuration endpoints: per-user switches, configuration values and texts by key,
 * support channels, and the account region. The handlers share one ConfigState, which joins the
 * switch table in the database with regions a test has named in memory. Requests read their
 * parameters, check them against ConfigCatalog and only then write. Region answers go through
 * regionOf(), which looks from the most specific source to the most general. registerConfigApi()
 * must fill in the user store before requests arrive, and the server must outlive the handlers.
 */
#include "sandbox/endpoints/api/ConfigApi.h"

#include "platform/core/Log.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/user/ConfigCatalog.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <functional>
#include <memory>

namespace sandbox {
namespace {

// These two words are both what the endpoints answer and what statusParam() accepts. The
// comparison is exact, so "enable" in lower case is no status.
const QString kEnable = QStringLiteral("ENABLE");
const QString kDisable = QStringLiteral("DISABLE");

// A region as the endpoints answer it, whether its fields come from the country table or from a
// test.
struct UserRegion {
    QString code;
    QString desc;
    QString phoneCode;
};

// What the endpoints remember, per user. The switches a user changed are kept in the
// database (a restart keeps them); a user's region is the one kept with the user in the
// database, and a test may give it a name and calling code of its own (`regions`).
struct ConfigState {
    // Prepares the switch table. A failed migration is logged and the object is still built. The
    // primary key over user and type allows one row per switch of a user, and the upsert in
    // setSwitches() names that same pair as its conflict target.
    explicit ConfigState(SandboxDatabase& database) : db(database) {
        if (!db.migrate(QStringLiteral("switches"),
                        {{1, "CREATE TABLE user_switches (user_id TEXT NOT NULL, type TEXT NOT NULL, enabled INTEGER NOT NULL,"
                             " PRIMARY KEY (user_id, type));"}}))
            platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the switch table is not ready: %1").arg(db.lastError()));
    }
    // Held by reference, so the database must live as long as any handler that shares this state.
    SandboxDatabase& db;
    QHash<QString, UserRegion> regions; // user -> region named by a test
    // Null until registerConfigApi() sets it. Both regionOf() and the region control endpoint test
    // it before use.
    UserStore* users = nullptr;

    // A row exists only for a switch that was set at some time. Without one the catalogue's
    // default answers, so changing a default reaches the users who never touched that switch,
    // while a stored "off" stays off.
    bool switchOn(const QString& user, const QString& type) const {
        const std::optional<bool> changed =
            sqlFirstRow(db.query("SELECT enabled FROM user_switches WHERE user_id = ? AND type = ?", user, type),
                        [](const SqlStatement& row) { return row.integer(0) != 0; });
        return changed.value_or(ConfigCatalog::switchEnabledByDefault(type));
    }
    // Writes the given types in one transaction and stops at the first row that fails. The upsert
    // makes repeated calls harmless: setting a switch that already has a row replaces its value,
    // and a type listed twice is just written twice.
    void setSwitches(const QString& user, const QStringList& types, bool on) {
        db.transaction([&] {
            for (const QString& type : types)
                if (!db.query("INSERT INTO user_switches (user_id, type, enabled) VALUES (?, ?, ?)"
                              " ON CONFLICT (user_id, type) DO UPDATE SET enabled = excluded.enabled",
                              user, type, on)
                         .run())
                    return false;
            return true;
        });
    }
};

// The language the back end writes texts in for a request: the app's language code as the
// device header sends it ("en", "zh", "zh-Hant-TW", ...), English when absent.
QString languageOf(const HttpRequest& request) {
    const QString locale = ApiEnvelope::device(request).value(QStringLiteral("locale")).toString();
    return locale.isEmpty() ? QStringLiteral("en") : locale;
}

// A list parameter: items joined with ",", empty items dropped.
QStringList listParam(const HttpRequest& request, const QString& name) {
    // "A,,B" gives A and B, and a missing parameter gives an empty list. Items are not trimmed, so
    // "A, B" gives "A" and " B" with its blank.
    return request.params.value(name).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString statusText(bool on) { return on ? kEnable : kDisable; }

QJsonObject switchEntry(const ConfigState& state, const QString& user, const QString& type) {
    return QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("status"), statusText(state.switchOn(user, type))}};
}

// The status parameter of a change: true for "ENABLE", false for "DISABLE", none otherwise.
std::optional<bool> statusParam(const HttpRequest& request) {
    const QString status = request.params.value(QStringLiteral("status")).toString();
    if (status == kEnable)
        return true;
    if (status == kDisable)
        return false;
    return std::nullopt;
}

// Picks the region in order: a region named by a test, the region stored with the user, the
// device's region, the catalogue's default. A test's region wins even over a stored one, which is
// why an ordinary region change has to remove it.
UserRegion regionOf(const ConfigState& state, const HttpRequest& request) {
    const QString user = ApiEnvelope::userId(request);
    if (!user.isEmpty() && state.regions.contains(user))
        return state.regions.value(user);
    if (!user.isEmpty() && state.users) {
        const std::optional<UserStore::User> known = state.users->findById(user);
        // A user not found, or one whose stored code the catalogue does not resolve, is not an
        // error: the empty code lets the search go on to the device's region.
        const ConfigCatalog::Country kept = ConfigCatalog::country(known ? known->regionCode : QString());
        if (!kept.code.isEmpty())
            return {kept.code, kept.desc, kept.phoneCode};
    }
    // Users and devices the back end knows nothing of are placed by the device's region.
    const QString deviceRegion = ApiEnvelope::device(request).value(QStringLiteral("sysRegion")).toString();
    // The device header is sent by the client and may be absent or name an unknown country, hence
    // the second lookup with the default code.
    ConfigCatalog::Country country = ConfigCatalog::country(deviceRegion);
    if (country.code.isEmpty())
        country = ConfigCatalog::country(ConfigCatalog::defaultRegionCode());
    return {country.code, country.desc, country.phoneCode};
}

QJsonObject regionJson(const UserRegion& region) {
    return QJsonObject{{QStringLiteral("code"), region.code},
                       {QStringLiteral("desc"), region.desc},
                       {QStringLiteral("phoneCode"), region.phoneCode}};
}

// Registers the switch calls. Each is wrapped in signedIn(), and the handlers take the user from
// the envelope, not from a parameter, so a caller reads and changes his own switches.
void registerSwitches(HttpRouter& api, const std::shared_ptr<ConfigState>& state) {
    api.get(QStringLiteral("/common/switch/getSwitchList"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        QJsonArray list;
        // Unknown types are left out of the answer without an error, and the order asked for is
        // kept. Asking for A, an unknown X and B gives two entries, A then B. The single-switch
        // call below refuses an unknown type instead.
        for (const QString& type : listParam(request, QStringLiteral("types"))) {
            if (ConfigCatalog::isSwitch(type))
                list.append(switchEntry(*state, user, type));
        }
        return HttpResponse::envelope(list);
    }));
    api.get(QStringLiteral("/common/switch/getSwitch"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        const QString type = request.params.value(QStringLiteral("type")).toString();
        if (!ConfigCatalog::isSwitch(type))
            return HttpResponse::failure(400, QStringLiteral("Unknown switch type"));
        return HttpResponse::envelope(switchEntry(*state, user, type));
    }));
    api.put(QStringLiteral("/common/switch/updateSwitch"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        const QString type = request.params.value(QStringLiteral("type")).toString();
        const std::optional<bool> on = statusParam(request);
        if (!ConfigCatalog::isSwitch(type))
            return HttpResponse::failure(400, QStringLiteral("Unknown switch type"));
        if (!on)
            return HttpResponse::failure(400, QStringLiteral("Status must be ENABLE or DISABLE"));
        state->setSwitches(user, {type}, *on);
        return HttpResponse::envelope(QJsonValue());
    }));
    api.put(QStringLiteral("/common/switch/updateSwitchList"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        const QStringList types = listParam(request, QStringLiteral("types"));
        const std::optional<bool> on = statusParam(request);
        // The test for an empty list is needed because all_of is true for an empty range. One
        // unknown type refuses the whole request before anything is written.
        if (types.isEmpty() || !std::all_of(types.begin(), types.end(), ConfigCatalog::isSwitch))
            return HttpResponse::failure(400, QStringLiteral("Unknown switch type"));
        if (!on)
            return HttpResponse::failure(400, QStringLiteral("Status must be ENABLE or DISABLE"));
        for (const QString& type : types)
            state->setSwitches(user, {type}, *on);
        return HttpResponse::envelope(QJsonValue());
    }));
}

// `port` gives the port the server listens on, for links back to it.
void registerFront(HttpRouter& api, const std::shared_ptr<ConfigState>& state, std::function<quint16()> port) {
    api.get(QStringLiteral("/front/common/config"), [](HttpRequest& request) {
        QJsonObject values;
        // Unknown keys are dropped. The answer is an object, so a key asked for twice appears
        // once; the text endpoint answers a list and would repeat it.
        for (const QString& key : listParam(request, QStringLiteral("keys"))) {
            const QJsonValue value = ConfigCatalog::configValue(key);
            if (!value.isUndefined())
                values.insert(key, value);
        }
        return HttpResponse::envelope(values);
    });
    api.get(QStringLiteral("/front/common/text"), [](HttpRequest& request) {
        const QString language = languageOf(request);
        QJsonArray list;
        for (const QString& key : listParam(request, QStringLiteral("keys"))) {
            const QString text = ConfigCatalog::text(key, language);
            // Null means there is no such text. A text that exists but is empty is not null and is
            // still answered.
            if (!text.isNull())
                list.append(QJsonObject{{QStringLiteral("key"), key}, {QStringLiteral("value"), text}});
        }
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), list}});
    });
    api.get(QStringLiteral("/front/common/support"), [state, port](HttpRequest& request) {
        // The port is asked for at each request, not at registration, so the links carry the port
        // the server reports at that moment.
        const QString assets = QStringLiteral("http://127.0.0.1:%1/assets").arg(port());
        return HttpResponse::envelope(ConfigCatalog::supportChannels(regionOf(*state, request).code, assets));
    });
    api.get(QStringLiteral("/user/region"), [state](HttpRequest& request) {
        return HttpResponse::envelope(regionJson(regionOf(*state, request)));
    });
}

// The account region the user changes: any country the back end knows, while the user has
// no live account (a live account's region is the one of its verified identity; its holder
// asks customer service).
void registerRegionChange(HttpRouter& api, const std::shared_ptr<ConfigState>& state, TradingAccounts* accounts) {
    api.get(QStringLiteral("/user/region/available"), ApiEnvelope::signedIn([](HttpRequest&) {
                QJsonArray list;
                for (const ConfigCatalog::Country& country : ConfigCatalog::countries())
                    list.append(regionJson({country.code, country.desc, country.phoneCode}));
                return HttpResponse::envelope(list);
            }));
    // Checks the country first, then the accounts, and writes last, so a refused change leaves
    // both the stored region and the one named by a test untouched.
    api.put(QStringLiteral("/user/region/update"), ApiEnvelope::signedIn([state, accounts](HttpRequest& request) {
                const QString user = ApiEnvelope::userId(request);
                const ConfigCatalog::Country country = ConfigCatalog::country(request.params.value(QStringLiteral("region")).toString());
                if (country.code.isEmpty())
                    return HttpResponse::failure(400, QStringLiteral("Please choose a region"));
                // A single live account is enough to refuse; accounts of other types do not stand
                // in the way.
                for (const TradeAccount& account : accounts->of(user))
                    if (account.type == AccountType::Live)
                        return HttpResponse::failure(400, QStringLiteral("Please contact customer service to change the region"));
                if (!accounts->users().setRegion(user, country.code))
                    return HttpResponse::failure(500, QStringLiteral("The region could not be changed"));
                // Needed because regionOf() looks here first: a region named by a test would
                // otherwise go on hiding the one just stored. It comes after the store succeeded,
                // so a failed change keeps the old answer.
                state->regions.remove(user);
                return HttpResponse::envelope(QJsonValue::Null);
            }));
}

void registerControl(HttpRouter& control, const std::shared_ptr<ConfigState>& state) {
    const QString p = SandboxServer::kControlPrefix + QStringLiteral("config/");
    // Lists the whole catalogue, not only changed switches. The user is not looked up, so an id
    // without stored rows simply shows the defaults.
    control.get(p + QStringLiteral("switches"), [state](HttpRequest& request) {
        const QString user = request.params.value(QStringLiteral("user")).toString();
        QJsonObject states;
        for (const ConfigCatalog::Switch& s : ConfigCatalog::switches())
            states.insert(s.type, statusText(state->switchOn(user, s.type)));
        return HttpResponse::envelope(states);
    });
    control.post(p + QStringLiteral("region"), [state](HttpRequest& request) {
        // Arguments may come as a JSON object in the body or as request parameters. When the body
        // is an object the parameters are ignored, not merged.
        const QJsonValue json = request.json();
        const QJsonObject args = json.isObject() ? json.toObject() : QJsonObject::fromVariantMap(request.params);
        const QString user = args.value(QStringLiteral("user")).toString();
        const QString code = args.value(QStringLiteral("code")).toString();
        if (user.isEmpty() || code.isEmpty())
            return HttpResponse::failure(400, QStringLiteral("user and code are required"));
        // A code outside the country table is accepted too. Its name and calling code then stay
        // empty unless given, and it lives only in memory.
        const ConfigCatalog::Country known = ConfigCatalog::country(code);
        UserRegion region{code, known.desc, known.phoneCode};
        // Presence decides, not content: a "desc" given as an empty string blanks the name, while
        // leaving it out keeps the table's name.
        if (args.contains(QStringLiteral("desc")))
            region.desc = args.value(QStringLiteral("desc")).toString();
        if (args.contains(QStringLiteral("phoneCode")))
            region.phoneCode = args.value(QStringLiteral("phoneCode")).toString();
        // Only a code from the table is stored with the user. The entry in `regions` below is made
        // in either case and is what regionOf() answers from then on.
        if (state->users && !known.code.isEmpty())
            (void)state->users->setRegion(user, known.code);
        state->regions.insert(user, region);
        return HttpResponse::envelope(regionJson(region));
    });
}

} // namespace

void registerConfigApi(SandboxServer& server) {
    // Shared ownership: the handlers and the switch reader each hold a copy of the pointer, so the
    // state outlives this function.
    auto state = std::make_shared<ConfigState>(server.database());
    state->users = &server.tradingAccounts().users();
    // Gives the server the same lookup the endpoints use, so code that asks the server about a
    // switch sees stored changes and defaults alike.
    server.setUserSwitchReader([state](const QString& userId, const QString& type) { return state->switchOn(userId, type); });
    registerSwitches(server.api(), state);
    SandboxServer* srv = &server;
    registerFront(server.api(), state, [srv] { return srv->port(); });
    registerRegionChange(server.api(), state, &server.tradingAccounts());
    registerControl(server.control(), state);
}

} // namespace sandbox
