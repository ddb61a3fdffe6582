/*
 * Links a switch number to the server's name for it. Building a model from a number stores the
 * type and derives keyString from it once, through keyForType. Changing type later does not update
 * keyString; ovrin_setupKeyString() has to be called again.
 */
#include "config/OVRINCommonSwitchResultModelzqv.h"

OVRINCommonSwitchResultModelzqv::OVRINCommonSwitchResultModelzqv(quint64 t) : type(t) {
    ovrin_setupKeyString();
}

void OVRINCommonSwitchResultModelzqv::ovrin_setupKeyString() { keyString = keyForType(type); }

QString OVRINCommonSwitchResultModelzqv::keyForType(quint64 type) {
    switch (type) {
    case 100: return QStringLiteral("AUTO_FOLLOW_ORDER");
    case 101: return QStringLiteral("OPEN_QUICK_ORDER");
    case 102: return QStringLiteral("OPEN_QUICK_CLOSE");
    case 103: return QStringLiteral("TRADE_DATA");
    case 200: return QStringLiteral("MARKET_ALARM");
    case 201: return QStringLiteral("MARKET_FLUCTUATION_PUSH_MESSAGE");
    case 202: return QStringLiteral("LIVING_PUSH_MESSAGE");
    case 203: return QStringLiteral("NEWS_ANALYSIS_PUSH_MESSAGE");
    case 204: return QStringLiteral("AUTO_FOLLOW_ORDER_PUSH_MESSAGE");
    case 205: return QStringLiteral("RED_PACKAGE_REMIND_PUSH_MESSAGE");
    case 206: return QStringLiteral("NOT_RECEIVE_BONUS_REMIND_PUSH_MESSAGE");
    case 300: return QStringLiteral("NEWS_ANALYSIS_SEND_EMAIL");
    case 301: return QStringLiteral("RED_PACKAGE_REMIND_EMAIL");
    case 302: return QStringLiteral("INVITE_PROGRESS_REMIND_EMAIL");
    case 303: return QStringLiteral("ACTIVITY_REMIND_EMAIL");
    case 304: return QStringLiteral("SYSTEM_NOTIFICATION_EMAIL");
    case 400: return QStringLiteral("FRONT_NOTICE");
    case 401: return QStringLiteral("FRONT_MESSAGE_SYSTEM");
    case 402: return QStringLiteral("FRONT_MESSAGE_QUOTATION");
    case 403: return QStringLiteral("FRONT_MESSAGE_BONUS");
    // A number without a case, such as 104, gets an empty key. A type added to the manager's
    // knownTypes() therefore needs a case here too, or its model would put an empty key into the
    // load request and could not be told apart by name in the answer.
    default: return QStringLiteral("");
    }
}
