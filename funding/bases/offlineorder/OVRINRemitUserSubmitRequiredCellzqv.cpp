/*
 * Sets up the proof card's four input rows and carries their texts between the card and its owner.
 * Setup creates the fields, updateAmount fills them from an order's values, and
 * ovrin_onValueUpdate hands the texts back out through valueChangeBlock.
 */
#include "funding/bases/offlineorder/OVRINRemitUserSubmitRequiredCellzqv.h"

#include "funding/bases/offlineorder/RemitMetrics.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/input/OVRINTextFieldAnimationViewzqv.h"

void OVRINRemitUserSubmitRequiredCellzqv::ovrin_onInitViews() {
    TransferProofCell::ovrin_onInitViews();
    m_amountView = addField(QStringLiteral("Remit_UserInfo_AmountPlaceHolder"), platform::KeyboardType::DecimalPad);
    // The label is attached to the amount field, so that field has to exist first; it stays blank
    // until updateAmount names the currency.
    m_currencyLabel = addAccessory(m_amountView, QString());
    m_currencyLabel->setObjectName(QStringLiteral("proofCurrency"));
    m_accountView = addField(QStringLiteral("Remit_UserInfo_AccountPlaceHolder"), platform::KeyboardType::AsciiCapableNumberPad);
    m_nameView = addField(QStringLiteral("Remit_UserInfo_NamePlaceHolder"), platform::KeyboardType::Default);
    addTimeField(QStringLiteral("Remit_UserInfo_TimePlaceHolder"));
    layoutFields({m_amountView, m_accountView, m_nameView, timeField()});
}

void OVRINRemitUserSubmitRequiredCellzqv::updateAmount(const QString& amount, const QString& currency,
                                                      const QString& accountNo, const QString& name, const QString& time,
                                                      const QString& certImageUrl) {
    fill(m_amountView, amount);
    fill(m_accountView, accountNo);
    fill(m_nameView, name);
    fill(timeField(), time);
    m_currencyLabel->setText(currency);
    setCertImageUrl(certImageUrl);
}

bool OVRINRemitUserSubmitRequiredCellzqv::ovrin_checkInputIsValid() const {
    // The order of this list decides which field is reported: with the name and the time both
    // empty, the name is the one marked.
    return checkInOrder({{m_nameView, true}, {m_amountView, false}, {m_accountView, false}, {timeField(), false}});
}

QDateTime OVRINRemitUserSubmitRequiredCellzqv::earliestTime() const {
    // Midnight in local time, so the whole first day can be picked.
    return QDateTime(QDate(remit_metrics::kProofRowsEarliestYear, 1, 1), QTime(0, 0));
}

void OVRINRemitUserSubmitRequiredCellzqv::ovrin_onValueUpdate() {
    // The owner may leave the callback unset, and calling an empty std::function would throw.
    if (valueChangeBlock)
        valueChangeBlock(m_nameView->textField()->text(), m_amountView->textField()->text(),
                         m_accountView->textField()->text(), timeField()->textField()->text());
}
