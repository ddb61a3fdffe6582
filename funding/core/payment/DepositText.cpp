/*
 * Copies the format piece by piece into a new string, so the search runs over the format alone.
 */
#include "funding/core/payment/DepositText.h"

namespace deposit_text {

QString format(const QString& format, const QStringList& arguments) {
    static const QString placeholder = QStringLiteral("%@");
    QString out;
    qsizetype from = 0;
    for (const QString& argument : arguments) {
        const qsizetype at = format.indexOf(placeholder, from);
        if (at < 0)
            break;
        out += QStringView(format).mid(from, at - from);
        out += argument;
        // "%@ of %@" with only "5" gives "5 of %@".
        from = at + placeholder.size();
    }
    out += QStringView(format).mid(from);
    return out;
}

} // namespace deposit_text
