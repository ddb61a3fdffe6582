#pragma once

#include <QMap>
#include <QString>

// The code tables of the pay module: the server's order-status texts to status codes and
// to their localised texts, the channel type and open type texts to codes, and the
// channel type to the channel's name. Matching is exact and case-sensitive.
//
// Status codes: 1 ORDER, 2 WAIT, 3 VERIFY_PASS, 4 SUCCESS, 5 TIMEOUT, 6 FAIL, 7 CANCEL,
// 8 REFUNDED, 9 PROCESSING. Channel types: 1 card, 2 remittance, 3 USDT, 0 other. Open
// types: 1 card pages, 2 remittance order, 3 USDT networks, 4 payment web page in the app,
// 5 in the system browser, 0 none.
// What a channel is (its `type`), numbered as the server's codes.
enum class DepositChannelType : qint64 { Other = 0, Card = 1, Remit = 2, Usdt = 3 };
// How a channel's payment is handed off (its `openType`), numbered as the server's codes.
enum class DepositOpenType : qint64 { None = 0, Card = 1, Remit = 2, Usdt = 3, WebPage = 4, Browser = 5 };

class OVRINVashelHelperzqv {
public:
    // An absent or empty status gives 1, an unknown one 0.
    static qint64 ovrin_vashelOrderStatusWithStatuString(const QString& status);
    static QMap<QString, qint64> ovrin_rechargeHeaderOrderStatus();
    // An absent or empty status gives the empty text, an unknown one none (null).
    static QString ovrin_localizedOrderStatusString(const QString& status);
    static QMap<QString, QString> ovrin_orderStatusLocalizedDic();
    static DepositChannelType ovrin_channelTypeWithChannel(const QString& type);
    static DepositOpenType ovrin_channelOpenTypeWithOpenTyp(const QString& openType);
    // The localised name of the channel type; the empty text for other types.
    static QString ovrin_localizedChannelStringWithChannelType(const QString& type);
};
