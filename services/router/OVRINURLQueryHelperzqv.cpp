#include "services/router/OVRINURLQueryHelperzqv.h"

QVariantMap OVRINURLQueryHelperzqv::queryDicFromURL(const QUrl& url) {
    QVariantMap out;
    if (!url.isValid() || !url.hasQuery())
        return out;
    const QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
    for (const QByteArray& item : query.split('&')) {
        const qsizetype eq = item.indexOf('=');
        if (eq <= 0)
            continue;   // a bare name, or no name
        const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(item.left(eq)));
        const QString value = QString::fromUtf8(QByteArray::fromPercentEncoding(item.mid(eq + 1)));
        out.insert(name, value);
    }
    return out;
}
