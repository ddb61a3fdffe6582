#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

struct OVRINCardModelzqv;

// The card deposit's calls. The service checks, keeps and repeats nothing; each outcome
// reaches the completion as the envelope, on the main thread. Card data travels only in
// the encrypted bodies of the POST requests; absent texts go as "".
//
//   GET  /pay/card/list                        the saved cards
//   POST /pay/card/add      cardNo, firstName, lastName, expiryYear, expiryMonth, cvv2, cardIssuer
//   POST /pay/card/remove   cardId
//   GET  /pay/card/issuerList                  the issuers
//   POST /pay/creditcard/pay  [accountId,] channelId, money, cardId, saveCard (true)
//   POST /pay/creditcard/pay  [accountId,] channelId, money, saveCard, cardNo, cardIssuer, cvv2,
//                             expiryMonth, expiryYear, firstName, lastName
//
// Only the two payments carry "accountId", the user's live account's when there is one; a
// payment's data is the new deposit order's number. A payment carries the key of the
// user's confirmation when given (OVRINIdempotencyKeyzqv).
class OVRINCardNetServicezqv : public OVRINBaseNetServicezqv {
public:
    struct NewCard {
        QString cardNo;
        QString firstName;
        QString lastName;
        QString expireYear;
        QString expireMonth;
        QString cvv2;
        QString cardIssuer;
    };

    template <class Model = void>
    static ZQHTask ovrin_getCardListWithModelClass(Completion completion) {
        return cardList(OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask addCard(const NewCard& card, Completion completion) {
        return add(card, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask deleteCardWithCardId(qint64 cardId, Completion completion) {
        return remove(cardId, OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask ovrin_getCardIssureListWithModelClass(Completion completion) {
        return issuerList(OVRINModelClass::of<Model>(), std::move(completion));
    }
    // A saved card: "saveCard" is always true.
    template <class Model = void>
    static ZQHTask cardRechargeWithChannelId(qint64 channelId, const QString& amount, qint64 cardId,
                                             Completion completion, const QString& idempotencyKey = QString()) {
        return paySaved(channelId, amount, cardId, OVRINModelClass::of<Model>(), std::move(completion),
                        idempotencyKey);
    }
    // A card typed for this payment, saved with it when addToPackage is set.
    template <class Model = void>
    static ZQHTask cardRechargeWithChannelId(qint64 channelId, const QString& amount, const NewCard& card,
                                             bool addToPackage, Completion completion,
                                             const QString& idempotencyKey = QString()) {
        return payTyped(channelId, amount, card, addToPackage, OVRINModelClass::of<Model>(), std::move(completion),
                        idempotencyKey);
    }

    static QVariantMap addParms(const NewCard& card);
    static QVariantMap paySavedParms(qint64 channelId, const QString& amount, qint64 cardId);
    static QVariantMap payTypedParms(qint64 channelId, const QString& amount, const NewCard& card, bool addToPackage);

    static ZQHTask cardList(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask add(const NewCard& card, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask remove(qint64 cardId, const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask issuerList(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask paySaved(qint64 channelId, const QString& amount, qint64 cardId, const OVRINModelClass& modelClass,
                            Completion completion, const QString& idempotencyKey);
    static ZQHTask payTyped(qint64 channelId, const QString& amount, const NewCard& card, bool addToPackage,
                            const OVRINModelClass& modelClass, Completion completion, const QString& idempotencyKey);
};
