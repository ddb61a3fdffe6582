#pragma once

#include <QString>

// A price against the previous day's close, as the symbol page's headers show it: the
// rise flag (1 up, 2 down, 0 level or no day data), the signed change written with the
// places of the symbol's prices (trailing zeros kept: "-2.40" for gold, as the quote rows
// show it) and the signed percent (the change over the close rounded up at the fourth
// decimal, times 100, written with two decimals). Every header takes its figures from
// here, so the portrait and landscape headers agree.
struct SymbolPriceChange {
    qint64 rise = 0;
    QString change = QStringLiteral("0");
    QString percent = QStringLiteral("0");

    // `hasDay` is false before the day data arrived: then the flag is 0 and both figures "0".
    // The change keeps `priceScale` places, or more when a price is written with more.
    static SymbolPriceChange of(const QString& bid, const QString& previousClose, bool hasDay, qint64 priceScale = 0);
    // The percent alone, without a sign added: "0" for a missing or zero close.
    static QString percentOf(const QString& bid, const QString& previousClose);
};
