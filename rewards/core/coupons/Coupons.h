#pragma once

#include "foundation/livestate/LiveList.h"
#include "foundation/livestate/LivePagedList.h"
#include "foundation/livestate/LiveValue.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "rewards/core/bonus/OVRINBonusTaskModelzqv.h"
#include "trade/core/records/OVRINCouponsModelzqv.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The signed-in user's coupons ("red packages": cashback and bonus coupons, trading coupons,
// loss protections) and bonus tasks as the server last told them, live states
// (foundation/livestate/) the coupon centre, a coupon's page and the bonus centre's tasks
// bind to: the available coupons and the archived ones (read by page numbers: a claimed or
// used coupon leaves the one for the other), each coupon shown on its page, and the
// recommended tasks. The server tells each change on the user's topic ("COUPON"), whatever
// made it: a coupon given by the back office or an activity, claimed or used on any device,
// a task's progress moved (a deposit, the identity approved, lots traded); every state
// followed is read again. A claim goes through here. Signing in or out empties them. Shows
// nothing.
//
// Main thread only.
class Coupons : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const OVRINResponseResultzqv& result)>;
    using Page = LivePagedList<OVRINCouponsModelzqv>;
    static constexpr unsigned kPageSize = 20;

    static Coupons& shared();
    // Ends the shared coupons; the next shared() makes new ones (tests).
    static void resetShared();

    // The coupons the user can still claim or use, and the archived ones (claimed, used,
    // expired), under their ids.
    Page& available() { return m_available; }
    Page& archive() { return m_archive; }
    // The coupon of the id as the server keeps it; none until read, or when the server has
    // no such coupon of the user.
    LiveValue<std::optional<OVRINCouponsModelzqv>>& coupon(const QString& couponId);
    // The bonus centre's recommended tasks, under their ids.
    LiveList<OVRINBonusTaskModelzqv>& tasks() { return m_tasks; }
    // The coupons offered to a user who joined with an invite code (the invitee's page).
    LiveList<OVRINCouponsModelzqv>& invitedCoupons() { return m_invited; }

    // Claims the coupon (a task's reward is claimed the same way, by its id) with the key of
    // the user's tap; once the server answered, every state followed is read again.
    void claim(const QString& couponId, const QString& idempotencyKey, Done done);

    // The server says the user's coupons or tasks changed (the coupon's id, or empty): every
    // state followed is read again.
    void serverChanged(const QString& couponId);

private:
    Coupons();
    QList<LiveState*> states() const;
    void clear();

    Page m_available;
    Page m_archive;
    LiveList<OVRINBonusTaskModelzqv> m_tasks;
    LiveList<OVRINCouponsModelzqv> m_invited;
    QHash<QString, std::shared_ptr<LiveValue<std::optional<OVRINCouponsModelzqv>>>> m_coupons;
};

// Hands the user topic's coupon messages to the coupons; the composition root calls it.
void ovrin_installCouponHooks();
