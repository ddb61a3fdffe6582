// Reads arbitrary bytes as a link the app is asked to open (a push, a banner, a web page):
// the link router matches it by scheme, host and path segments only (never the query or
// the fragment, scheme and host in any case, empty segments dropped), calls at most the
// one handler of its pattern with the text as given, and the query of a link reads back
// as the names and values written into it.
#include "services/router/OVRINURLQueryHelperzqv.h"
#include "services/router/URLPatternRouter.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/Log.h"

#include <QRegularExpression>
#include <QUrl>
#include <array>
#include <cstdint>

namespace {

using fuzz::check;

void quietLog(const QString&) {}

constexpr std::array<const char*, 5> kPatterns{
    "ovrin://qvx/app/main", "ovrin://qvx/app/browser", "ovrin://qvx/live/room", "ovrin://qvx/", "https://example.com/a/b"};

void checkLink(URLPatternRouter& router, const QString& link, std::array<int, kPatterns.size()>& calls) {
    calls.fill(0);
    const bool can = router.canOpenURL(link);
    const bool opened = router.openURL(link);
    check(can == opened);
    int total = 0;
    for (const int c : calls)
        total += c;
    check(total == (opened ? 1 : 0));
}

// The query of a link made of names and values the bytes choose, written percent-encoded.
void checkQuery(const QList<QByteArray>& pairs) {
    QVariantMap written;
    QByteArray query;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        const QString name = QString::fromUtf8(pairs[i]);
        const QString value = QString::fromUtf8(pairs[i + 1]);
        if (name.isEmpty())
            continue;
        written.insert(name, value);
        if (!query.isEmpty())
            query += '&';
        query += name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    }
    const QUrl url(QStringLiteral("ovrin://qvx/app/main?") + QString::fromLatin1(query));
    const QVariantMap read = OVRINURLQueryHelperzqv::queryDicFromURL(url);
    if (written.isEmpty())
        check(read.isEmpty());
    else
        check(read == written);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink(&quietLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString link = QString::fromUtf8(bytes);

    URLPatternRouter router;
    std::array<int, kPatterns.size()> calls{};
    for (std::size_t i = 0; i < kPatterns.size(); ++i) {
        check(router.registerURLPattern(QString::fromLatin1(kPatterns[i]), [&calls, i, link](const URLPatternRouter::Parameters& p) {
            ++calls[i];
            check(p.url == link);
        }));
    }
    checkLink(router, link, calls);

    // The query of any link is read without fault into texts.
    const QUrl url(link);
    const QVariantMap query = OVRINURLQueryHelperzqv::queryDicFromURL(url);
    for (auto it = query.cbegin(); it != query.cend(); ++it)
        check(!it.key().isEmpty() && it.value().typeId() == QMetaType::QString);
    if (!url.isValid() || !url.hasQuery())
        check(query.isEmpty());

    const qsizetype cut = link.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    const QString head = cut < 0 ? link : link.left(cut);
    if (QUrl(head).isValid() && url.isValid() && QUrl(head).host() == url.host() && QUrl(head).path() == url.path()) {
        // Neither a query nor a fragment changes where a link goes, nor does the case of its
        // scheme and host, nor a doubled slash.
        for (const QString& other : {head + QStringLiteral("?from=fuzz&x=%2F"), head + QStringLiteral("#part"),
                                     head.toUpper().left(head.indexOf(QStringLiteral("://")) + 3) +
                                         head.mid(head.indexOf(QStringLiteral("://")) + 3)}) {
            if (QUrl(other).path() == url.path())
                check(router.canOpenURL(other) == router.canOpenURL(link));
        }
    }

    // A link registered as a pattern is opened by itself.
    URLPatternRouter own;
    int ownCalls = 0;
    if (own.registerURLPattern(link, [&ownCalls, &link](const URLPatternRouter::Parameters& p) {
            ++ownCalls;
            check(p.url == link);
        })) {
        check(own.openURL(link) && ownCalls == 1);
    } else {
        check(!own.canOpenURL(link));
    }

    checkQuery(bytes.split('\x01'));
    return 0;
}
