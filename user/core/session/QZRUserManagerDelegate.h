#pragma once

// A listener of the user session. Listeners are QObjects that also implement this; the
// session holds them weakly and calls them on the main queue.
class QZRUserManagerDelegate {
public:
    virtual ~QZRUserManagerDelegate() = default;

    // The unread counters changed: after a recount, when the message count is set, and
    // at sign-out.
    virtual void ovrin_userManagerOnUnReadMessageCountChanged() {}
};
