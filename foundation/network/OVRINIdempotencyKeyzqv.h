#pragma once

#include "foundation/network/OVRINResponseResultzqv.h"

#include <QHash>
#include <QString>

// The key that lets the back end book a money or order request once. A screen keeps one
// for its confirmations: take() when the user confirms gives the key the request carries
// (the funnel sends it as the "Idempotency-Key" header), answered() when the answer comes.
// A key lasts for one intent until the server has told what became of it (its answer, its
// first answer read back after a lost one, or that nothing was booked: isSettled()); until
// then every send of that intent carries the same key, and the funnel sends it as it was
// first sent (KeyedRequests), so that the back end answers it with the first result instead
// of booking it twice. An intent is named by the caller (the claim of one coupon, the order
// of a sheet); intents of other names keep keys of their own meanwhile. While a request is
// under way the screen sends nothing more (isWaiting()).
class OVRINIdempotencyKeyzqv {
public:
    static constexpr const char* kHeaderName = "Idempotency-Key";

    // A new random key: a UUID as text, 36 characters.
    static QString makeKey();

    // The key of the intent about to be sent: the kept one when the last send of it got no
    // definite answer, else a new one. Marks it as under way.
    QString take(const QString& intent = QString());
    // The answer of the intent last taken came: a settled one ends its key; one whose
    // outcome is not known yet keeps it for the next send.
    void answered(const OVRINResponseResultzqv& result);
    bool isWaiting() const { return m_waiting; }
    // The key kept for the intent last taken, empty for none.
    QString keptKey() const { return m_kept.value(m_intent); }

private:
    QHash<QString, QString> m_kept; // intent -> key, while it has no definite answer
    QString m_intent;
    bool m_waiting = false;
};
