#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "trade/core/account/OVRINKycInfoModelzqv.h"
#include "trade/core/account/OVRINTradeAccountModelzqv.h"
#include "trade/core/account/OVRINTradeCapitalModelzqv.h"
#include "trade/core/account/OVRINTradeOpenAccountInfoModelzqv.h"

// The trading accounts themselves: listing and opening them, an account's capital, the
// open-account information, the identity status, the MT5 password and download mails and
// the first-deposit transfer information. No account parameter is added by itself; the
// calls that need one take it. Completions get the envelope on the main thread; the
// returned task may be kept to know that a request is in flight.
class OVRINTradeAccountNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/trade/account/list": a list of accounts.
    template <class Model = OVRINTradeAccountModelPtr>
    static ZQHTask ovrin_getMTAccountListWithClassModel(Completion onCompletionBlock) {
        return getMTAccountList(OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    // POST "/trade/account/open" with "accountType" and "leverage" (only when not empty).
    static ZQHTask ovrin_openMTAccountWithLiveStatus(const QString& accountType, const QString& leverage,
                                                     const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/trade/account/open/info".
    template <class Model = OVRINTradeOpenAccountInfoModelPtr>
    static ZQHTask ovrin_getMTAccountOpenInfoWithClassModel(Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/account/open/info"), {}, OVRINModelClass::of<Model>(),
                       std::move(onCompletionBlock));
    }
    // GET "/trade/account/capital" of the given account.
    template <class Model = OVRINTradeCapitalModelPtr>
    static ZQHTask getMTAccountCapital(const QString& accountId, Completion onCompletionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/trade/account/capital"), accountParameter(accountId),
                       OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    // GET "/trade/account/password/sendEmail" and ".../sendSms".
    static ZQHTask getMTAccountPwdByEmailWithAccountID(const QString& accountId, const OVRINModelClass& modelClass,
                                                       Completion onCompletionBlock);
    static ZQHTask getMTAccountPwdByPhoneWithAccountID(const QString& accountId, const OVRINModelClass& modelClass,
                                                       Completion onCompletionBlock);
    // PUT "/trade/account/password/change".
    static ZQHTask changeMTAccountPwdWithAccountID(const QString& accountId, const QString& oldPwd,
                                                   const QString& newPwd, const OVRINModelClass& modelClass,
                                                   Completion onCompletionBlock);
    // GET "/trade/account/mt5/download/email"; the payload stays raw.
    static ZQHTask ovrin_sendDownloadLinkToEmailWithAccountID(const QString& accountId, Completion completionBlock);
    // GET "/user/info/identity/status".
    template <class Model = OVRINKycInfoModelPtr>
    static ZQHTask ovrin_getKycStatusWithModelClass(Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/user/info/identity/status"), {}, OVRINModelClass::of<Model>(),
                       std::move(completionBlock));
    }
    // GET "/activity/transfer/calcTransferInfo", mapped onto the caller's model.
    template <class Model = void>
    static ZQHTask ovrin_getTransferInfoWithModelClass(Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/activity/transfer/calcTransferInfo"), {},
                       OVRINModelClass::of<Model>(), std::move(completionBlock));
    }

private:
    static ZQHTask getMTAccountList(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // {"accountId": id}; a missing identifier goes as the empty text.
    static QVariantMap accountParameter(const QString& accountId);
};
