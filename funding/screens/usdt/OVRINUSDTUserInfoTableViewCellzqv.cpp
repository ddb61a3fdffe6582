/*
 * Builds and reads the card for a coin-transfer proof on top of TransferProofCell, which supplies
 * the fields, the checks and the voucher area. updateAmount puts values in, and
 * ovrin_onValueUpdate passes the three texts out to the owner's block.
 */
#include "funding/screens/usdt/OVRINUSDTUserInfoTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/input/OVRINTextFieldAnimationViewzqv.h"

#include <QImage>

void OVRINUSDTUserInfoTableViewCellzqv::ovrin_onInitViews() {
    TransferProofCell::ovrin_onInitViews();
    m_amountView = addField(QStringLiteral("Remit_UserInfo_AmountPlaceHolder"), platform::KeyboardType::DecimalPad);
    m_currencyLabel = addAccessory(m_amountView, QString());
    m_currencyLabel->setObjectName(QStringLiteral("proofCurrency"));
    m_txtView = addField(QStringLiteral("USDT_TxtId"), platform::KeyboardType::Default);
    m_fromView = addField(QStringLiteral("USDT_From"), platform::KeyboardType::Default);
    // This is the order on the card, amount first; checking and reporting both begin with the
    // sending address instead.
    layoutFields({m_amountView, m_txtView, m_fromView});
    // The voucher area rests on a plain picture of the card's colour.
    QImage plain(1, 1, QImage::Format_ARGB32);
    plain.fill(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    uploadButton()->setBackgroundImage(plain);
}

void OVRINUSDTUserInfoTableViewCellzqv::updateAmount(const QString& amount, const QString& currency, const QString& fromId,
                                                    const QString& txtId, const QString& certImageUrl) {
    // The parameters are all strings, so the compiler would not notice two of them swapped; the
    // field names are the only guide.
    fill(m_amountView, amount);
    m_currencyLabel->setText(currency);
    fill(m_fromView, fromId);
    fill(m_txtView, txtId);
    setCertImageUrl(certImageUrl);
}

bool OVRINUSDTUserInfoTableViewCellzqv::ovrin_checkInputIsValid() const {
    return checkInOrder({{m_fromView, true}, {m_amountView, false}, {m_txtView, false}});
}

void OVRINUSDTUserInfoTableViewCellzqv::ovrin_onValueUpdate() {
    // The owner may have set no block, and calling an empty std::function throws.
    if (valueChangeBlock)
        valueChangeBlock(m_fromView->textField()->text(), m_amountView->textField()->text(), m_txtView->textField()->text());
}
