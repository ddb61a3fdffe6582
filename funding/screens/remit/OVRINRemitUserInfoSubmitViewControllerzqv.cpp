#include "funding/screens/remit/OVRINRemitUserInfoSubmitViewControllerzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/bases/offlineorder/OfflineOrderList.h"
#include "funding/bases/offlineorder/RemitMetrics.h"
#include "funding/core/offlineorders/OVRINRemitProofStore.h"
#include "funding/core/payment/FundingOrders.h"
#include "services/router/OVRINRouterzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/state/UIView+Hud.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace {

constexpr qint64 kRemitFormAwaiting = 1, kRemitFormReview = 2;
const QString kRemitFormTimePattern = QStringLiteral("yyyy-MM-dd HH:mm");

OVRINRemitProofStore& remitStore() {
    static OVRINRemitProofStore store(QString::fromLatin1(OVRINRemitProofStore::kRemitStoreName));
    return store;
}

} // namespace

OVRINRemitUserInfoSubmitViewControllerzqv::OVRINRemitUserInfoSubmitViewControllerzqv(
    std::shared_ptr<OVRINRemitListModelzqv> remitModel, bool isFromRecord)
    : m_order(std::move(remitModel)), m_fromRecord(isFromRecord) {}

OVRINRemitUserInfoSubmitViewControllerzqv::~OVRINRemitUserInfoSubmitViewControllerzqv() { ovrin_saveToCache(); }

QString OVRINRemitUserInfoSubmitViewControllerzqv::pageTitle() const {
    return NSLocalizedString(QStringLiteral("Capital_Deposit"));
}

QString OVRINRemitUserInfoSubmitViewControllerzqv::sectionTitle() const {
    return NSLocalizedString(QStringLiteral("Remit_Input_SectionTitle"));
}

QList<OfflineProofForm::Row> OVRINRemitUserInfoSubmitViewControllerzqv::rows() {
    // The limits are the back end's for a transfer report.
    return {{QStringLiteral("Remit_UserInfo_AmountPlaceHolder"), &amount, false, m_order->currencyType,
             QStringLiteral("actualMoney"), 0, remit_limits::kAmountDecimals},
            {QStringLiteral("Remit_UserInfo_AccountPlaceHolder"), &account, false, QString(), QStringLiteral("cardNo"),
             remit_limits::kPayerCardNo},
            {QStringLiteral("Remit_UserInfo_NamePlaceHolder"), &name, false, QString(), QStringLiteral("name"),
             remit_limits::kPayerName},
            {QStringLiteral("Remit_UserInfo_TimePlaceHolder"), &time, true, QString(), QStringLiteral("time")}};
}

void OVRINRemitUserInfoSubmitViewControllerzqv::prepareValues() {
    ovrin_syncCacheRemitModel();
    ovrin_updateOrginData();
}

void OVRINRemitUserInfoSubmitViewControllerzqv::ovrin_syncCacheRemitModel() {
    const QString key = m_order->orderNo.isNull() ? QStringLiteral("") : m_order->orderNo;
    const std::optional<QByteArray> stored = remitStore().objectForKey(key);
    const std::optional<OVRINRemitListModelzqv> entry =
        stored ? OVRINBaseModelzqv::unarchivedObject<OVRINRemitListModelzqv>(*stored) : std::nullopt;
    if (entry && entry->orderNo == m_order->orderNo && m_order->u_remitStatus == kRemitFormAwaiting) {
        m_order->userTime = entry->userTime;
        m_order->userName = entry->userName;
        m_order->userRemark = entry->userRemark;
        m_order->userCardNo = entry->userCardNo;
        m_order->userActualMoney = entry->userActualMoney;
        m_order->pictureVoucher = entry->pictureVoucher;
        return;
    }
    remitStore().removeObjectForKey(key);
}

void OVRINRemitUserInfoSubmitViewControllerzqv::ovrin_updateOrginData() {
    const qint64 status = m_order->u_remitStatus;
    name = m_order->userName;
    amount = m_order->userActualMoney;
    account = m_order->userCardNo;
    remakr = m_order->userRemark;
    setImageUrl(m_order->pictureVoucher);
    time = m_order->userTime > 0
               ? QDateTime::fromMSecsSinceEpoch(qint64(m_order->userTime)).toString(kRemitFormTimePattern)
               : QString();
    if (status == kRemitFormAwaiting) {
        if (name.isEmpty())
            name = remit_payer::userName();
        if (account.isEmpty())
            account = remit_payer::cardNumber();
        if (amount.isEmpty())
            amount = m_order->orderMoney;
    }
    applyEditable(status == kRemitFormAwaiting || status == kRemitFormReview);
}

bool OVRINRemitUserInfoSubmitViewControllerzqv::valuesPresent() const {
    // An emptied account number blocks the report as a missing one does.
    return !amount.isNull() && !account.isEmpty() && !name.isNull() && !time.isNull();
}

void OVRINRemitUserInfoSubmitViewControllerzqv::send() {
    showHUDLoading(view());
    OVRINVashelNetServicezqv::TransferProof proof;
    proof.actualMoney = amount;
    proof.cardNo = account;
    proof.name = name;
    proof.remittanceNo = m_order->remittanceNo;
    proof.time = time;
    proof.remark = remakr;
    proof.pictureVoucher = imageUrl();
    const QString key = takeReportKey();
    auto self = std::static_pointer_cast<OVRINRemitUserInfoSubmitViewControllerzqv>(sharedFromThis());
    FundingOrders::shared().sendRemittanceProof(m_order->idField, m_order->orderNo, proof, key, [self](const OVRINResponseResultzqv& result) {
        dismissHUDLoading(self->view());
        self->reportAnswered(result);
        if (!result.isSuccess()) {
            if (!self->showRefusalAtRow(result.responseMessage))
                showHUDMessage(self->view(), result.responseMessage);
            return;
        }
        self->markSubmitSucceed();
        remit_payer::remember(self->account, self->name);
        platform::NavigationController* nav = self->navigationController();
        if (self->m_fromRecord) {
            if (!order_lists::returnToOrderList(*self) && nav)
                nav->popToRootViewController(true);
            return;
        }
        OVRINAnalyticszqv::logEvent(QStringLiteral("deposit"),
                                    {{QStringLiteral("amount"), self->amount.isNull() ? QStringLiteral("") : self->amount},
                                     {QStringLiteral("channel"), QStringLiteral("REMITTANCE")}});
        OVRINRouterzqv::openURLString(deposit_links::depositStatus(self->m_order->orderNo), self.get());
    });
}

void OVRINRemitUserInfoSubmitViewControllerzqv::ovrin_saveToCache() {
    if (isSubmitSucceed() || !m_order || m_order->u_remitStatus != kRemitFormAwaiting)
        return;
    const QString key = m_order->orderNo.isNull() ? QStringLiteral("") : m_order->orderNo;
    if (name.isNull() && remakr.isNull() && account.isNull() && amount.isNull() && imageUrl().isNull() && time.isNull()) {
        remitStore().removeObjectForKey(key);
        return;
    }
    const QDateTime when = QLocale(QStringLiteral("en_US")).toDateTime(time, kRemitFormTimePattern);
    m_order->userTime = when.isValid() ? double(when.toMSecsSinceEpoch()) : 0;
    m_order->userName = name;
    m_order->userRemark = remakr;
    m_order->userCardNo = account;
    m_order->userActualMoney = amount;
    m_order->pictureVoucher = imageUrl();
    remitStore().setObject(OVRINBaseModelzqv::archivedData(*m_order), key);
}
