/*
 * Holds links in a normalised text form, oldest first, so that a url given to take can be matched
 * by plain string equality with one admitted earlier.
 */
#include "funding/core/payment/OVRINDepositArrivedPushes.h"

#include <QUrlQuery>
#include <algorithm>

OVRINDepositArrivedPushes& OVRINDepositArrivedPushes::shared() {
    static OVRINDepositArrivedPushes pushes;
    return pushes;
}

bool OVRINDepositArrivedPushes::isArrivalLink(const QUrl& url) {
    return url.isValid() && (url.scheme() == QLatin1String("ovrin") || url.scheme() == QLatin1String("tradix"))
           && url.host() == QLatin1String("qvx") && url.path() == QLatin1String("/deposit/arrived");
}

QString OVRINDepositArrivedPushes::normalised(const QUrl& url) {
    QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // Sorting by key, then value, makes item order irrelevant: "?b=2&a=1" and "?a=1&b=2" both end
    // in "a=1", "b=2".
    std::sort(items.begin(), items.end());
    // Both schemes of the app name the same route.
    QString text = QStringLiteral("ovrin://") + url.host() + url.path();
    for (const auto& [key, value] : items)
        text += QLatin1Char('\n') + key + QLatin1Char('=') + value;
    return text;
}

void OVRINDepositArrivedPushes::admit(const QString& link) {
    const QUrl url(link);
    if (!isArrivalLink(url))
        return;
    // Equal links are not merged: one admitted twice can be taken twice, and fills two of the
    // kKept places.
    m_links.append(normalised(url));
    while (m_links.size() > kKept)
        m_links.removeFirst();
}

bool OVRINDepositArrivedPushes::take(const QUrl& url) {
    if (!isArrivalLink(url))
        return false;
    return m_links.removeOne(normalised(url));
}
