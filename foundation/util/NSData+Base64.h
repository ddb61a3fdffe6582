#pragma once

// Base64 text of a byte buffer, standard alphabet with "=" padding.

#include <QByteArray>
#include <QString>

// One line. A null QString for an empty buffer.
QString qj_base64EncodedString(const QByteArray& data);

// Lines of 64 or 76 characters ended by CR LF (none after the last) for those widths;
// one line for 0 or for a text not longer than the width; otherwise pieces of the width
// rounded down to a multiple of 4 (one line when that is 0), joined by CR LF.
// A null QString for an empty buffer.
QString qj_base64EncodedStringWithWrapWidth(const QByteArray& data, unsigned width);
