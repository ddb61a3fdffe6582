#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace sandbox::card_rules {

// The card issuers the provider takes: (name sent by the app, text shown).
const QList<QPair<QString, QString>>& issuers();
bool knownIssuer(const QString& name);

// Digits only, 12 to 19 of them, passing the Luhn check.
bool validNumber(const QString& number);
// 3 or 4 digits.
bool validSecurityCode(const QString& code);
// A month 1 to 12 of a four-digit year, not before the month of `nowMs` (UTC).
bool validExpiry(const QString& year, const QString& month, qint64 nowMs);
// The number as the provider keeps and shows it: the first six and the last four digits,
// the rest as asterisks in groups of four ("411111******1111" as "4111 11** **** 1111").
QString masked(const QString& number);

} // namespace sandbox::card_rules
