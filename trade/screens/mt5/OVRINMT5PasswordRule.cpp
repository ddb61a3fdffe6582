/*
 * Checks a password's length first, then which character classes occur in it.
 */
#include "trade/screens/mt5/OVRINMT5PasswordRule.h"

#include "trade/screens/mt5/Mt5Metrics.h"

namespace mt5_password {

bool isValid(const QString& password) {
    using namespace mt5_metrics;
    if (password.size() < kPwdRuleMin || password.size() > kPwdRuleMax)
        return false;
    static const QString kSymbols = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[]^_`{|}~");
    bool digit = false, lower = false, upper = false, symbol = false;
    for (const QChar c : password) {
        digit |= c.isDigit();
        lower |= c >= QLatin1Char('a') && c <= QLatin1Char('z');
        upper |= c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        symbol |= kSymbols.contains(c);
    }
    // Classes are counted, not characters: "abcd1234" has lower case and digit, 2, and passes,
    // while "abcdefgh" has 1 and fails.
    return int(digit) + int(lower) + int(upper) + int(symbol) >= kPwdRuleClasses;
}

} // namespace mt5_password
