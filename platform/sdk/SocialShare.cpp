#include "platform/sdk/SocialShare.h"

#include "platform/core/ExternalApps.h"
#include "platform/ui/overlay/Pasteboard.h"

#include <QUrlQuery>

SocialShare& SocialShare::shared() {
    static SocialShare share;
    return share;
}

QUrl SocialShare::handOverLink(Platform platform, const Content& content) {
    QUrlQuery query;
    QUrl link;
    switch (platform) {
    case Platform::Facebook:
        link = QUrl(QStringLiteral("fb://share"));
        if (!content.url.isEmpty())
            query.addQueryItem(QStringLiteral("link"), content.url.toString(QUrl::FullyEncoded));
        break;
    case Platform::Telegram:
        link = QUrl(content.url.isEmpty() ? QStringLiteral("tg://msg") : QStringLiteral("tg://msg_url"));
        if (!content.url.isEmpty())
            query.addQueryItem(QStringLiteral("url"), content.url.toString(QUrl::FullyEncoded));
        break;
    case Platform::WhatsApp:
        link = QUrl(QStringLiteral("whatsapp://send"));
        break;
    case Platform::Instagram:
        link = QUrl(QStringLiteral("instagram://library"));
        break;
    }
    if (!content.text.isEmpty() && platform != Platform::Instagram)
        query.addQueryItem(QStringLiteral("text"), QString::fromLatin1(QUrl::toPercentEncoding(content.text)));
    link.setQuery(query);
    return link;
}

void SocialShare::share(Platform platform, const Content& content, StateCallback state) {
    if (!content.image.isNull())
        platform::Pasteboard::general().setImage(content.image);
    const bool handed = platform::ExternalApps::shared().openURL(handOverLink(platform, content));
    if (state)
        state(handed, handed ? QString() : QStringLiteral("the app is not installed"));
}
