/*
 * Runs the report form of a USDT transfer, from a kept draft to the answer of the back end.
 * prepareValues first merges the draft into the order and then copies the order into the fields
 * that rows() points to. send() posts those fields, and the destructor stores them again as a
 * draft unless the report was accepted. The order object is shared with whoever opened the form,
 * and the draft store is shared by all forms of this class.
 */
#include "funding/screens/usdt/OVRINUSDTUserInfoSubmitViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/bases/offlineorder/OfflineOrderList.h"
#include "funding/bases/offlineorder/RemitMetrics.h"
#include "funding/core/offlineorders/OVRINRemitProofStore.h"
#include "funding/core/payment/FundingOrders.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/state/UIView+Hud.h"

#include <QStringList>

namespace {

// Awaiting (1) allows editing and keeps a draft; review (2) allows editing only; with another
// status the form is read-only.
constexpr qint64 kUsdtFormAwaiting = 1, kUsdtFormReview = 2;

OVRINRemitProofStore& usdtStore() {
    // Built on first use and kept from then on, so a draft stored by one form is found by the
    // next.
    static OVRINRemitProofStore store(QString::fromLatin1(OVRINRemitProofStore::kUsdtStoreName));
    return store;
}

} // namespace

OVRINUSDTUserInfoSubmitViewControllerzqv::OVRINUSDTUserInfoSubmitViewControllerzqv(
    std::shared_ptr<OVRINUSDTRemitModelzqv> remitModel, bool isFromRecord)
    : m_order(std::move(remitModel)), m_fromRecord(isFromRecord) {}

// Runs when the last owner lets go. The answer handler in send() is such an owner, so a form left
// during a request is stored only once that handler is released, with the outcome already known.
OVRINUSDTUserInfoSubmitViewControllerzqv::~OVRINUSDTUserInfoSubmitViewControllerzqv() { ovrin_saveToCache(); }

QString OVRINUSDTUserInfoSubmitViewControllerzqv::pageTitle() const {
    return NSLocalizedString(QStringLiteral("USDT_TranscationInfomation"));
}

QList<OfflineProofForm::Row> OVRINUSDTUserInfoSubmitViewControllerzqv::rows() {
    // The limits are the back end's for a transfer report.
    return {{QStringLiteral("Remit_UserInfo_AmountPlaceHolder"), &amount, false, m_order->currencyType,
             QStringLiteral("amount"), 0, remit_limits::kUsdtAmountDecimals},
            {QStringLiteral("USDT_TxtId"), &txtId, false, QString(), QStringLiteral("txID"), remit_limits::kWalletText},
            {QStringLiteral("USDT_From"), &fromId, false, QString(), QStringLiteral("from"), remit_limits::kWalletText}};
}

void OVRINUSDTUserInfoSubmitViewControllerzqv::prepareValues() {
    // The merge must come first, because the next call reads the order's fields.
    ovrin_syncCacheRemitModel();
    ovrin_updateOrginData();
}

void OVRINUSDTUserInfoSubmitViewControllerzqv::ovrin_syncCacheRemitModel() {
    const QString key = m_order->orderNo.isNull() ? QStringLiteral("") : m_order->orderNo;
    const std::optional<QByteArray> stored = usdtStore().objectForKey(key);
    const std::optional<OVRINUSDTRemitModelzqv> entry =
        stored ? OVRINBaseModelzqv::unarchivedObject<OVRINUSDTRemitModelzqv>(*stored) : std::nullopt;
    // A draft counts only for its own order and only while the transfer is awaited. Otherwise it
    // is removed below and the order keeps the back end's values, as when an order has moved from
    // status 1 to 2.
    if (entry && entry->orderNo == m_order->orderNo && m_order->u_remitStatus == kUsdtFormAwaiting) {
        m_order->fromId = entry->fromId;
        m_order->txId = entry->txId;
        m_order->pictureVoucher = entry->pictureVoucher;
        return;
    }
    usdtStore().removeObjectForKey(key);
}

void OVRINUSDTUserInfoSubmitViewControllerzqv::ovrin_updateOrginData() {
    const qint64 status = m_order->u_remitStatus;
    fromId = m_order->fromId;
    amount = m_order->actualRecharge;
    txtId = m_order->txId;
    setImageUrl(m_order->pictureVoucher);
    // With nothing reported yet the order's own sum is proposed: an empty actualRecharge and an
    // orderMoney of 100 show 100. In other statuses the amount stays as reported.
    if (status == kUsdtFormAwaiting && amount.isEmpty())
        amount = m_order->orderMoney;
    applyEditable(status == kUsdtFormAwaiting || status == kUsdtFormReview);
}

bool OVRINUSDTUserInfoSubmitViewControllerzqv::valuesPresent() const {
    // Only null counts as absent here; an empty string that is not null passes.
    return !amount.isNull() && !txtId.isNull() && !fromId.isNull() && !imageUrl().isNull();
}

void OVRINUSDTUserInfoSubmitViewControllerzqv::send() {
    showHUDLoading(view());
    const OVRINUSDTNetServicezqv::TransferProof proof{amount, fromId, txtId, m_order->remittanceNo, imageUrl()};
    const QString key = takeReportKey();
    // The handler holds the form, so its view and fields still exist when the answer comes.
    auto self = std::static_pointer_cast<OVRINUSDTUserInfoSubmitViewControllerzqv>(sharedFromThis());
    FundingOrders::shared().sendUsdtProof(
        m_order->idField, m_order->orderNo, proof, key,
        [self](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(self->view());
            self->reportAnswered(result);
            if (!result.isSuccess()) {
                // The refusal is shown at the row it concerns if one can be found, else as a
                // message over the page.
                if (!self->showRefusalAtRow(result.responseMessage))
                    showHUDMessage(self->view(), result.responseMessage);
                return;
            }
            // Marked before leaving, since leaving may release the form and its destructor would
            // store the accepted report as a draft.
            self->markSubmitSucceed();
            if (self->m_fromRecord) {
                platform::NavigationController* nav = self->navigationController();
                if (!order_lists::returnToOrderList(*self) && nav)
                    nav->popToRootViewController(true);
                return;
            }
            OVRINRouterzqv::openURLString(deposit_links::depositStatus(self->m_order->orderNo), self.get());
            OVRINAnalyticszqv::logEvent(
                QStringLiteral("deposit"),
                {{QStringLiteral("amount"), self->amount}, {QStringLiteral("channel"), QStringLiteral("USDT")}});
        });
}

void OVRINUSDTUserInfoSubmitViewControllerzqv::ovrin_saveToCache() {
    if (isSubmitSucceed() || !m_order || m_order->u_remitStatus != kUsdtFormAwaiting)
        return;
    const QString key = m_order->orderNo.isNull() ? QStringLiteral("") : m_order->orderNo;
    // With none of the three values given there is no draft, and an older one must not come back.
    // The amount alone does not make a draft.
    if (fromId.isNull() && imageUrl().isNull() && txtId.isNull()) {
        usdtStore().removeObjectForKey(key);
        return;
    }
    m_order->fromId = fromId;
    m_order->txId = txtId;
    m_order->pictureVoucher = imageUrl();
    usdtStore().setObject(OVRINBaseModelzqv::archivedData(*m_order), key);
}
