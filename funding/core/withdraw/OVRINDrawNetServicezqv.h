#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>
#include <optional>

struct OVRINDrawInfoModelzqv;

// Every withdrawal request: channels, the amount page's information and fee terms, the
// beneficiaries of both channels (EPAY records, ZOTA bank accounts) with their bank and
// account-type lists, the preview, the submission, the records, the undo and the risk
// amount. Keeps nothing; each outcome reaches the completion as the envelope, on the
// main thread. The page information, preview, submission and risk amount carry
// "accountId" of the user's live account when there is one.
class OVRINDrawNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // The ZOTA account fields beyond the bank, number and code; each sent when present.
    struct ZotaAccount {
        std::optional<QString> nameInKatakana;
        std::optional<QString> bankAccountType;
        std::optional<QString> bankBranch;
        std::optional<QString> bankRouteringNumber;
    };

    static ZQHTask ovrin_withdrawChannelWithModelClass(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask ovrin_withdrawalPageInfoWithModelClass(const OVRINModelClass& modelClass, const QString& channelId,
                                                          Completion completion);
    static ZQHTask ovrin_getFeeInfoWithModelClass(const OVRINModelClass& modelClass, const QString& type,
                                                  const QString& channelId, Completion completion);
    static ZQHTask ovrin_getDrawAccountInfoWithModelClass(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask addOrUpdateDrawAccount(const OVRINDrawInfoModelzqv& record, const QString& verfiCode, bool update,
                                          const OVRINModelClass& classModel, Completion completion);
    static ZQHTask ovrin_getEpayCardAccountTypeWithModelClass(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask ovrin_getDrawBankListWithClassModel(const OVRINModelClass& classModel, Completion completion);
    static ZQHTask ovrin_checkZotaWithModelClass(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask addZotaWithdrawalBankCardWithId(const QString& bankId, const QString& bankAccountNumber,
                                                   const QString& verifyCode, const ZotaAccount& more,
                                                   Completion completion);
    static ZQHTask updateZotaWithdrawalBankCardWithId(const QString& bankId, const QString& bankAccountNumber,
                                                      const QString& verifyCode, const ZotaAccount& more,
                                                      Completion completion);
    static ZQHTask ovrin_getZotaCardAccountTypeWithModelClass(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask ovrin_getZotaBankListWithModelClass(const OVRINModelClass& modelClass, const QString& channel,
                                                       const QString& operationType, Completion completion);
    static ZQHTask ovrin_calcuteDrawOrderWithMoney(const QString& money, const QString& channelId,
                                                   const OVRINModelClass& classModel, Completion completion);
    static ZQHTask doDrawWithMoney(const QString& money, const QString& channelId, const OVRINModelClass& classModel,
                                   Completion completion, const QString& idempotencyKey = QString());
    static ZQHTask ovrin_getDrawRcordListWithPageNo(qint64 pageNo, qint64 pageSize, const OVRINModelClass& classModel,
                                                    Completion completion);
    static ZQHTask ovrin_getDrawRcordDetailWithDrawNo(const QString& drawNo, const OVRINModelClass& classModel,
                                                      Completion completion);
    static ZQHTask ovrin_cancelWithdrawWithNo(const QString& withdrawNo, Completion completion,
                                              const QString& idempotencyKey = QString());
    static ZQHTask ovrin_getRiskAmountOnCompletionBlock(Completion completion);

    // The parameters of the EPAY save. A missing gender goes as the empty text: the user
    // did not give one, and none is made up for them.
    static QVariantMap drawAccountParms(const OVRINDrawInfoModelzqv& record, const QString& verfiCode);
    static QVariantMap zotaParms(const QString& bankId, const QString& bankAccountNumber, const QString& verifyCode,
                                 const ZotaAccount& more);
};
