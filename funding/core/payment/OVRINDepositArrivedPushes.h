#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The deposit-arrived links that came with the app's own pushes. The arrival alert shows
// the amounts of its link's query, so it opens only for a link that a push of the user's
// push channel brought (a credited deposit, with the server's amounts), once; the same
// link from a page, a menu or a deep link opens nothing. Main thread only.
class OVRINDepositArrivedPushes {
public:
    // The links kept waiting for their tap; older ones go first.
    static constexpr int kKept = 20;

    static OVRINDepositArrivedPushes& shared();
    // Whether the link is a deposit-arrived link ("ovrin://qvx/deposit/arrived", or the
    // same under the "tradix" scheme).
    static bool isArrivalLink(const QUrl& url);

    // Keeps the link of a push the push channel delivered; other links are ignored.
    void admit(const QString& link);
    // Takes the kept link equal to the url (the same path and the same query items, in
    // any order); false when none is kept.
    bool take(const QUrl& url);
    void clear() { m_links.clear(); }
    int count() const { return int(m_links.size()); }

private:
    OVRINDepositArrivedPushes() = default;
    static QString normalised(const QUrl& url);

    QList<QString> m_links;
};
