#include "market/core/model/OVRINSymbolDetailModelzqv.h"

QString OVRINSymbolDetailModelzqv::ovrin_handle(const QString& value) {
    if (value.isEmpty())
        return QStringLiteral("");
    const double number = value.toDouble();
    if (number < 1000)
        return value;
    if (number < 1e6)
        return QString::asprintf("%.2fK", number / 1e3);
    if (number < 1e9)
        return QString::asprintf("%.2fM", number / 1e6);
    return QString::asprintf("%.2fB", number / 1e9);
}
