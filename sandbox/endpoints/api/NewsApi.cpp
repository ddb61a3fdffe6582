/*
 * Serves the news, analysis, like and hot symbol routes, and draws the article pages and pictures
 * the app loads. A handler checks its parameters first, then asks a desk object for the data and
 * wraps it in an envelope; the page and picture routes answer plain HTML and PNG instead. The
 * handlers share one NewsDesk, one TradeIntelligence and one picture cache through shared
 * pointers, so the control routes publish into the same desk that the app's routes read. Relative
 * addresses in an article become absolute just before it is sent, using the host the request came
 * in on.
 */
#include "sandbox/endpoints/api/NewsApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/transport/http/RequestFields.h"
#include "sandbox/desks/discover/NewsDesk.h"
#include "sandbox/desks/discover/TradeIntelligence.h"
#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/market/MarketViews.h"
#include "sandbox/desks/market/SymbolSwitchStore.h"
#include "sandbox/desks/content/PngBytes.h"

#include <QBuffer>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <memory>

namespace sandbox {
namespace {

// The text in newsBadPage spells this limit out, so the two have to change together.
constexpr int kNewsLargestPage = 100;
// Applies to /market/tradeIntelligence only when the request has no pageNo; paged requests follow
// pageSize.
constexpr int kNewsHomeHotCount = 6;

// A missing parameter reads as an empty string, so handlers that use this cannot tell it from one
// sent empty.
QString newsParam(const HttpRequest& request, const char* name) { return request.params.value(QLatin1String(name)).toString(); }

// pageNo and pageSize, both 1 or more; none when they are not.
std::optional<std::pair<int, int>> newsPage(const HttpRequest& request) {
    // toInt fails on empty text, so both parameters are required here and there are no defaults.
    bool pageOk = false, sizeOk = false;
    const int pageNo = newsParam(request, "pageNo").toInt(&pageOk);
    const int pageSize = newsParam(request, "pageSize").toInt(&sizeOk);
    // The cap on pageNo keeps the row offset small: the largest, (100000 - 1) * 100 = 9999900,
    // fits an int with room to spare.
    if (!pageOk || !sizeOk || pageNo < 1 || pageSize < 1 || pageSize > kNewsLargestPage || pageNo > 100000)
        return std::nullopt;
    return std::make_pair(pageNo, pageSize);
}

// Shared by the paged handlers, so a bad page gets the same answer on each of those routes.
HttpResponse newsBadPage() {
    return HttpResponse::failure(400, QStringLiteral("pageNo and pageSize must be 1 or more (pageSize at most 100)"));
}

// The match is exact and case-sensitive: "true" and "1" switch the flag on, while "TRUE", "yes" or
// a missing value leave it off.
bool newsFlag(const QVariant& value) {
    const QString text = value.toString();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

QString newsBase(const HttpRequest& request, quint16 port) {
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$"));
    const QString host = QString::fromLatin1(request.header("Host"));
    if (!host.isEmpty() && plainHost.match(host).hasMatch())
        return QStringLiteral("http://") + host;
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// The relative addresses of an article made absolute.
QJsonObject newsWithBase(QJsonObject article, const QString& base) {
    // Only values that begin with a slash change. A missing key reads as an empty string, fails
    // that test and is not added, and an address that is already absolute stays as it is. The
    // article is taken by value, so the caller's object is untouched.
    for (const QString& key : {QStringLiteral("jumpURL"), QStringLiteral("thumbnail"), QStringLiteral("bannerImg")}) {
        const QString value = article.value(key).toString();
        if (value.startsWith(u'/'))
            article.insert(key, base + value);
    }
    return article;
}

// A picture for an article: a sky of its own colour with a price line across it.
QByteArray newsPicture(const QString& name) {
    // The suffix of the name alone picks the format, so an article's two pictures differ in size
    // and, because the name is also hashed, in colours and line.
    const bool wide = name.endsWith(QLatin1String("-wide"));
    const QSize size = wide ? QSize(700, 292) : QSize(212, 144);
    // qHash without a seed gives the same number for the same name, so drawing a picture again
    // gives the same image. The colours and the price line below both come from this number.
    const uint hash = qHash(name);
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv(int(hash % 360), 120, 120));
    // Dividing by 7 first gives the lower edge a hue of its own: a hash of 725 gives hue 725 % 360
    // = 5 at the top and 103 % 360 = 103 at the bottom.
    sky.setColorAt(1, QColor::fromHsv(int((hash / 7) % 360), 150, 60));
    painter.fillRect(image.rect(), sky);
    QPainterPath line;
    const int points = 24;
    uint walk = hash;
    double y = size.height() * 0.6;
    for (int i = 0; i <= points; ++i) {
        // A linear congruential step. The arithmetic is unsigned, so overflow wraps by definition
        // and the sequence stays repeatable.
        walk = walk * 1103515245u + 12345u;
        // walk % 41 minus 20 is a step from -20 to 20, scaled by the height: at 144 pixels the
        // line moves at most 18 pixels per point. The clamp keeps it between 15% and 85% of the
        // height, here 21.6 to 122.4, so it does not run off the picture.
        y = std::clamp(y + (double(walk % 41) - 20.0) * size.height() / 160.0, size.height() * 0.15, size.height() * 0.85);
        // The loop runs to i == points inclusive, giving 25 points, so the line starts at x = 0
        // and ends at the full width.
        const QPointF point(double(i) * size.width() / points, y);
        if (i == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    painter.setPen(QPen(QColor(255, 255, 255, 220), wide ? 4 : 2.5));
    painter.drawPath(line);
    // Painting has to be finished before the image is read for encoding.
    painter.end();
    return pngBytes(image);
}

// The article as a page of the web domain: its picture over the headline and the text, and
// a like button with every user's likes. In the app the page asks for the session's token
// and then for the signed-in user's like; a tap likes (or takes the like back) through the
// API with that token, and the page shows the count and the state the server answers
// afterwards. A guest's tap opens the sign-in page; the app tells the page when the user
// signs in.
QByteArray newsArticlePage(const QJsonObject& article) {
    // The time is held as milliseconds since 1970 in a JSON number. It is formatted in UTC to
    // match the literal suffix, whatever the machine's time zone.
    const QString time = QDateTime::fromMSecsSinceEpoch(qint64(article.value(QStringLiteral("time")).toDouble()), Qt::UTC)
                             .toString(QStringLiteral("dd MMM yyyy HH:mm 'UTC'"));
    // An article without a picture gets no img element at all, rather than one with an empty
    // source. The address is escaped because it goes inside a quoted attribute.
    const QString picture = article.value(QStringLiteral("picture")).toString();
    const QString cover = picture.isEmpty() ? QString()
                                            : QStringLiteral("<img id=\"cover\" class=\"cover\" alt=\"\" src=\"%1\">")
                                                  .arg(picture.toHtmlEscaped());
    // The id and the like count go into the script unquoted and unescaped. Reading them as
    // integers guarantees that only digits, perhaps with a minus sign, get there.
    const qint64 id = article.value(QStringLiteral("id")).toInteger();
    const qint64 support = article.value(QStringLiteral("support")).toInteger();
    // All seven values go into one arg call, which fills the markers in a single pass, so a "%2"
    // in a headline is not taken for a marker. A percent sign followed by a digit anywhere in this
    // template would be, so new CSS or script must avoid that. In the script, busy blocks a second
    // tap until the like and the refresh after it are done, and a failed refresh keeps the last
    // state shown.
    const QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
        "<title>%1</title><script src=\"/static/h5.js\"></script>"
        "<style>body{font-family:sans-serif;margin:20px;color:#1b1d22}h1{font-size:20px}"
        ".meta{color:#9a9ca3;font-size:13px}p{font-size:15px;line-height:1.5}"
        ".cover{display:block;width:100%;height:auto;border-radius:8px;margin:0 0 14px}"
        ".like{display:inline-flex;align-items:center;gap:6px;border:1px solid #e4e6eb;border-radius:18px;"
        "padding:6px 14px;background:#fff;color:#9a9ca3;font:inherit;font-size:14px}"
        ".like svg{width:16px;height:16px;fill:none;stroke:currentColor;stroke-width:1.6;stroke-linejoin:round}"
        ".like.liked{color:#006eff;border-color:#006eff}.like.liked svg{fill:currentColor}</style></head><body>"
        "%5<h1>%1</h1><div class=\"meta\">%2 &middot; %3</div><p>%4</p>"
        "<button id=\"like\" class=\"like\" type=\"button\" aria-pressed=\"false\">"
        "<svg viewBox=\"0 0 24 24\"><path d=\"M3 10h3.5v10.5H3z M8.5 20.5h8.7c.9 0 1.6-.6 1.8-1.4l1.8-6.9"
        "c.3-1.2-.6-2.4-1.9-2.4H14l.8-3.9c.2-1-.5-2-1.6-2h-.3L8.5 9.6z\"/></svg>"
        "<span id=\"likeCount\">%7</span></button>"
        "<script>(function () {"
        " var id = %6, token = null, busy = false, state = {support: %7, liked: false};"
        " var button = document.getElementById('like');"
        " function show() {"
        "  H5.text('likeCount', String(state.support));"
        "  button.classList.toggle('liked', state.liked);"
        "  button.setAttribute('aria-pressed', state.liked ? 'true' : 'false');"
        " }"
        " function headers() { return token ? {Authorization: 'Bearer ' + token} : {}; }"
        " function refresh() {"
        "  return fetch('/news/detail?id=' + id, {headers: headers(), cache: 'no-store'})"
        "   .then(function (r) { return r.json(); })"
        "   .then(function (answer) {"
        "    if (answer && answer.code === 200 && answer.data) {"
        "     state.support = answer.data.support; state.liked = !!answer.data.supportFlag; show();"
        "    }"
        "   }).catch(function () {});"
        " }"
        " function refused(answer) {"
        "  H5.post('toast', {message: (answer && answer.msg) || 'The like did not go through. Try again.'});"
        " }"
        " window.onLoginChanged = function (value) { token = value || null; refresh(); };"
        " button.addEventListener('click', function () {"
        "  if (busy) return;"
        "  if (!token) { H5.post('openPage', {url: 'tradix://qvx/app/login'}); return; }"
        "  busy = true; button.disabled = true;"
        "  var query = 'supportId=' + id + '&type=NEWS&supportFlag=' + (state.liked ? 'false' : 'true');"
        "  fetch('/social/support?' + query, {headers: headers(), cache: 'no-store'})"
        "   .then(function (r) { return r.json(); })"
        "   .then(function (answer) { if (!answer || answer.code !== 200) refused(answer); }, refused)"
        "   .then(refresh)"
        "   .then(function () { busy = false; button.disabled = false; });"
        " });"
        " show();"
        " H5.ask('getToken').then(function (value) { token = value || null; refresh(); });"
        "})();</script></body></html>")
                             .arg(article.value(QStringLiteral("title")).toString().toHtmlEscaped(),
                                  article.value(QStringLiteral("source")).toString().toHtmlEscaped(), time,
                                  article.value(QStringLiteral("body")).toString().toHtmlEscaped(), cover,
                                  QString::number(id), QString::number(support));
    return html.toUtf8();
}

} // namespace

// Handlers that need the port keep a bare pointer to the server, so the server has to outlive its
// routes.
void registerNewsApi(SandboxServer& server) {
    // The desk and the list hold references: each keeps what it refers to alive with it.
    const auto switches = std::make_shared<SymbolSwitchStore>(server.database());
    // The deleter holds a copy of the switches pointer. The desk is therefore deleted first, and
    // the store it refers to is released only afterwards.
    const std::shared_ptr<NewsDesk> desk(new NewsDesk(server.database(), *switches),
                                         [switches](NewsDesk* held) { delete held; });
    const auto views = std::make_shared<MarketViews>(server.market());
    const std::shared_ptr<TradeIntelligence> intelligence(new TradeIntelligence(*views),
                                                          [views](TradeIntelligence* held) { delete held; });
    // Finished PNGs by picture name, shared by all requests to the picture route, so a name is
    // drawn once and then served from memory.
    auto pictures = std::make_shared<QHash<QString, QByteArray>>();
    SandboxServer* srv = &server;
    HttpRouter& api = server.api();

    api.get(QStringLiteral("/news/category"), [](HttpRequest&) { return HttpResponse::envelope(NewsDesk::categories()); });
    api.get(QStringLiteral("/news/list"), [desk, srv](HttpRequest& request) {
        const auto page = newsPage(request);
        if (!page)
            return newsBadPage();
        const QString category = newsParam(request, "category");
        // An empty category means all news. An unknown one is refused, so a misspelt code does not
        // look like a category without articles.
        if (!category.isEmpty() && !NewsDesk::isCategory(category))
            return HttpResponse::failure(400, QStringLiteral("Unknown news category"));
        // Filled in by the desk's news call. The loop below evaluates that call once, before its
        // first pass, so the value is ready when the envelope is built.
        bool haveNext = false;
        const QString base = newsBase(request, srv->port());
        QJsonArray list;
        for (const QJsonValue& article :
             desk->news(ApiEnvelope::userId(request), category, page->first, page->second, &haveNext))
            list.append(newsWithBase(article.toObject(), base));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), haveNext}});
    });
    api.get(QStringLiteral("/news/analysis/list"), [desk](HttpRequest& request) {
        const auto page = newsPage(request);
        if (!page)
            return newsBadPage();
        bool haveNext = false;
        // One desk method serves both analysis lists: this route filters by category and passes an
        // empty symbol, and the by-symbol route does the reverse.
        const QJsonArray list = desk->analyses(ApiEnvelope::userId(request), newsParam(request, "categoryCode"), QString(),
                                               page->first, page->second, &haveNext);
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), haveNext}});
    });
    api.get(QStringLiteral("/news/analysis/listBySymbolCode"), [desk](HttpRequest& request) {
        const auto page = newsPage(request);
        if (!page)
            return newsBadPage();
        const QString symbol = newsParam(request, "symbolCode");
        // Checked before the desk is asked, so an unknown symbol gets an error and not an empty
        // list.
        if (!marketSymbol(symbol))
            return HttpResponse::failure(400, QStringLiteral("Unknown symbol"));
        bool haveNext = false;
        const QJsonArray list =
            desk->analyses(ApiEnvelope::userId(request), QString(), symbol, page->first, page->second, &haveNext);
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), haveNext}});
    });
    // This GET changes data. It needs a signed-in user because the like is stored under that
    // user's id.
    api.get(QStringLiteral("/social/support"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const QString type = newsParam(request, "type");
                const std::optional<qint64> supportId = idNumber(newsParam(request, "supportId"));
                // The 0 stands in for an unreadable supportId only until the next check, which
                // refuses the request.
                const qint64 id = supportId.value_or(0);
                if (!supportId || (type != QLatin1String("NEWS") && type != QLatin1String("ANALYSIS")))
                    return HttpResponse::failure(400, QStringLiteral("supportId and type (NEWS or ANALYSIS) are required"));
                // The type was checked above, so whatever is not NEWS here must be ANALYSIS.
                const NewsDesk::Kind kind = type == QLatin1String("NEWS") ? NewsDesk::Kind::News : NewsDesk::Kind::Analysis;
                if (!desk->like(ApiEnvelope::userId(request), kind, id,
                                newsFlag(request.params.value(QStringLiteral("supportFlag")))))
                    return HttpResponse::failure(400, QStringLiteral("There is no such item"));
                // The new count is not sent back; the article page asks /news/detail for it after
                // each tap.
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    api.get(QStringLiteral("/market/tradeIntelligence"), [intelligence](HttpRequest& request) {
        const bool sentiment = newsFlag(request.params.value(QStringLiteral("openTradeSentiment")));
        const QString group = request.context.value(QStringLiteral("quoteGroup")).toString();
        // The mere presence of pageNo selects the paged form, so an empty pageNo is answered as a
        // bad page and not with the short list. The two forms also differ in shape: a bare array
        // here, an object with list and haveNext below.
        if (!request.params.contains(QStringLiteral("pageNo"))) {
            const QJsonArray all = intelligence->hotSymbols(QString(), group, sentiment);
            QJsonArray top;
            for (qsizetype i = 0; i < all.size() && i < kNewsHomeHotCount; ++i)
                top.append(all.at(i));
            return HttpResponse::envelope(top);
        }
        const auto page = newsPage(request);
        if (!page)
            return newsBadPage();
        const QString category = newsParam(request, "categoryCode");
        // An empty category counts as known and stands for all of them.
        bool known = category.isEmpty();
        for (const MarketCategory& c : marketCategories())
            known = known || c.code == category;
        if (!known)
            return HttpResponse::failure(400, QStringLiteral("Unknown category"));
        const QJsonArray all = intelligence->hotSymbols(category, group, sentiment);
        // Page 3 of size 20 starts at index 40 and stops before 60, with haveNext true only if
        // there are more than 60 symbols. A page past the end gives an empty list.
        const qsizetype first = qsizetype(page->first - 1) * page->second;
        QJsonArray list;
        for (qsizetype i = first; i < all.size() && i < first + page->second; ++i)
            list.append(all.at(i));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), list},
                                                  {QStringLiteral("haveNext"), first + page->second < all.size()}});
    });
    api.get(QStringLiteral("/news/detail"), [desk, srv](HttpRequest& request) {
        const std::optional<qint64> id = idNumber(newsParam(request, "id"));
        // An unreadable id skips the lookup and gets the same answer as an article that does not
        // exist. Guests may call this route too, since it is not wrapped in signedIn.
        const std::optional<QJsonObject> article = id ? desk->article(ApiEnvelope::userId(request), *id) : std::nullopt;
        if (!article)
            return HttpResponse::failure(400, QStringLiteral("There is no such article"));
        return HttpResponse::envelope(newsWithBase(*article, newsBase(request, srv->port())));
    });
    api.get(QStringLiteral("/news/article/*"), [desk](HttpRequest& request) {
        const std::optional<qint64> id = idNumber(request.path.mid(QStringLiteral("/news/article/").size()));
        // The page is built without a user; its script asks for the like state later with the
        // token from the app. A browser loads this address directly, so a miss is a real 404 and
        // not an envelope.
        const std::optional<QJsonObject> article = id ? desk->read(*id) : std::nullopt;
        if (!article)
            return HttpResponse::error(404);
        return HttpResponse::text(200, newsArticlePage(*article), "text/html; charset=utf-8");
    });
    api.get(QStringLiteral("/news/pictures/*"), [pictures](HttpRequest& request) {
        // The pattern also limits what can become a cache key: "article-" with one to nine digits
        // and an optional "-wide".
        static const QRegularExpression shape(QStringLiteral("^/news/pictures/(article-[0-9]{1,9}(-wide)?)\\.png$"));
        const QRegularExpressionMatch match = shape.match(request.path);
        if (!match.hasMatch())
            return HttpResponse::error(404);
        // operator[] adds an empty entry for a new name, and that emptiness is the sign that the
        // picture still has to be drawn. The reference stays valid because nothing else touches
        // the hash before the answer is built.
        QByteArray& png = (*pictures)[match.captured(1)];
        if (png.isEmpty())
            png = newsPicture(match.captured(1));
        return HttpResponse::text(200, png, "image/png");
    });

    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("news/");
    control.post(prefix + QStringLiteral("article"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString category = args.text(QStringLiteral("category"));
        const QString title = args.text(QStringLiteral("title"));
        const QString source = args.text(QStringLiteral("source"));
        const QString body = args.text(QStringLiteral("body"));
        const bool picture = args.flag(QStringLiteral("picture"), false);
        // All arguments are read first and checked once, before anything is published.
        if (!args.ok())
            return HttpResponse::failure(400, args.error());
        const std::optional<qint64> id = desk->publishNews(category, title, source, body, picture);
        if (!id)
            return HttpResponse::failure(400, QStringLiteral("A known category and a title are required"));
        // Read back with an empty user id, so the answer belongs to no particular user, and its
        // relative addresses are left as they are.
        return HttpResponse::envelope(desk->article(QString(), *id).value_or(QJsonObject()));
    });
    control.post(prefix + QStringLiteral("analysis"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString symbol = args.text(QStringLiteral("symbolCode"));
        // A call that leaves the direction out publishes an UP analysis.
        const QString direction = args.text(QStringLiteral("direction"), QStringLiteral("UP"));
        const QString content = args.text(QStringLiteral("content"));
        if (!args.ok())
            return HttpResponse::failure(400, args.error());
        const std::optional<qint64> id = desk->publishAnalysis(symbol, direction, content);
        if (!id)
            return HttpResponse::failure(400, QStringLiteral("A known symbol, UP or DOWN and a text are required"));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("id"), *id}});
    });
}

} // namespace sandbox
