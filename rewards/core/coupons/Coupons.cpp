/*
 * Keeps the signed-in user's coupons and tasks in live states, each with its own reader that asks
 * the server and stores the answer. Every reader notes the user id when it asks and compares it
 * when the answer comes, so one user's rows don't land in another's lists. Claims and server
 * messages go out to the states through states(), and a change of sign-in empties them all. The
 * hooks are to be installed before messages from the user's topic can reach the coupons.
 */
#include "rewards/core/coupons/Coupons.h"

#include "config/ConfigNotifications.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "rewards/core/bonus/OVRINUserBonusNetServicezqv.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

std::unique_ptr<Coupons>& couponsSlot() {
    static std::unique_ptr<Coupons> coupons;
    return coupons;
}

QString signedInUser() { return OVRINUserManagerzqv::sharedManager().signedInUserId(); }

// One page of a coupon list of the signed-in user; nothing while nobody is.
Coupons::Page::PageReader couponPages(QObject* owner, OVRINCouponsNetServicezqv::CouponList list) {
    return [owner, list](const Coupons::Page::PageAsk& ask, Coupons::Page::PageAnswer answer) {
        const QString userId = signedInUser();
        if (userId.isEmpty()) {
            // Having no user counts as a successful read of an empty last page, not as a failure.
            answer(true, {}, false);
            return;
        }
        OVRINCouponsNetServicezqv::ovrin_requestCouponsWithType(
            list, ask.number, ask.size, OVRINModelClass::of<OVRINCouponsModelzqv>(),
            platform::guarded(owner, [answer, userId](const OVRINResponseResultzqv& result) {
                // The coupons are the signed-in user's: an answer asked for under another user is not taken.
                if (!result.isSuccess() || userId != signedInUser()) {
                    answer(false, {}, false);
                    return;
                }
                const auto* rows = result.responseDataAs<QList<OVRINCouponsModelzqv>>();
                // A successful answer whose data is not a list of coupons becomes an empty page;
                // haveNext is still taken from the answer.
                answer(true, rows ? *rows : QList<OVRINCouponsModelzqv>{}, result.haveNext);
            }));
    };
}

} // namespace

Coupons& Coupons::shared() {
    auto& slot = couponsSlot();
    // The slot stays empty until the constructor returns, so nothing the constructor calls may
    // call shared(): it would start building a second instance. Plain new is used because the
    // constructor is private, out of reach of std::make_unique.
    if (!slot)
        slot.reset(new Coupons);
    return *slot;
}

void Coupons::resetShared() { couponsSlot().reset(); }

Coupons::Coupons()
    : m_available([](const OVRINCouponsModelzqv& coupon) { return coupon.redPackageId; }, kPageSize,
                  couponPages(this, OVRINCouponsNetServicezqv::CouponList::Available)),
      m_archive([](const OVRINCouponsModelzqv& coupon) { return coupon.redPackageId; }, kPageSize,
                couponPages(this, OVRINCouponsNetServicezqv::CouponList::Archive)),
      m_tasks([](const OVRINBonusTaskModelzqv& task) { return task.id; },
              [this](LiveRead read) {
                  const QString userId = signedInUser();
                  if (userId.isEmpty()) {
                      // Signed out, the list is emptied at once and the read ends as a success
                      // without a request.
                      m_tasks.replace({});
                      read.finish(true);
                      return;
                  }
                  OVRINUserBonusNetServicezqv::ovrin_bonusRecommandTaskWithModelClass(
                      OVRINModelClass::of<OVRINBonusTaskModelzqv>(),
                      platform::guarded(this, [this, read, userId](const OVRINResponseResultzqv& result) {
                          // The rows are taken only if the request succeeded, the read is still
                          // wanted and the same user is signed in; otherwise the list keeps what
                          // it holds.
                          if (result.isSuccess() && read.wanted() && userId == signedInUser()) {
                              const auto* tasks = result.responseDataAs<QList<OVRINBonusTaskModelzqv>>();
                              m_tasks.replace(tasks ? *tasks : QList<OVRINBonusTaskModelzqv>{});
                          }
                          // Runs whether or not the rows were taken, so that a read does not stay
                          // open; the flag tells only how the request went.
                          read.finish(result.isSuccess());
                      }));
              }),
      m_invited([](const OVRINCouponsModelzqv& coupon) { return coupon.redPackageId; },
                [this](LiveRead read) {
                    const QString userId = signedInUser();
                    if (userId.isEmpty()) {
                        m_invited.replace({});
                        read.finish(true);
                        return;
                    }
                    // Follows the same rules as the task reader, but asks the invite service.
                    OVRINInviteNetServicezqv::ovrin_getInviteRedPackageWithModelClass(
                        OVRINModelClass::of<OVRINCouponsModelzqv>(),
                        platform::guarded(this, [this, read, userId](const OVRINResponseResultzqv& result) {
                            if (result.isSuccess() && read.wanted() && userId == signedInUser()) {
                                const auto* coupons = result.responseDataAs<QList<OVRINCouponsModelzqv>>();
                                m_invited.replace(coupons ? *coupons : QList<OVRINCouponsModelzqv>{});
                            }
                            read.finish(result.isSuccess());
                        }));
                }) {
    // Covers the four lists only, since no single coupon exists yet; coupon() links each later one
    // itself.
    for (LiveState* state : states())
        state->followLink(UserTopic::shared().link());
    // What is held is the user's who was signed in: another sign-in or a sign-out empties it.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, platform::guarded(this, [this](const platform::Notification&) { clear(); }));
}

LiveValue<std::optional<OVRINCouponsModelzqv>>& Coupons::coupon(const QString& couponId) {
    // For a new id this inserts an empty entry that is filled below. Nothing may be inserted into
    // m_coupons before that, as it could invalidate this reference.
    std::shared_ptr<LiveValue<std::optional<OVRINCouponsModelzqv>>>& held = m_coupons[couponId];
    if (held)
        return *held;
    auto* made = new LiveValue<std::optional<OVRINCouponsModelzqv>>([this, couponId](LiveRead read) {
        // The reader finds its state by id, so it must not run before the entry is filled; until
        // then the pointer is null. Entries are never removed, which keeps the reference valid for
        // the later answer and for callers of coupon().
        LiveValue<std::optional<OVRINCouponsModelzqv>>& state = *m_coupons.value(couponId);
        const QString userId = signedInUser();
        if (userId.isEmpty()) {
            // Ends as a failure and leaves the value alone, because none would mean that the
            // server has no such coupon.
            read.finish(false);
            return;
        }
        OVRINCouponsNetServicezqv::ovrin_getRedPackDetailWithId(
            couponId, OVRINModelClass::of<OVRINCouponsModelzqv>(),
            platform::guarded(this, [&state, read, userId](const OVRINResponseResultzqv& result) {
                // The server's word on the coupon: the coupon, or that the user has none such.
                const bool answered = result.failure == NetFailure::None && result.responseCode != 500;
                // A refusal with code 404, say, and no network failure counts as an answer and
                // sets none. Code 500 or a network failure keeps the earlier value and ends the
                // read as failed.
                if (answered && read.wanted() && userId == signedInUser()) {
                    const auto* coupon = result.isSuccess() ? result.responseDataAs<OVRINCouponsModelzqv>() : nullptr;
                    state.set(coupon ? std::optional<OVRINCouponsModelzqv>(*coupon) : std::nullopt);
                }
                read.finish(answered);
            }));
    });
    held.reset(made);
    made->followLink(UserTopic::shared().link());
    return *made;
}

// Returns a list of its own, so a loop over it is not disturbed if a state's reaction adds a
// coupon to m_coupons. The casts are needed because the method is const while callers change the
// states.
QList<LiveState*> Coupons::states() const {
    QList<LiveState*> all{const_cast<Page*>(&m_available), const_cast<Page*>(&m_archive),
                          const_cast<LiveList<OVRINBonusTaskModelzqv>*>(&m_tasks),
                          const_cast<LiveList<OVRINCouponsModelzqv>*>(&m_invited)};
    for (const auto& coupon : m_coupons)
        all.append(coupon.get());
    return all;
}

void Coupons::claim(const QString& couponId, const QString& idempotencyKey, Done done) {
    OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(
        couponId,
        platform::guarded(this, [this, done = std::move(done)](const OVRINResponseResultzqv& result) {
            // Claimed, or refused as claimed elsewhere: what the server keeps now is read.
            for (LiveState* state : states())
                if (state->isAsked())
                    state->refresh(RefreshCause::OwnAction);
            // The caller may pass no callback, and calling an empty std::function throws. It gets
            // the claim's own result, after the refreshes have been requested.
            if (done)
                done(result);
        }),
        idempotencyKey);
}

void Coupons::serverChanged(const QString& couponId) {
    // The id does not narrow the work: a single claim can move a coupon between two lists and also
    // change its own page.
    Q_UNUSED(couponId);
    for (LiveState* state : states())
        state->serverChanged();
}

void Coupons::clear() {
    // Empties the states but keeps the entries of m_coupons, so references handed out by coupon()
    // stay valid across a sign-out.
    for (LiveState* state : states())
        state->clear();
}

void ovrin_installCouponHooks() {
    // Makes the instance now, so that it observes sign-in changes before any page asks for
    // coupons.
    Coupons::shared();
    UserTopic::shared().handlers().couponsChanged = [](const user_topic::CouponsChanged& changed) {
        // Asks for shared() at each message instead of capturing the instance, which resetShared()
        // may have replaced.
        Coupons::shared().serverChanged(changed.couponId);
    };
}
