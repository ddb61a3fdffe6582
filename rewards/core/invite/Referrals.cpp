/*
 * Holds the signed-in user's referral data as live states shared by the pages, and sends the
 * user's referral actions. Each state gets a loader that calls the invite service and stores the
 * answer if it is still wanted. Single values and the history exist from the start; lists that
 * depend on a filter or a month are made on first request and kept under that key. After an action
 * the states in use are read again, and a login change empties them. Answers for the user's own
 * data are compared with the user signed in at that moment before they are stored.
 */
#include "rewards/core/invite/Referrals.h"

#include "config/ConfigNotifications.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "rewards/core/coupons/Coupons.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

// A static inside the function is built on first use, so it does not depend on the start-up order
// of other files.
std::unique_ptr<Referrals>& referralsSlot() {
    static std::unique_ptr<Referrals> referrals;
    return referrals;
}

QString referralUser() { return OVRINUserManagerzqv::sharedManager().signedInUserId(); }

// Reads one value of the signed-in user's into the state: the model, or none when the server
// has none; an answer for another user than the one signed in now is not taken.
template <class Model, class Request>
void readReferralValue(QObject* owner, LiveValue<std::optional<Model>>& state, const LiveRead& read, Request request) {
    // Taken before the request goes out, to be compared with the user signed in when the answer
    // arrives.
    const QString userId = referralUser();
    // Signed out is a finished read with no value, not a failure, and nothing is sent.
    if (userId.isEmpty()) {
        state.set(std::nullopt);
        read.finish(true);
        return;
    }
    request(platform::guarded(owner, [&state, read, userId](const OVRINResponseResultzqv& result) {
        const bool ok = result.isSuccess();
        // A failed, unwanted or foreign answer leaves the held value as it was. The read is
        // finished below in each of these cases, so it does not stay open.
        if (ok && read.wanted() && userId == referralUser()) {
            const auto* model = result.responseDataAs<Model>();
            // Success without a model clears the value. That is how a user without an inviter ends
            // up with no binding, while a failure keeps the old one.
            state.set(model ? std::optional<Model>(*model) : std::nullopt);
        }
        read.finish(ok);
    }));
}

// One page of a list of the signed-in user's; nothing while nobody is signed in.
template <class Model, class Request>
void readReferralPage(QObject* owner, const typename LivePagedList<Model>::PageAsk& ask,
                      typename LivePagedList<Model>::PageAnswer answer, Request request) {
    const QString userId = referralUser();
    if (userId.isEmpty()) {
        // Reported as a good, empty last page, so the list neither shows an error nor asks for
        // more.
        answer(true, {}, false);
        return;
    }
    request(ask, platform::guarded(owner, [answer, userId](const OVRINResponseResultzqv& result) {
        // An answer asked for under another user is not taken.
        if (!result.isSuccess() || userId != referralUser()) {
            // An answer for a former user counts as a failed page, so its rows and its haveNext
            // are both ignored.
            answer(false, {}, false);
            return;
        }
        // Success without a list is an empty page; haveNext is still taken from the envelope.
        const auto* rows = result.responseDataAs<QList<Model>>();
        answer(true, rows ? *rows : QList<Model>{}, result.haveNext);
    }));
}

} // namespace

// Creates the object on first use and again after resetShared(). A reference returned here dies
// with that reset, so callers should ask again rather than keep it.
Referrals& Referrals::shared() {
    auto& slot = referralsSlot();
    if (!slot)
        slot.reset(new Referrals);
    return *slot;
}

void Referrals::resetShared() { referralsSlot().reset(); }

Referrals::Referrals()
    : m_summary([this](LiveRead read) {
          // The loader names the member it belongs to, so it must not run before that member is
          // built; here it is only handed over.
          readReferralValue<OVRINInviterDataModelzqv>(this, m_summary, read, [](auto done) {
              OVRINInviteNetServicezqv::ovrin_getInviterDataWithModelClass(OVRINModelClass::of<OVRINInviterDataModelzqv>(),
                                                                           std::move(done));
          });
      }),
      m_broadcast([](const OVRINInviteRewardFlowModelzqv& flow) {
                      // Broadcast entries have no id, so time, nickname and amount form the key:
                      // 1700000000000, "Ann" and "5" give "1700000000000|Ann|5". The cast writes
                      // the time as whole digits instead of a floating form.
                      return QStringLiteral("%1|%2|%3").arg(qint64(flow.createTime)).arg(flow.nickname, flow.money);
                  },
                  [this](LiveRead read) {
                      // The broadcast is about other people's rewards, so this read skips the
                      // sign-in and user checks that the user's own values go through.
                      OVRINInviteNetServicezqv::ovrin_getReardFlowDataWithModelClass(
                          OVRINModelClass::of<OVRINInviteRewardFlowModelzqv>(),
                          platform::guarded(this, [this, read](const OVRINResponseResultzqv& result) {
                              if (result.isSuccess() && read.wanted()) {
                                  const auto* flows = result.responseDataAs<QList<OVRINInviteRewardFlowModelzqv>>();
                                  // A good answer without a list empties the broadcast; a failed
                                  // one leaves the shown entries in place.
                                  m_broadcast.replace(flows ? *flows : QList<OVRINInviteRewardFlowModelzqv>{});
                              }
                              read.finish(result.isSuccess());
                          }));
                  }),
      m_binding([this](LiveRead read) {
          readReferralValue<OVRINInviteBindInfoModelzqv>(this, m_binding, read, [](auto done) {
              OVRINInviteNetServicezqv::ovrin_getInviteBindInfoWithModelClass(OVRINModelClass::of<OVRINInviteBindInfoModelzqv>(),
                                                                              std::move(done));
          });
      }),
      m_month([this](LiveRead read) {
          readReferralValue<OVRINInviterDataMonthModelzqv>(this, m_month, read, [](auto done) {
              OVRINInviteNetServicezqv::ovrin_getInviterDataInCurrentMonthWithModelClass(
                  OVRINModelClass::of<OVRINInviterDataMonthModelzqv>(), std::move(done));
          });
      }),
      m_history([](const OVRINInviteCashHistoryModelzqv& month) { return month.statisticsDate; }, kPageSize,
                [this](const History::PageAsk& ask, History::PageAnswer answer) {
                    readReferralPage<OVRINInviteCashHistoryModelzqv>(this, ask, std::move(answer), [](const History::PageAsk& page, auto done) {
                        OVRINInviteNetServicezqv::ovrin_getHistoryStatisticsWithModelClass(
                            OVRINModelClass::of<OVRINInviteCashHistoryModelzqv>(), page.number, page.size, std::move(done));
                    });
                }) {
    // The keyed maps are still empty here, so this reaches the five fixed states. Lists made later
    // are linked in the method that makes them.
    for (LiveState* state : states())
        state->followLink(UserTopic::shared().link());
    // What is held is the user's who was signed in: another sign-in or a sign-out empties it.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, platform::guarded(this, [this](const platform::Notification&) { clear(); }));
}

// Returns the one list for a progress type, making it on first request. The list sits behind a
// shared pointer, so adding other types does not move it, and clear() empties it without removing
// it.
Referrals::Invitees& Referrals::invitees(const QString& progressType) {
    // A null type becomes the empty text, which the service reads as no filter and leaves out of
    // the request.
    const QString type = progressType.isNull() ? QStringLiteral("") : progressType;
    // Looking up the key creates an empty entry, and the new list is stored through this
    // reference, so the entry is filled before the method returns.
    std::shared_ptr<Invitees>& held = m_invitees[type];
    if (held)
        return *held;
    held = std::make_shared<Invitees>(
        [](const OVRINInviteeListModelzqv& invitee) { return invitee.inviteesId; }, kPageSize,
        [this, type](const Invitees::PageAsk& ask, Invitees::PageAnswer answer) {
            readReferralPage<OVRINInviteeListModelzqv>(this, ask, std::move(answer), [type](const Invitees::PageAsk& page, auto done) {
                OVRINInviteNetServicezqv::ovrin_getInviteesListWithInviteProgressType(
                    type, page.number, page.size, OVRINModelClass::of<OVRINInviteeListModelzqv>(), std::move(done));
            });
        });
    held->followLink(UserTopic::shared().link());
    return *held;
}

// Sort type and month together pick the list, joined as "sortType|yearMonth". The same month in
// another order is therefore a separate list with its own pages.
Referrals::MonthFriends& Referrals::monthFriends(const QString& sortType, const QString& yearMonth) {
    std::shared_ptr<MonthFriends>& held = m_monthFriends[sortType + QLatin1Char('|') + yearMonth];
    if (held)
        return *held;
    held = std::make_shared<MonthFriends>(
        // The friends of a month come with no id: a friend is the name, phone and day joined.
        [](const OVRINInviterDataMonthModelzqv& friendCash) {
            // Nickname "Ann", phone "138", no name and 3 days give "Ann|138||3"; the empty part
            // keeps its place between the bars.
            return QStringLiteral("%1|%2|%3|%4").arg(friendCash.nickname, friendCash.mobile, friendCash.name).arg(friendCash.registerDays);
        },
        kPageSize,
        [this, sortType, yearMonth](const MonthFriends::PageAsk& ask, MonthFriends::PageAnswer answer) {
            readReferralPage<OVRINInviterDataMonthModelzqv>(
                this, ask, std::move(answer), [sortType, yearMonth](const MonthFriends::PageAsk& page, auto done) {
                    OVRINInviteNetServicezqv::ovrin_getInviteesListWithSortType(
                        sortType, yearMonth, page.number, page.size, OVRINModelClass::of<OVRINInviterDataMonthModelzqv>(),
                        std::move(done));
                });
        });
    held->followLink(UserTopic::shared().link());
    return *held;
}

// One month's payments, held per month. They come in one answer, so this is a plain list with a
// loader rather than a paged one.
Referrals::MonthFlows& Referrals::monthFlows(const QString& yearMonth) {
    std::shared_ptr<MonthFlows>& held = m_monthFlows[yearMonth];
    if (held)
        return *held;
    held = std::make_shared<MonthFlows>(
        [](const OVRINInviteCashHistoryRewardFlowModelzqv& flow) {
            return QStringLiteral("%1|%2|%3").arg(qint64(flow.createTime)).arg(flow.money, flow.receiveWay);
        },
        [this, yearMonth](LiveRead read) {
            // Looked up when the read runs, since the list does not exist yet while its own loader
            // is being written. The map entry keeps it alive, so an entry must not be removed
            // while a read is under way.
            MonthFlows& state = *m_monthFlows.value(yearMonth);
            const QString userId = referralUser();
            OVRINInviteNetServicezqv::ovrin_getReardFlowWithModelClass(
                OVRINModelClass::of<OVRINInviteCashHistoryRewardFlowModelzqv>(), yearMonth,
                platform::guarded(this, [&state, read, userId](const OVRINResponseResultzqv& result) {
                    // The same test as for single values: an answer that arrives after a change of
                    // user is dropped, though the read still finishes.
                    if (result.isSuccess() && read.wanted() && userId == referralUser()) {
                        const auto* flows = result.responseDataAs<QList<OVRINInviteCashHistoryRewardFlowModelzqv>>();
                        state.replace(flows ? *flows : QList<OVRINInviteCashHistoryRewardFlowModelzqv>{});
                    }
                    read.finish(result.isSuccess());
                }));
        });
    held->followLink(UserTopic::shared().link());
    return *held;
}

// Collects the fixed states and the keyed lists made so far, so that linking, refreshing and
// clearing treat them alike. The pointers are borrowed, and const is cast away because callers
// change the states. A new member has to be added here, or a change of user would not empty it.
QList<LiveState*> Referrals::states() const {
    QList<LiveState*> all{const_cast<LiveValue<std::optional<OVRINInviterDataModelzqv>>*>(&m_summary),
                          const_cast<LiveList<OVRINInviteRewardFlowModelzqv>*>(&m_broadcast),
                          const_cast<LiveValue<std::optional<OVRINInviteBindInfoModelzqv>>*>(&m_binding),
                          const_cast<LiveValue<std::optional<OVRINInviterDataMonthModelzqv>>*>(&m_month),
                          const_cast<History*>(&m_history)};
    for (const std::shared_ptr<Invitees>& list : m_invitees)
        all.append(list.get());
    for (const std::shared_ptr<MonthFriends>& list : m_monthFriends)
        all.append(list.get());
    for (const std::shared_ptr<MonthFlows>& list : m_monthFlows)
        all.append(list.get());
    return all;
}

// Shared end of the user's actions. The refreshes are started first and done is called without
// waiting for them, so done must not count on new values being there already. States nobody has
// asked for are skipped and load when first needed.
void Referrals::afterOwnAction(const OVRINResponseResultzqv& result, const Done& done) {
    // Whatever the answer, what the server keeps now is read where it is followed.
    for (LiveState* state : states())
        if (state->isAsked())
            state->refresh(RefreshCause::OwnAction);
    if (done)
        done(result);
}

// Sends the first deposit reminder, the one kind used here. Its effect on the friend's row comes
// with the refresh afterwards, not from a local change.
void Referrals::remind(const QString& inviteesId, Done done) {
    OVRINInviteNetServicezqv::ovrin_postToRemindProgressWithInviteesId(
        inviteesId, QStringLiteral("INVITEES_FIRST_DEPOSIT"),
        platform::guarded(this, [this, done = std::move(done)](const OVRINResponseResultzqv& result) { afterOwnAction(result, done); }));
}

// The caller makes the key for one tap and it is passed on unchanged, so a repeat can be matched
// to the first claim.
void Referrals::claimPacket(const QString& inviteesId, const QString& packetId, const QString& idempotencyKey, Done done) {
    OVRINInviteNetServicezqv::ovrin_postToGetRedpackageWithInviteesId(
        inviteesId, packetId,
        platform::guarded(this, [this, done = std::move(done)](const OVRINResponseResultzqv& result) { afterOwnAction(result, done); }),
        idempotencyKey);
}

// The invited coupons belong to Coupons and are not among states(), so they are refreshed
// separately, and only when the binding succeeded.
void Referrals::bindInviter(const QString& inviteCode, Done done) {
    OVRINInviteNetServicezqv::ovrin_postToBindInviterWithInviteCode(
        inviteCode, platform::guarded(this, [this, done = std::move(done)](const OVRINResponseResultzqv& result) {
            // A binding gives the user the invited friends' coupon too.
            if (result.isSuccess())
                Coupons::shared().invitedCoupons().refresh(RefreshCause::OwnAction);
            afterOwnAction(result, done);
        }));
}

void Referrals::receiveCash(const QString& idempotencyKey, Done done) {
    OVRINInviteNetServicezqv::ovrin_postToReceiveCashWithCompletionBlock(
        platform::guarded(this, [this, done = std::move(done)](const OVRINResponseResultzqv& result) { afterOwnAction(result, done); }),
        idempotencyKey);
}

// Reads the summary anew instead of using the held one, so pages that follow it get the result
// too. A failed read gives none even when an older summary is held, and so does a signed-out user.
// Here done is not tested and must be callable.
void Referrals::inviteAddress(std::function<void(const std::optional<QString>&)> done) {
    m_summary.refresh(RefreshCause::OwnAction, platform::guarded(this, [this, done = std::move(done)](bool ok) {
        const std::optional<OVRINInviterDataModelzqv>& summary = m_summary.value();
        done(ok && summary ? std::optional<QString>(summary->inviteAddress) : std::nullopt);
    }));
}

// The friend's id does not narrow anything: each state is told, and decides for itself what to do.
void Referrals::serverChanged(const QString& inviteeId) {
    Q_UNUSED(inviteeId);
    for (LiveState* state : states())
        state->serverChanged();
}

// Empties the states but keeps the keyed lists in their maps, so references that pages hold stay
// valid across a change of user.
void Referrals::clear() {
    for (LiveState* state : states())
        state->clear();
}

void ovrin_installReferralHooks() {
    // Creates the object now, so its login observer is in place before the first change arrives.
    Referrals::shared();
    // The handler asks for shared() on each call instead of capturing the object, so it still
    // works after resetShared().
    UserTopic::shared().handlers().referralsChanged = [](const user_topic::ReferralsChanged& changed) {
        Referrals::shared().serverChanged(changed.inviteeId);
    };
}
