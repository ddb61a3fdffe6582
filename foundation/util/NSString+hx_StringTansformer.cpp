/*
 * Goes by length alone: the first of four characters becomes "#", the other three are doubled.
 */
#include "foundation/util/NSString+hx_StringTansformer.h"

QString hx_hexStringTransformFromThreeCharacters(const QString& text) {
    if (text.size() != 4)
        return text;
    QString out(QStringLiteral("#"));
    for (qsizetype i = 1; i < 4; ++i)
        out += QString(2, text[i]);
    return out;
}
