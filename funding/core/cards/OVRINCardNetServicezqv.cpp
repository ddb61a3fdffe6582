#include "funding/core/cards/OVRINCardNetServicezqv.h"

#include "funding/core/payment/FundingAccount.h"

namespace {

QString cardText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

} // namespace

QVariantMap OVRINCardNetServicezqv::addParms(const NewCard& card) {
    return {{QStringLiteral("cardNo"), cardText(card.cardNo)},         {QStringLiteral("firstName"), cardText(card.firstName)},
            {QStringLiteral("lastName"), cardText(card.lastName)},     {QStringLiteral("expiryYear"), cardText(card.expireYear)},
            {QStringLiteral("expiryMonth"), cardText(card.expireMonth)}, {QStringLiteral("cvv2"), cardText(card.cvv2)},
            {QStringLiteral("cardIssuer"), cardText(card.cardIssuer)}};
}

QVariantMap OVRINCardNetServicezqv::paySavedParms(qint64 channelId, const QString& amount, qint64 cardId) {
    return funding_account::liveAccountWithParms({{QStringLiteral("channelId"), channelId},
                                                  {QStringLiteral("money"), cardText(amount)},
                                                  {QStringLiteral("cardId"), cardId},
                                                  {QStringLiteral("saveCard"), true}});
}

QVariantMap OVRINCardNetServicezqv::payTypedParms(qint64 channelId, const QString& amount, const NewCard& card,
                                                  bool addToPackage) {
    QVariantMap parms = addParms(card);
    parms.insert(QStringLiteral("channelId"), channelId);
    parms.insert(QStringLiteral("money"), cardText(amount));
    parms.insert(QStringLiteral("saveCard"), addToPackage);
    return funding_account::liveAccountWithParms(parms);
}

ZQHTask OVRINCardNetServicezqv::cardList(const OVRINModelClass& modelClass, Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/card/list"), {}, modelClass,
                                           std::move(completion));
}

ZQHTask OVRINCardNetServicezqv::add(const NewCard& card, const OVRINModelClass& modelClass, Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/card/add"), addParms(card),
                                           modelClass, std::move(completion));
}

ZQHTask OVRINCardNetServicezqv::remove(qint64 cardId, const OVRINModelClass& modelClass, Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/card/remove"),
                                           {{QStringLiteral("cardId"), cardId}}, modelClass, std::move(completion));
}

ZQHTask OVRINCardNetServicezqv::issuerList(const OVRINModelClass& modelClass, Completion completion) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/pay/card/issuerList"), {}, modelClass,
                                           std::move(completion));
}

ZQHTask OVRINCardNetServicezqv::paySaved(qint64 channelId, const QString& amount, qint64 cardId,
                                         const OVRINModelClass& modelClass, Completion completion,
                                         const QString& idempotencyKey) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/creditcard/pay"),
                                           paySavedParms(channelId, amount, cardId), modelClass, std::move(completion),
                                           idempotencyKey);
}

ZQHTask OVRINCardNetServicezqv::payTyped(qint64 channelId, const QString& amount, const NewCard& card,
                                         bool addToPackage, const OVRINModelClass& modelClass, Completion completion,
                                         const QString& idempotencyKey) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/pay/creditcard/pay"),
                                           payTypedParms(channelId, amount, card, addToPackage), modelClass,
                                           std::move(completion), idempotencyKey);
}
