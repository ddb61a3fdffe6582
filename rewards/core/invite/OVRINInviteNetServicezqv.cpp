/*
 * Builds the requests of the referral service and passes each to the base class's request()
 * together with the model class its answer is mapped to. The class holds no state: user, page,
 * month and idempotency key come from the caller or are left out. Lists come in two kinds, those
 * whose caller walks the pages and those asked for once with a fixed page. Only the invite link
 * lookup reads an answer itself; the other calls hand the completion on untouched.
 */
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"

#include "rewards/core/invite/OVRINInviterDataModelzqv.h"

namespace {

// Parameters for the lists whose caller chooses the page: (2, 20) gives pageNo 2 and pageSize 20,
// held as numbers. The requests with a fixed page write their values as texts and do not use this.
QVariantMap invitePageParams(qint64 pageNo, qint64 pageSize) {
    return {{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}};
}

} // namespace

ZQHTask OVRINInviteNetServicezqv::ovrin_getInviteBindInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                        Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/activity/invite/bindInfo"), {}, modelClass,
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINInviteNetServicezqv::ovrin_getInviteRedPackageWithModelClass(const OVRINModelClass& modelClass,
                                                                          Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/activity/invite/redPackage"), {},
                                           modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINInviteNetServicezqv::ovrin_postToBindInviterWithInviteCode(const QString& inviteCode,
                                                                        Completion onCompletionBlock) {
    // A null code is replaced by an empty one, so the inviteCode key is sent with a text in either
    // case. The code is not checked here; whether it is accepted shows in the result given to the
    // completion.
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Post, QStringLiteral("/activity/invite/bindInviter"),
        {{QStringLiteral("inviteCode"), inviteCode.isNull() ? QStringLiteral("") : inviteCode}}, {},
        std::move(onCompletionBlock));
}

ZQHTask OVRINInviteNetServicezqv::ovrin_getHistoryStatisticsWithModelClass(const OVRINModelClass& modelClass,
                                                                           qint64 pageNo, qint64 pageSize,
                                                                           Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/activity/invite/historyStatistics"),
                                           invitePageParams(pageNo, pageSize), modelClass,
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINInviteNetServicezqv::ovrin_getInviterDataWithModelClass(const OVRINModelClass& modelClass,
                                                                     Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/activity/invite/inviterData"), {},
                                           modelClass, std::move(onCompletionBlock));
}

// Runs the summary request and reduces its answer to the link, so the caller needs neither the
// model nor the envelope. The completion is called without a check, so it must not be empty.
ZQHTask OVRINInviteNetServicezqv::ovrin_getInviteAddress(
    std::function<void(const std::optional<QString>& inviteAddress)> completion) {
    // The model class named here and the type read in the callback have to stay the same one,
    // since the answer is looked up by that type.
    return ovrin_getInviterDataWithModelClass(
        OVRINModelClass::of<OVRINInviterDataModelzqv>(), [completion = std::move(completion)](const OVRINResponseResultzqv& result) {
            // A failed request and a successful one without a summary both end as a null pointer,
            // so the caller cannot tell them apart.
            const auto* data = result.isSuccess() ? result.responseDataAs<OVRINInviterDataModelzqv>() : nullptr;
            // None means there was no summary. A summary whose link is empty still gives a value,
            // an empty text, so a caller that needs a usable link has to test for that as well.
            completion(data ? std::optional<QString>(data->inviteAddress) : std::nullopt);
        });
}

ZQHTask OVRINInviteNetServicezqv::ovrin_getReardFlowDataWithModelClass(const OVRINModelClass& modelClass,
                                                                       Completion onCompletionBlock) {
    // A fixed first page of 20 entries: the broadcast shows recent rewards and is not paged
    // further, so the caller has no page to pass.
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/activity/invite/rewardFlowBroadcast"),
        {{QStringLiteral("pageNo"), QStringLiteral("1")}, {QStringLiteral("pageSize"), QStringLiteral("20")}},
        modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINInviteNetServicezqv::ovrin_getInviterDataInCurrentMonthWithModelClass(const OVRINModelClass& modelClass,
                                                                                   Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/activity/invite/monthInviterInfo"), {},
                                           modelClass, std::move(onCompletionBlock));
}

// Answers one page of a month's friends. Sort type and month are sent as given, without a check,
// and a new value of either means a different list, whose paging starts again at its first page.
ZQHTask OVRINInviteNetServicezqv::ovrin_getInviteesListWithSortType(const QString& sortType, const QString& yearMonth,
                                                                    qint64 pageNo, qint64 pageSize,
                                                                    const OVRINModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    // The shared page parameters come first and the list's own keys are added to the map; the
    // names differ, so no insert overwrites another.
    QVariantMap parms = invitePageParams(pageNo, pageSize);
    parms.insert(QStringLiteral("sortType"), sortType);
    parms.insert(QStringLiteral("yearMonth"), yearMonth);
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/activity/invite/monthInviteesList"), parms,
                                           modelClass, std::move(onCompletionBlock));
}

// Sends no parameters: the amount is not the client's to name. The key is handed on so that a
// repeat of the same tap can be recognised as the same payment rather than a second one.
ZQHTask OVRINInviteNetServicezqv::ovrin_postToReceiveCashWithCompletionBlock(Completion completionBlock,
                                                                           const QString& idempotencyKey) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/activity/invite/receiveCash"), {}, {},
                                           std::move(completionBlock), idempotencyKey);
}

ZQHTask OVRINInviteNetServicezqv::ovrin_getInviteesListWithInviteProgressType(const QString& inviteProgressType,
                                                                              qint64 pageNo, qint64 pageSize,
                                                                              const OVRINModelClass& modelClass,
                                                                              Completion onCompletionBlock) {
    QVariantMap parms = invitePageParams(pageNo, pageSize);
    // Null and empty both count as no filter, and the key is then left out rather than sent empty.
    // With "" the request holds pageNo and pageSize alone; with a type it holds three parameters.
    if (!inviteProgressType.isEmpty())
        parms.insert(QStringLiteral("inviteProgressType"), inviteProgressType);
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/activity/invite/inviteesList"), parms,
                                           modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINInviteNetServicezqv::ovrin_postToRemindProgressWithInviteesId(const QString& inviteesId,
                                                                           const QString& inviteesRemindType,
                                                                           Completion onCompletionBlock) {
    // Unlike the two calls that move a reward, a reminder takes no idempotency key, so two calls
    // are two separate requests.
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Post, QStringLiteral("/activity/invite/remindProgress"),
        {{QStringLiteral("inviteesId"), inviteesId}, {QStringLiteral("inviteesRemindType"), inviteesRemindType}}, {},
        std::move(onCompletionBlock));
}

ZQHTask OVRINInviteNetServicezqv::ovrin_postToGetRedpackageWithInviteesId(const QString& inviteesId,
                                                                          const QString& redPackageId,
                                                                          Completion onCompletionBlock,
                                                                          const QString& idempotencyKey) {
    // Both ids are needed to name the claim: the friend and the coupon earned through that friend.
    // The key belongs to one tap, so a retry of that tap has to reuse it and a new claim needs a
    // new one.
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Post, QStringLiteral("/activity/invite/getRedPackage"),
        {{QStringLiteral("inviteesId"), inviteesId}, {QStringLiteral("redPackageId"), redPackageId}}, {},
        std::move(onCompletionBlock), idempotencyKey);
}

ZQHTask OVRINInviteNetServicezqv::ovrin_getReardFlowWithModelClass(const OVRINModelClass& modelClass,
                                                                   const QString& yearMonth,
                                                                   Completion onCompletionBlock) {
    // The month's payments are asked for as a single page of up to 10000 rows, so the caller gets
    // a plain list and keeps no page state.
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/activity/invite/rewardFlow"),
                                           {{QStringLiteral("pageNo"), QStringLiteral("1")},
                                            {QStringLiteral("pageSize"), QStringLiteral("10000")},
                                            {QStringLiteral("yearMonth"), yearMonth}},
                                           modelClass, std::move(onCompletionBlock));
}
