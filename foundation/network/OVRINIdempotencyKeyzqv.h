#pragma once

#include "foundation/network/OVRINResponseResultzqv.h"

#include <QString>

// The key that lets the back end book a money or order request once. A screen keeps one
// per confirmation it sends: take() when the user confirms gives the key the request
// carries (the funnel sends it as the "Idempotency-Key" header), answered() when the
// answer comes. A new confirmation gets a new key; a request sent again after it got no
// envelope (it may have been booked) carries the same key, so
// that the back end answers it with the first result instead of booking it twice. While a
// request is under way the screen sends nothing more (isWaiting()).
class OVRINIdempotencyKeyzqv {
public:
    static constexpr const char* kHeaderName = "Idempotency-Key";

    // A new random key: a UUID as text, 36 characters.
    static QString makeKey();

    // The key of the request about to be sent: the kept one when the last send of this
    // very request (the same `request`, a text naming what is sent) got no answer, else a
    // new one. Marks the request as under way.
    QString take(const QString& request = QString());
    // The request's answer came: the server's envelope (any code) ends the key; a reply
    // without one (the connection failed, an HTTP error, no JSON) keeps it for the next
    // send of the same request.
    void answered(const OVRINResponseResultzqv& result);
    bool isWaiting() const { return m_waiting; }
    // The key kept for a resend, empty for none.
    QString keptKey() const { return m_key; }

private:
    QString m_key;
    QString m_request;
    bool m_waiting = false;
};
