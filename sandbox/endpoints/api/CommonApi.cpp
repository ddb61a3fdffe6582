#include "sandbox/endpoints/api/CommonApi.h"

#include "platform/core/DeploymentConfig.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/ServerTexts.h"
#include "sandbox/desks/content/DeviceStore.h"
#include "sandbox/desks/content/FixtureStore.h"
#include "sandbox/desks/content/AssetPicture.h"
#include "sandbox/desks/content/LaunchPicture.h"
#include "sandbox/desks/content/PngBytes.h"
#include "sandbox/desks/content/StaticFiles.h"
#include "sandbox/desks/content/UploadStore.h"
#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/trade/ProfitPlaza.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QUuid>
#include <memory>

namespace sandbox {
namespace {

// Limit for one file, 10485760 bytes. The upload check uses a strict comparison, so a file of
// exactly this size is accepted.
constexpr qsizetype kMaxUploadBytes = 10 * 1024 * 1024;
constexpr const char* kLaunchBannerName = "launch-welcome";

// The accepted values of "uploadType". The comparison is exact and case-sensitive, so "avatar" is
// refused while "AVATAR" passes.
const QStringList& uploadTypes() {
    static const QStringList types{
        QStringLiteral("PROFILE_PHOTO"),   QStringLiteral("AVATAR"),           QStringLiteral("MOMENTS"),
        QStringLiteral("USER_IDENTITY"),   QStringLiteral("FEED_BACK"),        QStringLiteral("AGENT_FEED_BACK"),
        QStringLiteral("AGENT_EVALUATION"), QStringLiteral("IM_PROFILE_PHOTO"), QStringLiteral("CHAT_MESSAGE_IMAGE"),
        QStringLiteral("CHAT_MESSAGE_AUDIO"),
    };
    return types;
}

// Types whose files are pictures someone looks at (identity photos, feedback): only PNG
// and JPEG are kept.
bool picturesOnly(const QString& type) {
    // A type listed here must also be in uploadTypes(), because the upload handler tests that list
    // first and refuses anything else before it looks at the bytes.
    static const QStringList types{QStringLiteral("USER_IDENTITY"), QStringLiteral("FEED_BACK"),
                                   QStringLiteral("AGENT_FEED_BACK"), QStringLiteral("AGENT_EVALUATION")};
    return types.contains(type);
}

// Held by a shared pointer that the route lambdas capture, so it lives as long as they do. The
// counter, upload log, version and picture cache are plain members and start afresh with each
// registration; devices works on the server's database.
struct CommonState {
    explicit CommonState(SandboxDatabase& db) : devices(db) {}
    int starts = 0;
    DeviceStore devices;
    // A log of accepted uploads for the control side to read. The quota and the right to see a
    // file are decided by the server's upload store, not by this list.
    QJsonArray uploads;
    QJsonObject version;
    // Finished PNG bytes by full request path, such as "/assets/menu/news.png".
    QHash<QString, QByteArray> pictures;
};

QJsonObject banner(const QString& base, const QString& picture, const QString& link) {
    return {{QStringLiteral("img"), base + QStringLiteral("/assets/banner/") + picture + QStringLiteral(".png")},
            {QStringLiteral("link"), link}};
}

// An unknown or missing type gives an empty array rather than an error, so the app simply has
// nothing to show.
QJsonArray banners(const QString& type, const QString& base) {
    if (type == QLatin1String("START"))
        return {banner(base, QLatin1String(kLaunchBannerName), base + QStringLiteral("/activity/welcome/"))};
    if (type == QLatin1String("INDEX"))
        return {banner(base, QStringLiteral("first-deposit"), QStringLiteral("ovrin://qvx/app/deposit")),
                banner(base, QStringLiteral("invite-friends"), QStringLiteral("ovrin://qvx/app/invite")),
                banner(base, QStringLiteral("gold-week"), base + QStringLiteral("/activity/gold-week/"))};
    if (type == QLatin1String("MINE"))
        return {banner(base, QStringLiteral("copy-trading"), QStringLiteral("ovrin://qvx/app/copy")),
                banner(base, QStringLiteral("cashback"), QStringLiteral("ovrin://qvx/app/bonus"))};
    return {};
}

// The menus' names are written in the app's language.
QJsonArray menus(const QString& type, const QString& base, const QString& language) {
    // Plain Latin-1 literals: "menu" is the code the app receives, "name" is the English text
    // handed to translation, and "path" is appended to the link scheme.
    struct Entry {
        const char* menu;
        const char* name;
        const char* path;
    };
    // Stays empty for an unknown type, so the loop below adds nothing and the answer is an empty
    // list.
    QList<Entry> entries;
    if (type == QLatin1String("INDEX"))
        entries = {{"DEPOSIT", "Deposit", "/app/deposit"},       {"WITHDRAW", "Withdraw", "/app/withdraw"},
                   {"INVITE", "Invite friends", "/app/invite"},  {"COPY", "Copy trading", "/app/copy"},
                   {"CALENDAR", "Calendar", "/app/calendar"},    {"NEWS", "News", "/app/news"},
                   {"BONUS", "Bonus centre", "/app/bonus"},      {"SERVICE", "Customer service", "/app/service"}};
    else if (type == QLatin1String("MINE"))
        entries = {{"ACCOUNT", "Trading accounts", "/app/account"}, {"FUND_RECORD", "Funding records", "/app/fund/record"},
                   {"COUPON", "My coupons", "/app/coupon"},          {"INVITE", "Invite friends", "/app/invite"},
                   {"GROUP", "Community groups", "/app/groups"}};
    else if (type == QLatin1String("MINE_SERVICE"))
        entries = {{"SERVICE", "Customer service", "/app/service"},
                   {"FEEDBACK", "Feedback", "/app/feedback"},
                   {"HELP", "Help centre", "/app/help"}};
    QJsonArray out;
    for (const Entry& e : entries) {
        const QString code = QString::fromLatin1(e.menu);
        out.append(QJsonObject{{QStringLiteral("menu"), code},
                               {QStringLiteral("menuName"), ServerTexts::translate(QString::fromLatin1(e.name), language)},
                               {QStringLiteral("icon"), base + QStringLiteral("/assets/menu/") + code.toLower()
                                                            + QStringLiteral(".png")},
                               {QStringLiteral("link"), QStringLiteral("ovrin://qvx") + QString::fromLatin1(e.path)}});
    }
    return out;
}

// The asset drawn for its name, made once and kept as a file in the back end's folder:
// later runs serve the same file.
QByteArray storedAssetPicture(const QString& dataDir, const QString& kind, const QString& name) {
    const QString path = dataDir + QStringLiteral("/assets/") + kind + QStringLiteral("/") + name + QStringLiteral(".png");
    // A readable file wins over drawing, so a change to the drawing code shows up only after the
    // kept file is deleted.
    if (QFile stored(path); stored.open(QIODevice::ReadOnly))
        return stored.readAll();
    const QByteArray png = assetPicture(kind, name);
    // Without a data folder the path would start at the root of the disk, so nothing is written.
    // Keeping the file is optional: if the folder or file can't be made, the drawn picture is
    // still returned.
    if (!dataDir.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(png);
    }
    return png;
}

// The stored name's extension, from the bytes themselves, else from what the app said.
QString extensionFor(const MultipartPart& part) {
    // The leading bytes are tested before the name, so PNG data sent as "photo.txt" is stored with
    // the extension "png".
    if (part.data.startsWith("\x89PNG"))
        return QStringLiteral("png");
    if (part.data.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpg");
    if (part.data.startsWith("#!AMR"))
        return QStringLiteral("amr");
    const QString suffix = QFileInfo(part.fileName).suffix().toLower();
    // The app's suffix is used only when it is one to five lower-case letters or digits, after
    // lowering: "Voice.M4A" gives "m4a", while "notes.backup" (six letters) or a name without a
    // suffix gives "bin".
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    return plain.match(suffix).hasMatch() ? suffix : QStringLiteral("bin");
}

// Tells a missing parameter from a bad one: missing gives the fallback with ok set to true, while
// a value that is present but unreadable sets ok to false, so the caller can refuse it.
int intParam(const HttpRequest& request, const QString& key, int fallback, bool* ok) {
    const QVariant value = request.params.value(key);
    if (!value.isValid()) {
        *ok = true;
        return fallback;
    }
    // Empty text, "2.5" or a number too large for an int such as "3000000000" all give 0 with ok
    // false.
    return value.toString().toInt(ok);
}

} // namespace

// The handlers keep a raw pointer to the server, so the server must outlive the routes registered
// here. Calling this again would create a second, separate state.
void registerCommonApi(SandboxServer& server) {
    auto state = std::make_shared<CommonState>(server.database());
    // The starting answer of "/front/common/update". The control "version" endpoint overwrites its
    // fields in place, and the change lasts as long as this state does.
    state->version = QJsonObject{
        {QStringLiteral("currentVersion"), QStringLiteral("1.0.0")},
        {QStringLiteral("minVersion"), QStringLiteral("1.0.0")},
        {QStringLiteral("info"), QStringLiteral("Faster quotes and a cleaner trade screen.")},
        {QStringLiteral("url"), QStringLiteral("https://apps.apple.com/app/id")
                                    + platform::DeploymentConfig::string(QStringLiteral("appstoreID"))},
    };
    SandboxServer* srv = &server;
    HttpRouter& api = server.api();

    // The base address is worked out for each request instead of once at registration, so the
    // picture and page addresses follow the request they answer.
    api.get(QStringLiteral("/front/common/banner"), [srv](HttpRequest& request) {
        const QString type = request.params.value(QStringLiteral("type")).toString();
        return HttpResponse::envelope(banners(type, requestBaseUrl(request, srv->port())));
    });
    // The language is the "locale" of the device data sent with the request; when absent, an empty
    // string is passed to the translation.
    api.get(QStringLiteral("/front/common/menu"), [srv](HttpRequest& request) {
        const QString type = request.params.value(QStringLiteral("type")).toString();
        return HttpResponse::envelope(menus(type, requestBaseUrl(request, srv->port()),
                                            ApiEnvelope::device(request).value(QStringLiteral("locale")).toString()));
    });
    api.get(QStringLiteral("/front/common/update"),
            [state](HttpRequest&) { return HttpResponse::envelope(state->version); });
    // Needs no sign-in and no parameters. It raises a counter that the control "common" endpoint
    // reports, which lets a test see that the app announced its start.
    api.put(QStringLiteral("/front/common/start"), [state](HttpRequest&) {
        ++state->starts;
        return HttpResponse::envelope(QJsonValue::Null);
    });
    api.put(QStringLiteral("/front/common/fcmToken"), [state](HttpRequest& request) {
        const QString token = request.params.value(QStringLiteral("token")).toString();
        if (token.isEmpty())
            return HttpResponse::failure(400, QStringLiteral("token is required"));
        // The token is kept under the device id, or under the user id when the request names no
        // device. This route isn't wrapped in signedIn, so both can be empty, and then there is no
        // key to store the token under.
        QString holder = ApiEnvelope::device(request).value(QStringLiteral("deviceId")).toString();
        if (holder.isEmpty())
            holder = ApiEnvelope::userId(request);
        if (holder.isEmpty())
            return HttpResponse::failure(400, QStringLiteral("unknown device"));
        if (!state->devices.setPushToken(holder, token))
            return HttpResponse::failure(500, QStringLiteral("The token could not be kept"));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    // The profit plaza: the ledger's profitable closes, newest first.
    auto plaza = std::make_shared<ProfitPlaza>(server.trading().store(), server.tradingAccounts().users());
    // The plaza object is created once at registration and shared with this handler, which needs
    // no signed-in user.
    api.get(QStringLiteral("/front/common/profitPost"), [srv, plaza](HttpRequest& request) {
        bool pageOk = false, sizeOk = false;
        const int pageNo = intParam(request, QStringLiteral("pageNo"), 1, &pageOk);
        const int pageSize = intParam(request, QStringLiteral("pageSize"), 20, &sizeOk);
        // Page numbers start at 1 and a page holds 1 to 100 posts. "pageNo=0", "pageSize=101" and
        // "pageNo=abc" are all refused, while leaving both out reads page 1 with 20 posts.
        if (!pageOk || !sizeOk || pageNo < 1 || pageSize < 1 || pageSize > 100)
            return HttpResponse::failure(400, QStringLiteral("pageNo and pageSize must be positive numbers"));
        bool haveNext = false;
        const QString base = requestBaseUrl(request, srv->port());
        QJsonArray page;
        // The call also fills haveNext, so that flag is meaningful only from here on; it is put
        // into the answer after the loop.
        for (const ProfitPlaza::Post& post : plaza->page(pageNo, pageSize, &haveNext)) {
            const TradeDeal& deal = post.deal;
            // A photo kept as a server path gets the base address in front, so
            // "/assets/avatar/a1.png" becomes a full address. Anything else, an empty value
            // included, is passed on unchanged.
            const QString photo = post.profilePhoto.startsWith(u'/') ? base + post.profilePhoto : post.profilePhoto;
            // Prices with the digits the symbol is quoted with.
            const MarketSymbol* symbol = marketSymbol(deal.symbol);
            // A symbol missing from the market list gives a null pointer; the price is then
            // written without a fixed number of digits instead of failing the whole page.
            const auto price = [symbol](const ExactDecimal& value) {
                return symbol ? value.toString(symbol->digits) : value.toString();
            };
            // Volume, prices, profit and close time all go out as text, which spares the decimals
            // a trip through JSON's floating-point numbers.
            page.append(QJsonObject{
                {QStringLiteral("nickname"), post.nickname},
                {QStringLiteral("profilePhoto"), photo},
                {QStringLiteral("symbol"), deal.symbol},
                {QStringLiteral("openDirection"), deal.buy ? QStringLiteral("BUY") : QStringLiteral("SELL")},
                {QStringLiteral("volume"), deal.volume.toString(2)},
                {QStringLiteral("openPrice"), price(deal.openPrice)},
                {QStringLiteral("closePrice"), price(deal.closePrice)},
                {QStringLiteral("closeTime"), QString::number(deal.closeTime)},
                {QStringLiteral("profit"), deal.profit.toString(2)},
            });
        }
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), page}, {QStringLiteral("haveNext"), haveNext}});
    });
    api.post(QStringLiteral("/front/survey/submit"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 QJsonObject survey = QJsonObject::fromVariantMap(request.params);
                 // Inserted after the parameters are copied, so a "userId" sent among the answers
                 // is replaced by that of the signed-in user.
                 survey.insert(QStringLiteral("userId"), ApiEnvelope::userId(request));
                 if (!state->devices.addSurvey(survey))
                     return HttpResponse::failure(500, QStringLiteral("The answers could not be kept"));
                 return HttpResponse::envelope(QJsonValue::Null);
             }));

    // The checks run from type, file and size to picture format and quota, and all of them come
    // before the disk is touched, so a refused upload leaves nothing behind.
    api.post(QStringLiteral("/common/upload"), ApiEnvelope::signedIn([srv, state](HttpRequest& request) {
                 const QString type = request.params.value(QStringLiteral("uploadType")).toString();
                 if (!uploadTypes().contains(type))
                     return HttpResponse::failure(400, QStringLiteral("Unknown upload type"));
                 const MultipartPart* file = nullptr;
                 // When several file parts are called "file", the last one wins. The pointer
                 // refers into request.parts, so that list must not change while the handler runs;
                 // as_const keeps the loop from detaching it.
                 for (const MultipartPart& part : std::as_const(request.parts))
                     if (part.isFile && part.name == QLatin1String("file"))
                         file = &part;
                 if (!file || file->data.isEmpty())
                     return HttpResponse::failure(400, QStringLiteral("No file was sent"));
                 if (file->data.size() > kMaxUploadBytes)
                     return HttpResponse::failure(400, QStringLiteral("The file is too large"));
                 // Judged by the leading bytes, not by file name or content type: a GIF named
                 // "id.png" is refused for USER_IDENTITY, while the same bytes pass this check for
                 // MOMENTS.
                 if (picturesOnly(type) && !file->data.startsWith("\x89PNG") && !file->data.startsWith("\xFF\xD8\xFF"))
                     return HttpResponse::failure(400, QStringLiteral("Please choose a PNG or JPEG picture"));
                 // A user keeps so much and no more, of every kind together.
                 if (srv->uploads().bytesOf(ApiEnvelope::userId(request)) + file->data.size() > UploadStore::kUserQuotaBytes)
                     return HttpResponse::failure(400, QStringLiteral("Your files here have reached %1 MB: no more can be kept")
                                                           .arg(UploadStore::kUserQuotaBytes / (1024 * 1024)));
                 const QString folder = srv->dataDir() + QStringLiteral("/uploads");
                 QDir().mkpath(folder);
                 // The stored name is a fresh UUID plus an extension. Nothing but a checked suffix
                 // of the app's file name can reach the path, and sending the same picture twice
                 // gives two files.
                 const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + u'.' + extensionFor(*file);
                 QFile out(folder + u'/' + name);
                 // A short write, as on a full disk, counts as a failure just like a file that
                 // can't be opened.
                 if (!out.open(QIODevice::WriteOnly) || out.write(file->data) != file->data.size())
                     return HttpResponse::failure(500, QStringLiteral("The file could not be stored"));
                 // Closing flushes the buffered bytes before the file is recorded and its address
                 // handed out.
                 out.close();
                 // The bytes are written first and recorded second. If the record fails, the file
                 // is removed again, so that none stays on disk without an owner.
                 if (!srv->uploads().add({name, ApiEnvelope::userId(request), type, qint64(file->data.size())})) {
                     out.remove();
                     return HttpResponse::failure(500, QStringLiteral("The file could not be stored"));
                 }
                 const QString address = requestBaseUrl(request, srv->port()) + QStringLiteral("/uploads/") + name;
                 state->uploads.append(QJsonObject{{QStringLiteral("address"), address},
                                                   {QStringLiteral("uploadType"), type},
                                                   {QStringLiteral("fileName"), file->fileName},
                                                   {QStringLiteral("contentType"), QString::fromLatin1(file->contentType)},
                                                   {QStringLiteral("size"), qint64(file->data.size())},
                                                   {QStringLiteral("userId"), ApiEnvelope::userId(request)}});
                 // The answer is an array even though one request stores one file.
                 return HttpResponse::envelope(QJsonArray{address});
             }));
    api.get(QStringLiteral("/uploads/*"), [srv](HttpRequest& request) {
        const QString root = srv->dataDir() + QStringLiteral("/uploads");
        // Cutting off "/uploads" without its slash leaves "/name.png" to resolve below the root.
        // An empty result means the path was not accepted and ends in the same 404 as a file the
        // requester may not see, so the answer doesn't reveal which it was.
        const QString file = safeFilePath(root, request.path.mid(QStringLiteral("/uploads").size()));
        // A file is served only to those it belongs to (see UploadStore::isPublicType; the
        // back office sees every file on the control side): the file the path comes to is
        // looked up, however the path is written. To anyone else it does not exist.
        if (file.isEmpty() || !srv->maySeeUpload(request, QFileInfo(file).fileName()))
            return HttpResponse::error(404);
        return StaticFiles::storedFile(file);
    });
    api.get(QStringLiteral("/assets/*"), [state, srv](HttpRequest& request) {
        // Captures the kind and the bare name: "/assets/banner/gold-week.png" gives "banner" and
        // "gold-week". As neither capture can hold a slash or a dot, both can be used as parts of
        // a file path.
        static const QRegularExpression shape(QStringLiteral("^/assets/(banner|menu|avatar)/([A-Za-z0-9_-]{1,64})\\.png$"));
        const QRegularExpressionMatch match = shape.match(request.path);
        if (!match.hasMatch())
            return HttpResponse::error(404);
        // The lookup inserts an empty entry for a new path, and the reference lets the code below
        // fill it in place. Empty bytes therefore mean "not made yet".
        QByteArray& png = state->pictures[request.path];
        if (png.isEmpty()) {
            // The launch advertisement covers the phone's screen: a full-screen picture of its own.
            const bool launch = match.captured(1) == QLatin1String("banner") && match.captured(2) == QLatin1String(kLaunchBannerName);
            // The launch picture is kept in the memory cache alone, while the others also go
            // through the file kept in the data folder.
            png = launch ? launchAdvertisementPng() : storedAssetPicture(srv->dataDir(), match.captured(1), match.captured(2));
        }
        return HttpResponse::text(200, png, "image/png");
    });

    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("api/");
    // Reads back what the app routes collected, so a test can check starts, push tokens, surveys
    // and uploads in one request.
    control.get(prefix + QStringLiteral("common"), [state](HttpRequest&) {
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("starts"), state->starts},
                                                  {QStringLiteral("pushTokens"), state->devices.pushTokens()},
                                                  {QStringLiteral("surveys"), state->devices.surveys()},
                                                  {QStringLiteral("uploads"), state->uploads}});
    });
    // Any stored file, identity photos included: what the identity reviewer looks at.
    control.get(SandboxServer::kControlPrefix + QStringLiteral("uploads/*"), [srv](HttpRequest& request) {
        const QString root = srv->dataDir() + QStringLiteral("/uploads");
        // Hides the outer prefix, which ends in "api/" and doesn't fit this route. It stops before
        // the slash, so the rest of the path keeps its leading slash, as in the app's own upload
        // route.
        const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("uploads");
        return StaticFiles::storedFile(safeFilePath(root, request.path.mid(prefix.size())));
    });
    control.post(prefix + QStringLiteral("version"), [state](HttpRequest& request) {
        const QJsonValue json = request.json();
        // Accepts a JSON object or ordinary parameters; a body that is not a JSON object falls
        // back to the latter.
        const QJsonObject args = json.isObject() ? json.toObject() : QJsonObject::fromVariantMap(request.params);
        // A partial update: sending just "minVersion" leaves the other three fields alone, and
        // keys outside this list are ignored. The next "/front/common/update" answers the new
        // values.
        for (const QString& key : {QStringLiteral("currentVersion"), QStringLiteral("minVersion"), QStringLiteral("info"),
                                   QStringLiteral("url")})
            if (args.contains(key))
                state->version.insert(key, args.value(key).toString());
        return HttpResponse::envelope(state->version);
    });
}

} // namespace sandbox
