#pragma once

// The home area's requests used by other screens: a user's per-symbol subscriptions (the
// market analysis "NEWS_ANALYSIS" and the price-fluctuation alert "MARKET_FLUCTUATION"),
// read and changed one symbol at a time.
//
//   GET /common/switch/getSymbolSwitch     "symbolCode", "types" joined with ","
//   PUT /common/switch/updateSymbolSwitch  "symbolCode", "status" ENABLE/DISABLE, "type"

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QStringList>

inline const QString kMarketAnalyseSubscribeNotification = QStringLiteral("kMarketAnalyseSubscribeNotification");

// One switch of an answer.
struct OVRINSymbolSwitchModelzqv : OVRINBaseModelzqv {
    QString type;
    QString status;
    OVRIN_MODEL(OVRINSymbolSwitchModelzqv, OVRIN_FIELD(type), OVRIN_FIELD(status))
};

class OVRINHomeNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // Answers a list of OVRINSymbolSwitchModelzqv.
    static ZQHTask ovrin_getCommonSwitchWithSymbol(const QString& symbolCode, const QStringList& types,
                                                   Completion completionBlock);
    // After a change of "NEWS_ANALYSIS" the server accepted, posts
    // kMarketAnalyseSubscribeNotification ("name": the code, "enable": the status).
    static ZQHTask ovrin_updateCommonSwitchWithSymbol(const QString& symbolCode, const QString& type, const QString& status,
                                                      Completion completionBlock);
    // Whether the answer's list enables the type.
    static bool enabelForKey(const OVRINResponseResultzqv& result, const QString& type);
};
