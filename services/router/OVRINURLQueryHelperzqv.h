#pragma once

#include <QUrl>
#include <QVariantMap>

// The query of a router link as a name-to-text map, for route handlers.
class OVRINURLQueryHelperzqv {
public:
    // Names and values percent-decoded ("+" stays "+"); an item without "=" is dropped,
    // a repeated name keeps its last value. Empty for an invalid URL or no query.
    static QVariantMap queryDicFromURL(const QUrl& url);
};
