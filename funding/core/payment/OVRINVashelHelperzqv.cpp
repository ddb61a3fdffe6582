/*
 * Translates the server's status and channel words into codes, enum values and localised texts.
 * Two constant tables hold all the words, and the methods look them up by exact, case-sensitive
 * match, each with its own answer for a word that is missing. Nothing is kept between calls.
 */
#include "funding/core/payment/OVRINVashelHelperzqv.h"

#include "config/OVRINBundleExzqv.h"

namespace {

// One status word with its number and the key of its localised text; a single row feeds both
// status maps, so they cover the same words.
struct VashelStatus {
    const char* text;
    qint64 code;
    const char* key;
};

// A new status needs only a row here, with a text not used before, since a later row with the same
// text would replace the earlier one in the maps.
constexpr VashelStatus kVashelStatuses[] = {
    {"ORDER", 1, "Record_Status_NO_TRANSFER"},       {"WAIT", 2, "Record_Status_USER_TRANSFER"},
    {"VERIFY_PASS", 3, "Record_Status_VERIFY_PASS"}, {"SUCCESS", 4, "Record_Status_SUCCESS"},
    {"TIMEOUT", 5, "Record_Status_TIMEOUT"},         {"FAIL", 6, "Record_Status_VERIFY_REJECT"},
    {"CANCEL", 7, "Record_Status_USER_CANCEL"},      {"REFUNDED", 8, "Record_Status_REFUNDED"},
    {"PROCESSING", 9, "WithDraw_Step_Dealing"},
};

struct VashelKind {
    const char* text;
    DepositChannelType channelType;
    DepositOpenType openType;
};

// One table serves both the type and the open type of a channel, so a word has an answer in either
// role: "H5" is Other as a type but WebPage as an open type.
constexpr VashelKind kVashelKinds[] = {
    {"CREDITCARD", DepositChannelType::Card, DepositOpenType::Card},
    {"REMITTANCE", DepositChannelType::Remit, DepositOpenType::Remit},
    {"USDT", DepositChannelType::Usdt, DepositOpenType::Usdt},
    {"H5", DepositChannelType::Other, DepositOpenType::WebPage},
    {"H5_EXTERNAL", DepositChannelType::Other, DepositOpenType::Browser},
};

// The pointer returned is into the constant table, so it stays valid and must not be freed;
// nullptr means no row matches.
const VashelKind* vashelKind(const QString& text) {
    if (text.isNull())
        return nullptr;
    for (const VashelKind& kind : kVashelKinds)
        if (text == QLatin1String(kind.text))
            return &kind;
    return nullptr;
}

} // namespace

qint64 OVRINVashelHelperzqv::ovrin_vashelOrderStatusWithStatuString(const QString& status) {
    // An empty status counts as 1, the same code as "ORDER", whereas an unknown word gives 0.
    if (status.isEmpty())
        return 1;
    return ovrin_rechargeHeaderOrderStatus().value(status, 0);
}

QMap<QString, qint64> OVRINVashelHelperzqv::ovrin_rechargeHeaderOrderStatus() {
    QMap<QString, qint64> table;
    for (const VashelStatus& s : kVashelStatuses)
        table.insert(QString::fromLatin1(s.text), s.code);
    return table;
}

QString OVRINVashelHelperzqv::ovrin_localizedOrderStatusString(const QString& status) {
    if (status.isEmpty())
        return QStringLiteral("");
    // An unknown word gives a null string, which is also empty, so callers can test both cases
    // with isEmpty().
    return ovrin_orderStatusLocalizedDic().value(status);
}

// Every text is looked up anew on each call, even when one status is wanted; keep the map when
// translating many rows.
QMap<QString, QString> OVRINVashelHelperzqv::ovrin_orderStatusLocalizedDic() {
    QMap<QString, QString> table;
    for (const VashelStatus& s : kVashelStatuses)
        table.insert(QString::fromLatin1(s.text), NSLocalizedString(QString::fromLatin1(s.key)));
    return table;
}

DepositChannelType OVRINVashelHelperzqv::ovrin_channelTypeWithChannel(const QString& type) {
    const VashelKind* kind = vashelKind(type);
    // An unknown type is indistinguishable here from "H5", as both give Other.
    return kind ? kind->channelType : DepositChannelType::Other;
}

DepositOpenType OVRINVashelHelperzqv::ovrin_channelOpenTypeWithOpenTyp(const QString& openType) {
    const VashelKind* kind = vashelKind(openType);
    return kind ? kind->openType : DepositOpenType::None;
}

// Goes through the type code, so "H5", "H5_EXTERNAL" and unknown words all end as an empty text.
// The switch has no default, which lets a compiler warn when a new channel type is not handled.
QString OVRINVashelHelperzqv::ovrin_localizedChannelStringWithChannelType(const QString& type) {
    switch (ovrin_channelTypeWithChannel(type)) {
    case DepositChannelType::Card:
        return NSLocalizedString(QStringLiteral("Channel_CreditCard"));
    case DepositChannelType::Remit:
        return NSLocalizedString(QStringLiteral("Channel_Remit"));
    case DepositChannelType::Usdt:
        return NSLocalizedString(QStringLiteral("Channel_USDT"));
    case DepositChannelType::Other:
        break;
    }
    return QStringLiteral("");
}
