#include "sandbox/desks/pay/CardRules.h"

#include <QDateTime>
#include <QTimeZone>

namespace sandbox::card_rules {

const QList<QPair<QString, QString>>& issuers() {
    static const QList<QPair<QString, QString>> list{{QStringLiteral("VISA"), QStringLiteral("Visa")},
                                                     {QStringLiteral("MASTERCARD"), QStringLiteral("Mastercard")},
                                                     {QStringLiteral("JCB"), QStringLiteral("JCB")},
                                                     {QStringLiteral("AMEX"), QStringLiteral("American Express")}};
    return list;
}

bool knownIssuer(const QString& name) {
    for (const auto& issuer : issuers())
        if (issuer.first == name)
            return true;
    return false;
}

bool validNumber(const QString& number) {
    if (number.size() < 12 || number.size() > 19)
        return false;
    int sum = 0;
    bool twice = false;
    for (qsizetype i = number.size() - 1; i >= 0; --i) {
        const QChar c = number.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        int digit = c.unicode() - '0';
        if (twice) {
            digit *= 2;
            if (digit > 9)
                digit -= 9;
        }
        sum += digit;
        twice = !twice;
    }
    return sum % 10 == 0;
}

bool validSecurityCode(const QString& code) {
    if (code.size() < 3 || code.size() > 4)
        return false;
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool validExpiry(const QString& yearText, const QString& monthText, qint64 nowMs) {
    bool yearOk = false, monthOk = false;
    const int year = yearText.toInt(&yearOk);
    const int month = monthText.toInt(&monthOk);
    if (!yearOk || !monthOk || yearText.size() != 4 || month < 1 || month > 12)
        return false;
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).date();
    return year > today.year() || (year == today.year() && month >= today.month());
}

QString masked(const QString& number) {
    QString digits = number;
    for (qsizetype i = 6; i < digits.size() - 4; ++i)
        digits[i] = QLatin1Char('*');
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            grouped += QLatin1Char(' ');
        grouped += digits.at(i);
    }
    return grouped;
}

} // namespace sandbox::card_rules
