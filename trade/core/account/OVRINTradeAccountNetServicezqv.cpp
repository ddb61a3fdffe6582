/*
 * Describes each account request as a verb, a path and a parameter map, and hands it to the
 * inherited request together with the model class and the completion. No state is kept between
 * calls, so what a request carries comes entirely from its arguments.
 */
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"

QVariantMap OVRINTradeAccountNetServicezqv::accountParameter(const QString& accountId) {
    // The map is new for each call, so a caller can add its own keys without affecting another
    // request.
    return {{QStringLiteral("accountId"), accountId}};
}

// Does the work for the public list template, which only turns its model type into a runtime model
// class; that lets the request itself live outside the header.
ZQHTask OVRINTradeAccountNetServicezqv::getMTAccountList(const OVRINModelClass& modelClass,
                                                         Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/trade/account/list"), {}, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(const QString& accountType,
                                                                          const QString& leverage,
                                                                          const OVRINModelClass& modelClass,
                                                                          Completion onCompletionBlock) {
    QVariantMap parms{{QStringLiteral("accountType"), accountType}};
    // With "DEMO" and "100" both keys are sent; with "DEMO" and an empty leverage the map holds
    // only the account type, so the server sees no leverage key at all rather than a blank one.
    if (!leverage.isEmpty())
        parms.insert(QStringLiteral("leverage"), leverage);
    return request(HttpMethod::Post, QStringLiteral("/trade/account/open"), parms, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINTradeAccountNetServicezqv::getMTAccountPwdByEmailWithAccountID(const QString& accountId,
                                                                            const OVRINModelClass& modelClass,
                                                                            Completion onCompletionBlock) {
    // The account goes as a parameter, not in the path, and the completion is moved on, so it must
    // not be used here afterwards.
    return request(HttpMethod::Get, QStringLiteral("/trade/account/password/sendEmail"), accountParameter(accountId),
                   modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINTradeAccountNetServicezqv::getMTAccountPwdByPhoneWithAccountID(const QString& accountId,
                                                                            const OVRINModelClass& modelClass,
                                                                            Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/trade/account/password/sendSms"), accountParameter(accountId),
                   modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINTradeAccountNetServicezqv::changeMTAccountPwdWithAccountID(const QString& accountId,
                                                                        const QString& oldPwd, const QString& newPwd,
                                                                        const OVRINModelClass& modelClass,
                                                                        Completion onCompletionBlock) {
    // Starts from the account entry and adds the two passwords under keys of their own, so none
    // overwrites another. The texts go exactly as given, without trimming or comparing.
    QVariantMap parms = accountParameter(accountId);
    parms.insert(QStringLiteral("oldPassword"), oldPwd);
    parms.insert(QStringLiteral("newPassword"), newPwd);
    return request(HttpMethod::Put, QStringLiteral("/trade/account/password/change"), parms, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINTradeAccountNetServicezqv::ovrin_sendDownloadLinkToEmailWithAccountID(const QString& accountId,
                                                                                   Completion completionBlock) {
    // The empty model class asks for no mapping, so a completion should not expect a typed model
    // in the result.
    return request(HttpMethod::Get, QStringLiteral("/trade/account/mt5/download/email"), accountParameter(accountId),
                   OVRINModelClass{}, std::move(completionBlock));
}
